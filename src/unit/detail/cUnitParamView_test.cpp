/*
 * Checks the profile panel and the level-up comparison against a small set of loaded tables and
 * one owned unit. The fixture builds the tables and the user data, and each test assembles only
 * the widgets it needs, which also exercises the handling of absent ones. Expected texts are
 * derived from the unit's own values rather than written out, so they follow the table data.
 */
#include "unit/detail/cUnitParamView.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "unit/detail/cUnitLevelUpParamsView.h"

namespace {

// Gives every label an object of its own. The panel hides a label by deactivating its object, so
// labels sharing one would vanish together.
engine::Ref<engine::Text> Label(const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Text>(); }

class UnitPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cMessageDataTable messages;
    messages.table = {{eMessage::UNIT_NEXT_TEXT, "", "NEXT"}, {eMessage::COMMON_SLASH_NUMBER, "", "{0}/{1}"}};
    // The message table has to be added before the load below.
    tables.w.source->AddTable("message_data.asset", messages);
    // A fatal failure here makes the test framework skip the test body, so no test runs on
    // half-loaded tables.
    ASSERT_TRUE(tables.Load());
    // The tests reach this owned unit by its inventory id, 11.
    UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  }
  engine::Ref<cUnitParamView> Panel() {
    auto panel = engine::GameObject::Create("Panel")->AddComponent<cUnitParamView>();
    panel->m_expBar = engine::GameObject::Create("Bar");
    panel->m_nextLevel = Label("Next");
    panel->m_nextLevelTitle = Label("NextTitle");
    panel->m_maxLevelBeforeText = engine::GameObject::Create("Max");
    panel->m_level = Label("Level");
    panel->m_hp = Label("Hp");
    panel->m_ClassIconRoot = engine::GameObject::Create("Icons");
    // Two icons, so that hiding one and showing another can be told apart.
    for (const char* name : {"Icon0", "Icon7"}) engine::GameObject::Create(name, panel->m_ClassIconRoot->transform());
    return panel;
  }
  account_test::UnitTablesWorld tables;
};

TEST_F(UnitPanelTest, InventoryIdMinusOneHidesThePanelAndAnotherShowsTheOwnedUnit) {
  auto panel = Panel();
  panel->Setup(-1, 10);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // Uses the same panel again, which proves that hiding is undone.
  panel->Setup(11, 10);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(panel->m_hp->text().empty());
  // A panel without most labels still shows the ones it has.
  EXPECT_EQ(panel->m_unitName, nullptr);
}

TEST_F(UnitPanelTest, AtMaximumLevelTheBarIsFullAndTheNextLevelTextsGiveWayToTheMaximumMark) {
  auto unit = GameDataBuilders::CreatePossUnitFromInvId(11);
  ASSERT_NE(unit, nullptr);
  struct Case {
    bool atMax;
  };
  // The first case relies on the unit starting below its maximum level.
  for (const Case c : {Case{false}, Case{true}}) {
    // Each case works on its own copy, so raising the level does not alter the unit that the
    // copies are made from.
    auto shown = unit->Clone();
    if (c.atMax) shown->SetLevel(shown->MaxLevel());
    auto panel = Panel();
    EXPECT_FALSE(panel->Setup(shown, 10).has_value());  // no figure holder, nothing to load
    EXPECT_EQ(panel->m_maxLevelBeforeText->activeSelf(), c.atMax);
    EXPECT_EQ(panel->m_nextLevel->gameObject()->activeSelf(), !c.atMax);
    EXPECT_EQ(panel->m_nextLevelTitle->text(), c.atMax ? "" : "NEXT");
    EXPECT_EQ(panel->m_level->text(), std::to_string(shown->Level()) + "/" + std::to_string(shown->MaxLevel()));
    // Only the full bar has a fixed expected value; below the maximum it depends on the unit's
    // experience.
    if (c.atMax) {
      EXPECT_FLOAT_EQ(panel->m_expBar->transform()->localScale().x, 1.f);
    }
    // Only the icon of the unit's class system is shown.
    const std::string shownIcon = "Icon" + std::to_string(shown->JobSystemId());
    for (int i = 0; i < panel->m_ClassIconRoot->transform()->childCount(); ++i) {
      auto* icon = panel->m_ClassIconRoot->transform()->GetChild(i)->gameObject();
      // Compares every child, so a wrongly visible icon fails as surely as a missing one; the name
      // is printed to identify it.
      EXPECT_EQ(icon->activeSelf(), icon->name() == shownIcon) << icon->name();
    }
  }
}

TEST_F(UnitPanelTest, TheLevelUpComparisonWithMinusOneIsHiddenAndWritesNothing) {
  auto view = engine::GameObject::Create("Compare")->AddComponent<cUnitLevelUpParamsView>();
  view->m_levelAfter = Label("After");
  // A marker text: if the hidden path wrote any number here, the check below would notice.
  view->m_levelAfter->SetText("untouched");
  view->Setup(-1, GameDataBuilders::CreatePossUnitFromInvId(11).get(), 10);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_EQ(view->m_levelAfter->text(), "untouched");
  auto after = GameDataBuilders::CreatePossUnitFromInvId(11)->Clone();
  // Two levels up, so the after text differs from the owned unit's level and cannot pass by
  // showing the wrong side.
  after->SetLevel(after->Level() + 2);
  view->Setup(11, after.get(), 10);
  EXPECT_TRUE(view->gameObject()->activeSelf());
  // This is the view's only label, so the call also passes through the writers with all the others
  // absent.
  EXPECT_EQ(view->m_levelAfter->text(), std::to_string(after->Level()));
}

TEST_F(UnitPanelTest, TheFigureFadeIsTakenFromTheHolderAndReplayedWithNewColours) {
  auto panel = Panel();
  panel->FadeUnitView(engine::Color::white(), engine::Color::clear());  // before set-up: nothing to fade
  EXPECT_EQ(panel->FadeAnimation(), nullptr);
  panel->m_unitView = engine::GameObject::Create("Figure");
  // Both components must sit on the holder before set-up, which is when the panel looks for them.
  auto director = panel->m_unitView->AddComponent<engine::PlayableDirector>();
  auto setter = panel->m_unitView->AddComponent<cSkeletonColorFadeSetter>();
  panel->Setup(GameDataBuilders::CreatePlayerData(101), 10);
  EXPECT_EQ(panel->FadeAnimation(), director);
  const engine::Color red{1.f, 0.f, 0.f, 1.f};
  const engine::Color blue{0.f, 0.f, 1.f, 1.f};
  panel->FadeUnitView(red, blue);
  // The colours reach the setter within the fade call itself, so the test need not wait for the
  // model to load.
  EXPECT_EQ(setter->m_startColor, red);
  EXPECT_EQ(setter->m_endColor, blue);
}

}  // namespace
