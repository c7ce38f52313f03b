/*
 * Drives the level-up popup and its rows against a small test world with one owned unit and a fake
 * server. Load prepares master data and the unit, Hold sets the item stock, and Open then builds
 * the popup's object tree by hand and runs Setup. Button handlers are called directly and
 * growth.Step advances the coroutines, after which the tests compare row counts, button states,
 * the requests sent and the recorded callbacks. The stock must be set before Open in order to be
 * reflected in the rows it builds.
 */
#include "unit/growth/cPopupUnitLevelUp.h"

#include <gtest/gtest.h>

#include <array>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/UnitBasisData.h"
#include "engine/core/GameObject.h"
#include "ui/icons/data/UnitFeedingTotals.h"
#include "unit/growth/GrowthTestSupport.h"

namespace {

// Puts the component on a new child object of its own, so that activating or hiding one view
// leaves its siblings alone.
template <class T>
engine::Ref<T> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
}

// Rarity 1 reaches level 2 at `need` experience; unit 7 (card 601) is owned at level 1 with
// `startExp`. The rows are r_all (100), sr_all (1000) and ssr_all (10000), in that order.
class LevelUpTest : public ::testing::Test {
 protected:
  // Has to run before Open, which builds unit 7 from the mirror filled here. It returns void
  // because ASSERT_TRUE can be used only in such functions. Passing startExp equal to need gives a
  // unit that starts at its cap.
  void Load(int64_t need, int64_t startExp = 0) {
    growth.TwoLevels(need);
    growth_test::NumberMessages(growth.world, {eMessage::LEVEL_UP1, eMessage::GET_EXP_TEXT, eMessage::UNIT_NEXT_TEXT});
    ASSERT_TRUE(growth.Load());
    ServerData::PlayerUnit unit = account_test::Unit(7, 601);
    unit.totalExp = startExp;
    growth.Own({unit});
  }

  // Wires the view references before Setup, which works with them. One row object is built as the
  // template; the popup itself supplies the three rows that the tests read.
  engine::Ref<cPopupUnitLevelUp> Open() {
    auto root = engine::GameObject::Create("Unit_LevelUpPopup");
    auto popup = root->AddComponent<cPopupUnitLevelUp>();
    popup->m_baseCanvas = root->AddComponent<engine::Canvas>();
    auto area = engine::GameObject::Create("Items", root->transform());
    auto rowObject = engine::GameObject::Create("Row", area->transform());
    auto row = rowObject->AddComponent<cLevelUpItemView>();
    row->m_addButton = Child<engine::Button>(rowObject, "Add");
    row->m_maxButton = Child<engine::Button>(rowObject, "Max");
    row->m_useNumText = Child<engine::Text>(rowObject, "Use");
    rowObject->SetActive(false);
    popup->m_levelUpItemOriginal = row;
    popup->m_ItemArea = engine::Ref<engine::Transform>(area->transform());
    popup->m_decideButton = Child<ExpandComponent::ExpandButton>(root, "Decide");
    popup->m_resetButton = Child<engine::Button>(root, "Reset");
    popup->m_autoSelectButton = Child<engine::Button>(root, "Auto");
    auto effects = engine::GameObject::Create("Effects", root->transform());
    // One effect for each of the three rows, so an effect index can be compared with a row index.
    for (int i = 0; i < 3; ++i)
      popup->m_itemIconEffects.push_back(engine::GameObject::Create("Effect", effects->transform()));
    popup->m_unitLevelUpParamsView = Child<cUnitLevelUpParamsView>(root, "Params");
    popup->m_unitLevelUpParamsView->m_levelAfter = Child<engine::Text>(root, "LevelAfter");
    auto unit = GameDataBuilders::CreatePossUnitFromInvId(7);
    // Both callbacks capture the fixture and append to its vectors, which lets a test check how
    // often they fired as well as what they received.
    popup->Setup(
        7, unit, nullptr, 1350, [this](std::shared_ptr<PlayerData> u) { completed.push_back(u->Level()); },
        [this](eVoiceType v) { voices.push_back(v); });
    return popup;
  }

  // The result follows row order, so the counts read {100s, 1000s, 10000s}.
  static std::vector<int64_t> Counts(const engine::Ref<cPopupUnitLevelUp>& popup) {
    std::vector<int64_t> counts;
    for (const auto& row : popup->Rows()) counts.push_back(row->UseNum());
    return counts;
  }

  // Reads the owned unit and not the popup's preview, which shows whether a choice has leaked into
  // the real data. Unit 7 must be loaded, as the pointer is dereferenced unchecked.
  int64_t MirrorExp() const { return UserData::Instance()->GetPossUnitFromInvId(7)->LevelExp; }

  growth_test::GrowthWorld growth;
  std::vector<int> completed;
  std::vector<eVoiceType> voices;
};

// The five numbers are the missing experience, the held pieces of 1000 and of 100, then the
// expected picks of 1000 and of 100.
class AutoPickTest : public LevelUpTest, public ::testing::WithParamInterface<std::array<int64_t, 5>> {};

TEST_P(AutoPickTest, TakesTheLargestItemsOnlyWhereTheSmallerOnesCannotCoverTheRest) {
  const auto [need, held1000, held100, take1000, take100] = GetParam();
  Load(need);
  growth.Hold("unit_exp", "sr_all", held1000);
  growth.Hold("unit_exp", "r_all", held100);
  // Confirms that the fixture really leaves exactly `need` to the cap, since the expected picks
  // are worked out from that number.
  ASSERT_EQ(GameDataBuilders::CreatePossUnitFromInvId(7)->NeedMaxLevelExp(), need);
  auto popup = Open();
  EXPECT_TRUE(popup->m_decideButton->IsGrayOut());
  popup->AutoButton();
  // The parameters name the 1000s first while the rows start with the 100s, hence the swapped
  // order.
  EXPECT_EQ(Counts(popup), (std::vector<int64_t>{take100, take1000, 0}));
  EXPECT_FALSE(popup->m_decideButton->IsGrayOut());
  EXPECT_TRUE(popup->m_resetButton->interactable());
  // The preview works on a copy: the mirror's unit has not moved.
  EXPECT_EQ(MirrorExp(), 0);
  popup->OnResetUsingMaterials();
  EXPECT_EQ(Counts(popup), (std::vector<int64_t>{0, 0, 0}));
  EXPECT_TRUE(popup->m_decideButton->IsGrayOut());
}

// For 500, five of the ten small items suffice and no large one is used. For 1500 with three small
// ones, one large piece leaves 500 against 300 available, so a second large one is taken and the
// small ones drop out. For 1500 with a single large one, ten small ones reach just 1000, so the
// large one goes in and five small ones fill the rest.
INSTANTIATE_TEST_SUITE_P(Needs, AutoPickTest,
                         ::testing::Values(std::array<int64_t, 5>{500, 5, 10, 0, 5},
                                           std::array<int64_t, 5>{1500, 5, 3, 2, 0},
                                           std::array<int64_t, 5>{1500, 1, 10, 1, 5}));

TEST_F(LevelUpTest, CountsStayWithinTheHeldNumberAndStopRisingAtTheCap) {
  Load(1500);
  growth.Hold("unit_exp", "sr_all", 5);
  growth.Hold("unit_exp", "r_all", 3);
  auto popup = Open();
  auto small = popup->Rows()[0];
  auto large = popup->Rows()[1];
  auto none = popup->Rows()[2];
  // A step past the stock is dropped whole and not clamped: clamping to 3 would leave 2 after the
  // next call instead of 0. That next call also checks that the count does not fall below zero.
  small->OnAddUseNum(4);  // more than held
  small->OnAddUseNum(-1);
  EXPECT_EQ(small->UseNum(), 0);
  EXPECT_FALSE(none->m_addButton->interactable());  // nothing held
  // The piece count is rounded up, because one piece would leave 500 uncovered.
  large->OnMaxUse();                                // 1500 missing: two pieces of 1000
  EXPECT_EQ(large->UseNum(), 2);
  small->OnAddUseNum(1);  // the choice already reaches the cap
  EXPECT_EQ(small->UseNum(), 0);
  EXPECT_FALSE(popup->m_autoSelectButton->interactable());
  EXPECT_FALSE(small->m_maxButton->interactable());
  // Back to 1000 chosen, 500 are missing again, so three pieces of 100 are accepted. The total of
  // 1300 is still 200 short, which is why the auto button is enabled again.
  large->OnAddUseNum(-1);
  small->OnAddUseNum(3);
  EXPECT_EQ(Counts(popup), (std::vector<int64_t>{3, 1, 0}));
  EXPECT_TRUE(popup->m_autoSelectButton->interactable());
}

TEST_F(LevelUpTest, TheMaxButtonOfAnItemWorthNothingTakesOnePieceInsteadOfDividingByZero) {
  Load(1500);
  auto object = engine::GameObject::Create("Row");
  auto row = object->AddComponent<cLevelUpItemView>();
  // Stands in for the popup, which is absent here: the row asks this function how much experience
  // is still missing.
  row->OnMaxExpFunc = [] { return int64_t{1500}; };
  const auto unit = GameDataBuilders::CreatePossUnitFromInvId(7);
  row->Setup(std::make_shared<UnitFeedingTotals::MaterialData>(UnitFeedingTotals::MaterialData{nullptr, 0}), 3, unit.get());
  // Shows that the null item is worth 0 experience, the value that would be the divisor when the
  // piece count is worked out.
  EXPECT_EQ(UnitFeedingTotals::GetReinforceExp(*UnitCommonDataManager::Instance(),
                                               {UnitFeedingTotals::MaterialData{nullptr, 1}}, true),
            0);
  // Each press adds a single piece, so the four presses in this test would give 4 if the held
  // number did not stop them at 3.
  row->OnMaxUse();
  EXPECT_EQ(row->UseNum(), 1);
  row->OnMaxUse();
  row->OnMaxUse();
  row->OnMaxUse();  // never beyond the three held
  EXPECT_EQ(row->UseNum(), 3);
}

TEST_F(LevelUpTest, AUnitAtItsCapCannotBeFedAndLetsTheOwnerSaySo) {
  // 500 of the 500 needed, so the unit is at its cap before anything is chosen.
  Load(500, 500);
  growth.Hold("unit_exp", "r_all", 10);
  auto popup = Open();
  std::vector<int> refused;
  popup->OnCanNotDecide = [&refused](std::shared_ptr<PlayerData> u) { refused.push_back(u->IsLevelMax() ? 1 : 0); };
  EXPECT_FALSE(popup->m_autoSelectButton->interactable());
  EXPECT_FALSE(popup->Rows()[0]->m_maxButton->interactable());
  EXPECT_FALSE(popup->Rows()[0]->m_addButton->interactable());
  EXPECT_TRUE(popup->m_decideButton->IsGrayOut());
  // Calls the handler directly although the button is grayed out, so the handler's own check is
  // what gets tested.
  popup->OnDecideButton();
  // Gives a wrongly started request time to reach the server before `sent` is checked for being
  // empty.
  growth.Step(3);
  EXPECT_EQ(refused, std::vector<int>{1});
  EXPECT_TRUE(growth.server->sent.empty());
}

TEST_F(LevelUpTest, TheDecisionSendsTheChosenItemsAndARefusalKeepsTheChoiceAndTheMirror) {
  Load(1500);
  growth.Hold("unit_exp", "sr_all", 5);
  growth.Hold("unit_exp", "r_all", 10);
  auto popup = Open();
  popup->AutoButton();
  growth.server->unitAnswer.reset();  // the server refuses
  popup->OnDecideButton();
  growth.Step(5);
  // Ten pieces of 100 fall 500 short of 1500, so one piece of 1000 is added and five of 100
  // remain. The request lists items in row order and leaves out the row with count 0.
  EXPECT_EQ(growth.server->sent, std::vector<std::string>{"enhancement 7 wallet.unit_exp.r_allx5 wallet.unit_exp.sr_allx1"});
  EXPECT_EQ(Counts(popup), (std::vector<int64_t>{5, 1, 0}));
  EXPECT_EQ(MirrorExp(), 0);
  EXPECT_TRUE(completed.empty());
  // The result sequence starts on acceptance alone, so none exists after a refusal.
  EXPECT_EQ(popup->ResultSequence(), nullptr);
}

TEST_F(LevelUpTest, AnAcceptedFeedingReportsTheResultUnitAndClearsTheChoice) {
  Load(1500);
  growth.Hold("unit_exp", "sr_all", 5);
  growth.Hold("unit_exp", "r_all", 10);
  auto popup = Open();
  popup->Rows()[1]->OnAddUseNum(2);
  ServerData::PlayerUnit after = account_test::Unit(7, 601);
  // Two pieces of 1000 on an empty unit; 2000 lies past the 1500 for level 2, so the completion
  // callback should report 2.
  after.totalExp = 2000;
  growth.server->unitAnswer = after;
  popup->OnDecideButton();
  growth.Step(10);
  EXPECT_EQ(completed, std::vector<int>{2});
  EXPECT_EQ(voices, std::vector<eVoiceType>{eVoiceType::LevelUp_1});
  EXPECT_EQ(Counts(popup), (std::vector<int64_t>{0, 0, 0}));
  EXPECT_TRUE(popup->m_itemIconEffects[1]->activeSelf());
  EXPECT_FALSE(popup->m_itemIconEffects[0]->activeSelf());
}

TEST_F(LevelUpTest, TheResultToastAndVoiceFollowTheLevelChange) {
  Load(1500);
  // Builds the unit from its own server record, so before and after can differ without touching
  // the mirror.
  auto unitAt = [](int64_t exp) {
    ServerData::PlayerUnit u = account_test::Unit(7, 601);
    u.totalExp = exp;
    UnitBasisData basis(u);
    return GameDataBuilders::CreatePlayerData(&basis, false);
  };
  struct Case {
    int64_t beforeExp, afterExp;
    eToastType toast;
    eMessage text;
    std::optional<eVoiceType> voice;
  };
  // 300 of 1500 stays on level 1. The second case lands exactly on the threshold, which must
  // already count as the new level.
  const Case cases[] = {
      {0, 300, eToastType::Center, eMessage::GET_EXP_TEXT, std::nullopt},          // experience only
      {0, 1500, eToastType::LevelUp, eMessage::LEVEL_UP1, eVoiceType::LevelUp_1},  // reaches the cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterExp);
    auto before = unitAt(c.beforeExp);
    auto after = unitAt(c.afterExp);
    const auto show = cPopupUnitLevelUp::ResultOf(before.get(), after.get());
    EXPECT_EQ(show.toast, c.toast);
    EXPECT_EQ(show.text, c.text);
    EXPECT_EQ(show.voice, c.voice);
  }
}

}  // namespace
