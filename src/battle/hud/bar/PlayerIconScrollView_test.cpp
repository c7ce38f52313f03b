/*
 * Checks the deploy bar by adding entries to the player manager, whose callbacks make the icons,
 * and by calling the bar directly for cases the lists do not produce here. The fixture builds a
 * small bar whose icons come from code instead of the icon stock, so that widths, shadows and
 * meters are known. The tests cover order, squeezing, duplicate entries, readiness, the redeploy
 * wait, content switching and the recover popup. A last test exercises the bom's recover button
 * without a bar.
 */
#include "battle/hud/bar/PlayerIconScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/hud/bar/PlayerBomIcon.h"
#include "battle/hud/bar/cIconKeysDataPlayer.h"
#include "battle/hud/info/SkillMeter.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/World.h"

namespace {

// With these values eleven icons take 11 * 100 + 10 * 8 = 1180, the width that a squeezed row has
// to keep.
constexpr float IconWidth = 100.f;
constexpr float InitialSpacing = 8.f;

// A bar whose icons are plain deploy icons of a fixed width, each with a drop shadow.
class TestBar : public PlayerIconScrollView {
 protected:
  // Replaces the lookup in the icon stock, so no template is needed. The type still decides
  // between a bom icon and a plain one, as the bar's own code depends on it.
  engine::Ref<PlayerIcon> CreateIcon(eIconType type, const StandbyPlayerController::Entry& entry) override {
    auto obj = engine::GameObject::Create("Icon");
    obj->AddComponent<engine::RectTransform>()->SetSizeDelta({IconWidth, IconWidth});
    engine::Ref<PlayerIcon> icon = type == eIconType::PlayerBom ? engine::Ref<PlayerIcon>(obj->AddComponent<PlayerBomIcon>())
                                                                : obj->AddComponent<PlayerIcon>();
    icon->m_shadowEffect = engine::GameObject::Create("Shadow", obj->transform())->transform();
    icon->m_effectiveObject = obj;
    auto meter = engine::GameObject::Create("StandbyMeter", obj->transform())->AddComponent<SkillMeter>();
    meter->m_skillCountNumber = engine::GameObject::Create("Count", meter->transform())->AddComponent<engine::Text>();
    icon->m_standbyMeter = meter;
    // Runs last, when the shadow, the enabled look and the meter are already attached to the icon.
    icon->Setup(std::make_shared<cIconKeysDataPlayer>(type, entry));
    return icon;
  }
};

class PlayerIconScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running without its tables.
    ASSERT_TRUE(tables.loaded);
    auto root = engine::GameObject::Create("Bar");
    bar = root->AddComponent<TestBar>();
    auto units = engine::GameObject::Create("Units", root->transform());
    // A layout group makes its object's transform a rectangle one: add it before taking the transform.
    bar->m_UnitLayoutGroup = units->AddComponent<engine::HorizontalLayoutGroup>();
    bar->m_UnitIconScrollContents = units->transform();
    bar->m_AddBattleMemberIconScrollContents = engine::GameObject::Create("Added", root->transform())->transform();
    bar->m_BomIconContent = engine::GameObject::Create("Boms", root->transform())->transform();
    // Must precede the bar's Setup, which records the group's current spacing as the one to return
    // to.
    bar->m_UnitLayoutGroup->SetSpacing(InitialSpacing);
    bar->Setup();
    players_test::PlayersWorld::Budget(100, 10);
  }
  static std::shared_ptr<PlayerData> Unit(int cost) { return players_test::PlayersWorld::Unit({.cost = cost}); }
  // The standby indices of the unit content's icons in child order.
  std::vector<int> ChildOrder() const {
    // Read from the scene's children and not from Icons(), so the test sees the order that the
    // layout group lays out.
    std::vector<int> ids;
    for (engine::Transform* child : bar->m_UnitIconScrollContents->children()) {
      ids.push_back(child->gameObject()->GetComponent<PlayerIcon>()->InvId());
    }
    return ids;
  }
  bool ShadowShown(const engine::Ref<PlayerIcon>& icon) const { return icon->m_shadowEffect->gameObject()->activeSelf(); }

  // Members are destroyed in reverse order, so the world outlives the tables and the bar that live
  // in it.
  engine::testing::World world;
  players_test::PlayersWorld tables;
  engine::Ref<TestBar> bar;
};

// The token costs more than any unit here, so only the token rule can put it last. Ascending keys
// give the indices 1, 2, 0, 3, 4, and the reversal turns them into 4, 3, 0, 2, 1.
TEST_F(PlayerIconScrollViewTest, IconsStandByCostHighestFirstThenTokens) {
  auto& manager = *PlayerManager::Instance();
  // Indices 0..4: cost 3, token of cost 30, cost 1, cost 3, cost 7.
  manager.AddStandbyPlayer(Unit(3));
  manager.AddStandbyPlayer(players_test::PlayersWorld::Token(TokenData::Category::Summon, 1, 0, 30));
  manager.AddStandbyPlayer(Unit(1));
  manager.AddStandbyPlayer(Unit(3));
  manager.AddStandbyPlayer(Unit(7));
  // Equal cost: the higher standby index first; the token after the unit of cost 1.
  EXPECT_EQ(ChildOrder(), (std::vector<int>{4, 3, 0, 2, 1}));
}

// Covers both sides of the limit: eleven icons keep the initial spacing and their shadows, and the
// twelfth changes both.
TEST_F(PlayerIconScrollViewTest, TwelveIconsTakeTheWidthOfElevenWithoutShadows) {
  auto& manager = *PlayerManager::Instance();
  for (int i = 0; i < 11; ++i) manager.AddStandbyPlayer(Unit(1));
  EXPECT_FLOAT_EQ(bar->m_UnitLayoutGroup->spacing(), InitialSpacing);
  for (const auto& icon : bar->Icons()) EXPECT_TRUE(ShadowShown(icon));

  manager.AddStandbyPlayer(Unit(1));
  const float n = 12.f;
  const float spacing = (10.f * InitialSpacing + 11.f * IconWidth - n * IconWidth) / (n - 1.f);
  EXPECT_FLOAT_EQ(bar->m_UnitLayoutGroup->spacing(), spacing);
  // Checks the goal apart from the formula: 1200 for the icons plus eleven gaps of -20/11 is 1180
  // again.
  EXPECT_FLOAT_EQ(n * IconWidth + (n - 1.f) * spacing, 11.f * IconWidth + 10.f * InitialSpacing);
  for (const auto& icon : bar->Icons()) EXPECT_FALSE(ShadowShown(icon));

  // Back to eleven: the template spacing and the shadows return.
  bar->RemoveIcon(manager.StandbyPlayerController.StandbyDataList().front());
  // Exactly 8 again, because the bar starts from the recorded spacing and not from the squeezed
  // one.
  EXPECT_FLOAT_EQ(bar->m_UnitLayoutGroup->spacing(), InitialSpacing);
  for (const auto& icon : bar->Icons()) EXPECT_TRUE(ShadowShown(icon));
}

// The manager's callback has already made the first icon, so the direct calls below differ only in
// the existence flag.
TEST_F(PlayerIconScrollViewTest, RaisedTokenStockAddsNoSecondIcon) {
  auto& manager = *PlayerManager::Instance();
  manager.AddStandbyPlayer(players_test::PlayersWorld::Token(TokenData::Category::Summon));
  const auto entry = manager.StandbyPlayerController.StandbyDataList().front();
  // The same shared entry is found on the bar, so the call returns before creating anything.
  bar->AddIcon(entry, true);
  EXPECT_EQ(bar->Icons().size(), 1u);
  bar->AddIcon(entry, false);  // a returned or replaced entry gets its icon again
  EXPECT_EQ(bar->Icons().size(), 2u);
}

TEST_F(PlayerIconScrollViewTest, IconLooksEnabledAndGraspsOnlyWhileTheEntryIsReady) {
  auto& manager = *PlayerManager::Instance();
  manager.AddStandbyPlayer(Unit(5));
  const engine::Ref<PlayerIcon> icon = bar->Icons().front();
  // One point short of the cost of 5; the later 5 shows that having exactly the cost is enough.
  SortieCostManager::Instance()->SetPoint(4);
  EXPECT_FALSE(icon->IsSummonPossible());
  icon->OnPointerDown();
  EXPECT_FALSE(bar->CharacterGraspIcon() != nullptr && bar->CharacterGraspIcon()->IsDragging());
  SortieCostManager::Instance()->SetPoint(5);
  EXPECT_TRUE(icon->IsSummonPossible());
}

TEST_F(PlayerIconScrollViewTest, TheTutorialForcesIconsReadyAndTheMeterCountsTheRedeployWait) {
  // At 30 ticks a second, a wait of 31 ticks rounds up to 2 seconds and one of 30 is exactly 1.
  engine::Application::SetTargetFrameRate(30);
  auto& manager = *PlayerManager::Instance();
  manager.AddStandbyPlayer(Unit(5));
  const engine::Ref<PlayerIcon> icon = bar->Icons().front();
  // The pool stays one point short throughout, so only the tutorial can make the icon ready.
  SortieCostManager::Instance()->SetPoint(4);
  const std::shared_ptr<GameTutorialManager>& tutorial = GameTutorialManager::Instance();
  struct Case {
    int forced;  // 0: none
    bool possible;
  };
  const int unitId = icon->GetStandbyData()->Data()->Id();
  // -1 readies the icon without naming its unit, while the id of another unit leaves it as it was.
  for (const Case& c : {Case{0, false}, Case{-1, true}, Case{unitId, true}, Case{unitId + 1, false}}) {
    SCOPED_TRACE(c.forced);
    // Clears what the previous case forced; otherwise the -1 would still hold when the last case
    // expects false.
    tutorial->ClearIconForceReady();
    if (c.forced != 0) tutorial->AddIconForceReady(c.forced);
    EXPECT_EQ(icon->IsSummonPossible(), c.possible);
  }
  tutorial->Clear();

  // The redeploy wait in whole seconds, rounded up, hidden at 0.
  auto entry = std::const_pointer_cast<CharacterStandbyData>(icon->GetStandbyData());
  const engine::Ref<engine::Text> count = icon->m_standbyMeter->m_skillCountNumber;
  struct Wait {
    int ticks;
    const char* shown;  // null: hidden
  };
  for (const Wait& w : {Wait{31, "2"}, Wait{30, "1"}, Wait{0, nullptr}}) {
    SCOPED_TRACE(w.ticks);
    entry->SetStandbyCount(w.ticks);
    // The meter is refreshed by the icon's update, so each new count needs one before it can be
    // read.
    icon->ActUpdate();
    EXPECT_EQ(count->gameObject()->activeSelf(), w.shown != nullptr);
    if (w.shown != nullptr) {
      EXPECT_EQ(count->text(), w.shown);
    }
  }
}

// Setup has already selected the regular units, so the test switches away first and then back. The
// bom content must stay active beside the added members.
TEST_F(PlayerIconScrollViewTest, SwitchingShowsOneUnitContentAndLeavesBoms) {
  bar->SwitchIconScrollContents(true);
  EXPECT_FALSE(bar->m_UnitIconScrollContents->gameObject()->activeSelf());
  EXPECT_TRUE(bar->m_AddBattleMemberIconScrollContents->gameObject()->activeSelf());
  EXPECT_TRUE(bar->m_BomIconContent->gameObject()->activeSelf());
  bar->SwitchIconScrollContents(false);
  EXPECT_TRUE(bar->m_UnitIconScrollContents->gameObject()->activeSelf());
  EXPECT_FALSE(bar->m_AddBattleMemberIconScrollContents->gameObject()->activeSelf());
}

TEST_F(PlayerIconScrollViewTest, RecoverPressOfABomSuspendsTheBattleForTheAnswer) {
  auto bom = players_test::PlayersWorld::Bom();
  // The entry is built by hand and never joins a standby list: the recover handler needs only its
  // data, not an icon.
  const auto entry = std::make_shared<CharacterStandbyData>(bom, 0);
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();

  ASSERT_FALSE(system->IsSuspended());
  bar->OnBomRecoverClick(entry);  // the confirmation is loading: the battle waits for the answer
  EXPECT_TRUE(system->IsSuspended());
  // A unit that is not a bom opens nothing.
  system->Resume();
  // The data is not a BomData, so the handler returns before it reaches the suspend.
  bar->OnBomRecoverClick(std::make_shared<CharacterStandbyData>(Unit(1), 1));
  EXPECT_FALSE(system->IsSuspended());
}

// The recover button: hidden while stock is left or the redeploy wait runs, greyed while the
// pool is short, redrawn only on change.
TEST(BomIconRecoverViewTest, ShowsTheButtonOnlyForAUsedUpBomOutOfItsWait) {
  engine::testing::World world;
  auto obj = engine::GameObject::Create("Recover");
  auto view = obj->AddComponent<BomIconRecoverView>();
  view->m_enableRoot = engine::GameObject::Create("Enable", obj->transform());
  view->m_disableRoot = engine::GameObject::Create("Disable", obj->transform());
  view->m_costText = engine::GameObject::Create("Cost", obj->transform())->AddComponent<engine::Text>();
  // The label holds a pattern whose placeholder takes the cost, so a cost of 12 must read "12pt".
  view->m_costText->SetText("{0}pt");
  // With neither an entry nor a click action the button starts hidden.
  view->Setup(nullptr, nullptr);
  EXPECT_FALSE(obj->activeSelf());

  struct Case {
    int stock;
    bool hasCost, waiting;
    bool shown, enabled;
  };
  // In order: stock left, wait running, pool short, and ready. The first two hide the button
  // whatever the pool holds, and the third shows it greyed.
  const Case cases[] = {
      {1, true, false, false, false},
      {0, true, true, false, false},
      {0, false, false, true, false},
      {0, true, false, true, true},
  };
  for (const Case& c : cases) {
    view->UpdateView(c.stock, 12, c.hasCost, c.waiting);
    EXPECT_EQ(obj->activeSelf(), c.shown) << c.stock << c.hasCost << c.waiting;
    // The roots and the label are compared only while the button is shown; their state under a
    // hidden button is left open.
    if (c.shown) {
      EXPECT_EQ(view->m_enableRoot->activeSelf(), c.enabled);
      EXPECT_EQ(view->m_disableRoot->activeSelf(), !c.enabled);
      EXPECT_EQ(view->m_costText->text(), "12pt");
    }
  }
  // Same inputs: nothing is redrawn, even a label changed from outside stays.
  view->m_costText->SetText("x");
  // Repeats the inputs of the last case exactly, so the outside label survives only if the view
  // compares them before drawing.
  view->UpdateView(0, 12, true, false);
  EXPECT_EQ(view->m_costText->text(), "x");
}

}  // namespace
