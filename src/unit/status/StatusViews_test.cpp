/*
 * Checks the status panels against a small test world, without templates: each test builds the
 * view's object tree by hand, calls Setup and reads back texts, visibility and grey-out. The
 * fixture's SetUp supplies the level table, the sub-skill table and the message texts that the
 * expected strings are made of. Parts a test does not need are left unset, so the views must also
 * cope with missing parts. The last test stands apart from the fixture and checks the template
 * paths and the defaults of the shared state data.
 */
#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/UnitBasisData.h"
#include "engine/core/GameObject.h"
#include "home/states/cUnitStateData.h"
#include "masterdata/Property.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/state/cUnitStateExpand.h"
#include "unit/status/UnitProfileStatus.h"
#include "unit/status/cUnitSkillDialog.h"
#include "unit/status/cUnitStatusView.h"

namespace {

// Makes a named object under the parent and returns the new component on it.
template <class T>
engine::Ref<T> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
}

// Connects only the four texts that the tests read.
engine::Ref<cUnitParamsView> ParamsView(const engine::Ref<engine::GameObject>& parent) {
  auto view = Child<cUnitParamsView>(parent, "Params");
  auto object = engine::Ref<engine::GameObject>(view->gameObject());
  view->m_hp = Child<engine::Text>(object, "Hp");
  view->m_atk = Child<engine::Text>(object, "Atk");
  view->m_critical = Child<engine::Text>(object, "Critical");
  view->m_criticalRate = Child<engine::Text>(object, "CriticalRate");
  return view;
}

// Rarity 1 reaches level 2 at 500 experience; three sub-skill slots; sub-skill 5 "Edge".
class StatusViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables go into the world's source before Load at the end of SetUp, so that loading finds
    // them.
    auto& src = *growth.world.tables.w.source;
    growth.TwoLevels(500);
    Property property;
    // Three slots here are why the skill dialog test expects three views.
    property.m_propertyInt = {{ExtraDefine::Int::Game_PlayerProp_AttachAbilitySlots, 3}};
    src.AddTable("property_sheet.asset", property);
    cAttachAbilityDataTable attach;
    cAttachAbilityData edge;
    edge.id = 5;
    edge.name = "Edge";
    edge.text = "sharper";
    attach.table = {edge};
    src.AddTable("attach_ability_data.asset", attach);
    // The first list gives messages a bare number as text, which is how the profile test can
    // expect "894" and "899". The second gives patterns: 7 becomes "+7" and slot number 2 becomes
    // "slot 2".
    growth_test::NumberMessages(
        growth.world, {eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_RENTAL, eMessage::UNIT_NOT_OPEN_EX_SKILL_DETAIL},
        {{eMessage::UNIT_PARAM_SIGNED_VALUE, "", "+{0}"}, {eMessage::UNLOCK_CLASS_CHANGE_COUNT_TEXT, "", "slot {0}"}});
    ASSERT_TRUE(growth.Load());
  }

  growth_test::GrowthWorld growth;
};

TEST_F(StatusViewsTest, TheParameterPanelShowsPlaceholdersWithoutAUnitAndTheRateAbove100) {
  auto root = engine::GameObject::Create("Panel");
  auto view = ParamsView(root);
  // The cast picks the PlayerData overload, since Setup also takes plain values.
  view->Setup(static_cast<const PlayerData*>(nullptr));
  for (const auto& text : {view->m_hp, view->m_atk, view->m_critical, view->m_criticalRate}) {
    EXPECT_EQ(text->text(), "ーーー");
  }
  UnitParamValues values;
  values.Life = 1200;
  values.Critical = 7;
  values.CriticalRate = 150;
  // As a unit's own value, the rate is shown as what lies above 100: 150 gives "+50". Life has no
  // sign in this mode, while the critical value has one.
  view->Setup(values, false);
  EXPECT_EQ(view->m_hp->text(), "1200");
  EXPECT_EQ(view->m_critical->text(), "+7");
  EXPECT_EQ(view->m_criticalRate->text(), "+50");
  view->Setup(values, true);  // a difference is shown as it is
  EXPECT_EQ(view->m_hp->text(), "+1200");
  EXPECT_EQ(view->m_criticalRate->text(), "+150");
}

TEST_F(StatusViewsTest, TheHeaderShowsTheMaximumOrWhatTheNextLevelNeeds) {
  struct Case {
    int64_t exp;
    bool maxShown;
    std::string next;
    float bar;
  };
  // Level 2 at 500 is the top, so 500 experience shows the maximum and a full bar. With 100
  // experience, 500 - 100 = 400 is still needed and the bar stands at 100 / 500 = 0.2.
  const Case cases[] = {{500, true, "", 1.f}, {100, false, "400", 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    ServerData::PlayerUnit unit = account_test::Unit(7, 601);
    unit.totalExp = c.exp;
    growth.Own({unit});
    auto root = engine::GameObject::Create("Status");
    auto view = root->AddComponent<cUnitStatusView>();
    view->m_level = Child<engine::Text>(root, "Level");
    view->m_nextLevel = Child<engine::Text>(root, "Next");
    view->m_nextLevelTitle = Child<engine::Text>(root, "NextTitle");
    view->m_className = Child<engine::Text>(root, "Class");
    view->m_maxText = engine::GameObject::Create("Max", root->transform());
    view->m_expBar = engine::Ref<engine::Transform>(engine::GameObject::Create("Bar", root->transform())->transform());
    view->Setup(7);
    EXPECT_EQ(view->m_maxText->activeSelf(), c.maxShown);
    // The title and the number for the next level are shown exactly when the maximum mark is not.
    EXPECT_EQ(view->m_nextLevelTitle->gameObject()->activeSelf(), !c.maxShown);
    EXPECT_EQ(view->m_nextLevel->gameObject()->activeSelf(), !c.maxShown);
    // At the maximum the text is hidden, so its content is not checked.
    if (!c.maxShown) {
      EXPECT_EQ(view->m_nextLevel->text(), c.next);
    }
    EXPECT_NEAR(view->m_expBar->localScale().x, c.bar, 0.01f);
    EXPECT_EQ(view->m_className->text(), "無し");  // class row 100 has no name
    // A unit id of -1, also the default of selectUnitIndex, hides the whole panel.
    view->Setup(-1);
    EXPECT_FALSE(root->activeSelf());
  }
}

TEST_F(StatusViewsTest, SubSkillSlotsBeyondTheOpenCountAreLockedGreyAndLabelled) {
  // Sub-skill 5 sits in the first slot and 0 marks the other two as empty.
  ServerData::PlayerUnit unit = account_test::Unit(7, 601, {5, 0, 0});
  unit.evoRank = 1;  // one open slot
  growth.Own({unit});
  auto root = engine::GameObject::Create("Skills");
  auto dialog = root->AddComponent<cUnitSkillDialog>();
  auto slotObject = engine::GameObject::Create("Slot", root->transform());
  auto slot = slotObject->AddComponent<cUnitSubSkillView>();
  slot->m_button = Child<ExpandComponent::ExpandButton>(slotObject, "Button");
  slot->m_lockText = Child<engine::Text>(slotObject, "LockText");
  slot->m_textBox = Child<TextBox>(slotObject, "Box");
  slot->m_textBox->m_title = Child<engine::Text>(slotObject, "Title");
  slot->m_skillDrawObjs = {engine::GameObject::Create("Draw", slotObject->transform())};
  slot->m_skillUnDrawObjs = {engine::GameObject::Create("UnDraw", slotObject->transform())};
  slot->m_lockImage = Child<engine::Image>(slotObject, "Lock");
  slotObject->SetActive(false);
  // The dialog is given this one slot and ends up with three views, so the inactive slot serves as
  // the pattern for them.
  dialog->m_subSkillView = slot;
  dialog->m_parent = engine::Ref<engine::Transform>(root->transform());
  std::vector<std::string> taps;
  dialog->Setup(
      [&taps](bool grey, int index, const cAttachAbilityData* data) {
        // Records index, grey flag and sub-skill name as one string, with "-" for no data, so a
        // single comparison covers order and content of the taps.
        taps.push_back(std::to_string(index) + (grey ? " grey " : " open ") + (data ? data->name : "-"));
      },
      nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(dialog->SubSkillViews().size(), 3u);
  dialog->SetupSkill(GameDataBuilders::CreatePossUnitFromInvId(7), 7);
  const auto& views = dialog->SubSkillViews();
  EXPECT_EQ(views[0]->m_textBox->m_title->text(), "Edge");
  EXPECT_FALSE(views[0]->m_button->IsGrayOut());
  EXPECT_FALSE(views[0]->m_lockImage->gameObject()->activeSelf());
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(views[i]->m_button->IsGrayOut());
    EXPECT_TRUE(views[i]->m_lockImage->gameObject()->activeSelf());
    // A locked slot shows neither the filled nor the empty look, only its lock and label.
    EXPECT_FALSE(views[i]->m_skillDrawObjs[0]->activeSelf());
    EXPECT_FALSE(views[i]->m_skillUnDrawObjs[0]->activeSelf());
    // Indexes count from 0 and labels from 1, so view 1 reads "slot 2" and view 2 "slot 3".
    EXPECT_EQ(views[i]->m_lockText->text(), "slot " + std::to_string(i + 1));
  }
  // Locked slots still report their tap, with grey set, which lets the caller explain why they are
  // closed.
  for (const auto& view : views) view->OnDecideButton();
  EXPECT_EQ(taps, (std::vector<std::string>{"0 open Edge", "1 grey -", "2 grey -"}));
}

TEST_F(StatusViewsTest, AnOpenEmptySlotShowsItsEmptyLookAndStaysPressable) {
  auto root = engine::GameObject::Create("Slot");
  auto slot = root->AddComponent<cUnitSubSkillView>();
  slot->m_button = Child<ExpandComponent::ExpandButton>(root, "Button");
  slot->m_skillDrawObjs = {engine::GameObject::Create("Draw", root->transform())};
  slot->m_skillUnDrawObjs = {engine::GameObject::Create("UnDraw", root->transform())};
  // Slot 1 is open but has neither data nor a tap callback. This is the third state beside filled
  // and locked: the empty look is shown and the button is not grey.
  slot->Setup(1, true, nullptr, nullptr);
  EXPECT_FALSE(slot->m_skillDrawObjs[0]->activeSelf());
  EXPECT_TRUE(slot->m_skillUnDrawObjs[0]->activeSelf());
  EXPECT_FALSE(slot->m_button->IsGrayOut());
}

TEST_F(StatusViewsTest, AProfileSlotReportsItsIdAndRefusesTheExSkillOfAnotherPlayersUnit) {
  auto root = engine::GameObject::Create("Profile");
  auto slot = root->AddComponent<UnitProfileStatus>();
  slot->m_unitParamView = ParamsView(root);
  slot->m_exSkillButton = Child<ExpandComponent::ExpandButton>(root, "ExSkill");
  slot->m_emptyButton = Child<engine::Button>(root, "Empty");
  std::vector<int> empties;
  std::vector<std::string> refusals;
  slot->EmptyEvent = [&empties](int id) { empties.push_back(id); };
  slot->NotOpenExSkill = [&refusals](std::string text) { refusals.push_back(text); };
  // No unit, slot id 2: the empty button appears and reports that id when pressed.
  slot->Setup(nullptr, 2, false, false);
  EXPECT_EQ(slot->UnitData(), nullptr);
  EXPECT_EQ(slot->m_unitParamView->m_hp->text(), "ーーー");
  EXPECT_TRUE(slot->m_emptyButton->gameObject()->activeSelf());
  slot->OnEmptyButton();
  EXPECT_EQ(empties, std::vector<int>{2});

  struct Case {
    bool otherUser;
    std::string refusal;
  };
  // The same unit is refused with a different text depending on whether it belongs to another
  // player.
  for (const Case& c : {Case{true, "894"}, Case{false, "899"}}) {
    SCOPED_TRACE(c.refusal);
    // Cleared for each case, so the comparison below sees only the refusal of this press.
    refusals.clear();
    UnitBasisData basis(account_test::Unit(7, 601));  // card 601 has one skill at most
    slot->Setup(&basis, 1, c.otherUser, false);
    EXPECT_NE(slot->UnitData(), nullptr);
    EXPECT_FALSE(slot->m_emptyButton->gameObject()->activeSelf());
    // The button is grey but still answers a press, and the answer is the refusal text without a
    // request to the server.
    EXPECT_TRUE(slot->m_exSkillButton->IsGrayOut());
    slot->OnExSkillButton();
    EXPECT_EQ(refusals, std::vector<std::string>{c.refusal});
    EXPECT_TRUE(growth.server->sent.empty());
  }
}

TEST(UnitStateExpandTest, EachUnitPageKindHasItsTemplate) {
  EXPECT_EQ(cUnitStateExpand::GetPrefabPath(eUnitState::TeamList), "UI/Unit/Unit_DeckList.prefab");
  EXPECT_EQ(cUnitStateExpand::GetPrefabPath(eUnitState::UnitList), "UI/Unit/Unit_List.prefab");
  EXPECT_EQ(cUnitStateExpand::GetPrefabPath(eUnitState::UnitSelect), "UI/Unit/Unit_Select.prefab");
  // 7 matches no enumerator, so the switch falls through to the empty text after it.
  EXPECT_EQ(cUnitStateExpand::GetPrefabPath(static_cast<eUnitState>(7)), "");
  cUnitStateData data;
  EXPECT_EQ(data.selectUnitIndex, -1);
  EXPECT_TRUE(data.selectItemDataList.empty());
  EXPECT_EQ(data.copyDeckTeamInfo, nullptr);
}

}  // namespace
