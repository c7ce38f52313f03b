/*
 * Checks the cost actions by building them from their type numbers, running them directly and
 * reading the result from the managers, the option or the fly text log. The fixture prepares the
 * player world and the deploy budget before each test and clears both manager singletons
 * afterwards. Most checks are tables of cases; the others follow one action through running and
 * deactivation.
 */
#include "battle/talents/actions/cost/TalentActionCostFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/hud/flytext/FlyTextTestSupport.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "engine/testing/World.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;
using players_test::PlayersWorld;
using talents_test::Params;

// Goes through the type number factory, so the tests also cover which class a number creates. Each
// inner vector of params is one parameter, and the default Owner range makes the owner passed to
// Run the target.
std::shared_ptr<TalentAction> Make(int type, const std::vector<std::vector<int>>& params,
                                   TriggerTiming trigger = TriggerTiming::Passive, RangeType range = RangeType::Owner,
                                   std::shared_ptr<InvokingCondition> condition = nullptr) {
  auto action = std::shared_ptr<TalentAction>(TalentDefine::GetTalentAction(type));
  action->Setup(type, Params(params), std::move(condition), trigger, BuffParamData::BuffTiming::Normal, range,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

class TalentCostActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed load ends the setup here, before anything relies on the world's data.
    ASSERT_TRUE(players.loaded);
    PlayersWorld::Budget(100, 10);
    flytext_test::CacheTemplates();
  }
  void TearDown() override {
    // The managers are singletons, so points, records and standby entries would otherwise carry
    // over into the next test.
    PlayerManager::Instance()->Clear();
    SortieCostManager::Instance()->Clear();
  }
  static bool Run(TalentAction& action, BattleObject* owner, TalentOption* option = nullptr) {
    // Calls Execute without a guest, so a test decides itself when an action runs, whatever its
    // activate timing.
    return action.Execute(owner, nullptr, option, nullptr);
  }

  // The fly texts shown since the last call that fall the way the cost text does.
  int CostTexts() {
    int count = 0;
    // New() hands out only the texts since the previous call, so each count starts afresh; a
    // second call with nothing shown in between gives 0.
    for (const auto& shown : texts.New()) {
      if (shown.anim == FlyText::eAnimType::Down) ++count;
    }
    return count;
  }

  // Members are built in this order and destroyed in reverse, so the engine world outlives the
  // players and the text log.
  engine::testing::World world;
  PlayersWorld players;
  flytext_test::TextLog texts;
};

TEST_F(TalentCostActionTest, TriggersMapToTheirActivateTimings) {
  // The trigger given to Setup and the one the action reports can differ: 1082 set up as Passive
  // is raised as Organize, and 1032 set up as Manual is raised as Dead.
  struct Case {
    int type;
    TriggerTiming trigger;
    TriggerTiming raisedAs;
    ActivateTiming expected;
  };
  using T = TriggerTiming;
  using A = ActivateTiming;
  const Case cases[] = {
      {1005, T::Possession, T::Possession, A::Instant},
      {1005, T::Passive, T::Passive, A::Instant},
      {1082, T::Passive, T::Organize, A::Instant},
      {1082, T::Attack, T::Attack, A::None},
      {1098, T::Organize, T::Organize, A::Instant},
      {1001, T::Passive, T::Passive, A::EvacuateCostUp},
      {1001, T::Dead, T::Dead, A::None},
      {1032, T::Manual, T::Dead, A::Instant},
      {1032, T::Passive, T::Dead, A::Instant},
      {1015, T::Passive, T::Lost, A::Lost},
      {1015, T::Dead, T::Dead, A::None},
      {1080, T::Passive, T::Lost, A::BeforeLost},
      {1002, T::Critical, T::Critical, A::DestroyForAttacker},
      {1002, T::Summon, T::Summon, A::Instant},
      {1002, T::Block, T::Block, A::None},
  };
  for (const Case& c : cases) {
    // One parameter is enough for every type in the table; with fewer than the required count an
    // action would stay unset.
    auto action = Make(c.type, {{1}}, c.trigger);
    EXPECT_EQ(action->TriggerTiming(), c.raisedAs) << c.type;
    EXPECT_EQ(action->ActivateTiming(), c.expected) << c.type << " " << static_cast<int>(c.trigger);
  }
  // The condition of 1028 picks units for the cost record, so it must not gate the action itself.
  EXPECT_FALSE(Make(1028, {{1}})->IsConditionCheck());
}

TEST_F(TalentCostActionTest, OptionActionsAddTheirValues) {
  struct Case {
    int type;
    std::vector<std::vector<int>> params;
    VT key;
    std::vector<int> expected;
  };
  // Rows without parameters are the two actions that add a fixed value, 0 for 1098 and 1 for 1032.
  // The row with 30 and 5 in one parameter expects the first value.
  const Case cases[] = {
      {1082, {{-2}}, VT::SummonCost, {-2}},      {1098, {}, VT::SortieCount, {0}},
      {1001, {{30, 5}}, VT::EvacuateCost, {30}}, {1032, {}, VT::TreatedEvacuate, {1}},
      {1080, {{25}}, VT::TimeShortening, {25}},
  };
  for (const Case& c : cases) {
    TalentOption option;
    // A fresh option per row keeps the values of one action out of the next check.
    Run(*Make(c.type, c.params, TriggerTiming::Organize), nullptr, &option);
    EXPECT_EQ(option.GetListData(c.key), c.expected) << c.type;
    // Without an option there is nothing to add to.
    EXPECT_TRUE(Run(*Make(c.type, c.params, TriggerTiming::Organize), nullptr, nullptr)) << c.type;
  }
}

TEST_F(TalentCostActionTest, ReSortieWaitIsShortenedByTheLargestShortening) {
  struct Case {
    std::vector<int> shortenings;
    int expected;
  };
  // 100 is what a unit lost to a keep-out starts its loss with.
  const Case cases[] = {{{}, 600}, {{25}, 450}, {{25, 40}, 360}, {{100}, 0}};
  for (const Case& c : cases) {
    auto data = PlayersWorld::Unit();
    auto unit = PlayersWorld::Deploy(data, PlayersWorld::Point());
    ASSERT_NE(unit, nullptr);
    TalentOption option;
    // Starts the fold at 0, so the row without shortenings reads 0 and keeps the full wait.
    option.Set(VT::TimeShortening, 0);
    // The shortenings have to run before 1015, which reads the folded result as it executes.
    for (int s : c.shortenings) Run(*Make(1080, {{s}}, TriggerTiming::Lost), unit.get(), &option);
    Run(*Make(1015, {{600}}, TriggerTiming::Lost), unit.get(), &option);
    const auto entry = PlayerManager::Instance()->StandbyPlayerController.GetStandbyData(data.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->StandbyCount(), c.expected) << c.shortenings.size();
  }
  // No folded shortening at all: the full wait.
  EXPECT_EQ(TalentActionReSortie::ReSortieWait(600, TalentOption::InvalidResultValue), 600);
}

TEST_F(TalentCostActionTest, ReSortieLeavesTokensAndReturningUnitsAlone) {
  auto data = PlayersWorld::Unit();
  auto unit = PlayersWorld::Deploy(data, PlayersWorld::Point());
  ASSERT_NE(unit, nullptr);
  const auto entry = PlayerManager::Instance()->StandbyPlayerController.GetStandbyData(data.get());
  ASSERT_NE(entry, nullptr);
  // The count before the run is the reference; had the action gone through, the wait of 600 would
  // show up instead.
  const int before = entry->StandbyCount();
  unit->SetComeback(true);
  Run(*Make(1015, {{600}}, TriggerTiming::Lost), unit.get());
  EXPECT_EQ(entry->StandbyCount(), before);

  auto token = battle_test::MakeObject(eBattleObjectType::Player);
  // The token's data is set by hand, since the object is made directly and not deployed.
  token->Data = PlayersWorld::Token(TokenData::Category::Summon);
  // Skipping a token or a missing target still counts as a successful run, so Execute returns
  // true.
  EXPECT_TRUE(Run(*Make(1015, {{600}}, TriggerTiming::Lost), token.get()));
  EXPECT_TRUE(Run(*Make(1015, {{600}}, TriggerTiming::Lost), nullptr));
}

TEST_F(TalentCostActionTest, CostChangeLastsUntilItsTalentEnds) {
  auto& costs = *SortieCostManager::Instance();
  const auto data = PlayersWorld::Unit();
  // Confirms that no earlier record is left, since the sums below start from a plain 10.
  ASSERT_EQ(costs.ConvertCost(10, *data), 10);
  auto up = Make(1028, {{3}});
  auto alsoUp = Make(1028, {{3}});
  Run(*up, nullptr);
  Run(*alsoUp, nullptr);
  EXPECT_EQ(costs.ConvertCost(10, *data), 16);
  // Two equal records end one by one.
  up->Deactivate();
  EXPECT_EQ(costs.ConvertCost(10, *data), 13);
  alsoUp->Deactivate();
  EXPECT_EQ(costs.ConvertCost(10, *data), 10);
  // A cut below zero stops at zero.
  auto down = Make(1028, {{-20}});
  Run(*down, nullptr);
  // 10 - 20 would be -10; the conversion floors it at 0, and the record itself keeps its full
  // value until removed.
  EXPECT_EQ(costs.ConvertCost(10, *data), 0);
  down->Deactivate();
  EXPECT_EQ(costs.ConvertCost(10, *data), 10);
}

TEST_F(TalentCostActionTest, RecoveryRecordsAndSwitch) {
  auto& costs = *SortieCostManager::Instance();
  const int interval = costs.CurrentCostIncreaseInterval();
  auto faster = Make(1003, {{2}, {1}});
  Run(*faster, nullptr);
  // Checks only that the interval moves, then that deactivation restores it, without fixing the
  // formula.
  EXPECT_NE(costs.CurrentCostIncreaseInterval(), interval);
  faster->Deactivate();
  EXPECT_EQ(costs.CurrentCostIncreaseInterval(), interval);

  struct Case {
    std::vector<std::vector<int>> params;
    bool disabled;
  };
  const Case cases[] = {{{}, true}, {{{0}}, true}, {{{1}}, false}, {{{5}}, false}};
  for (const Case& c : cases) {
    // Sets the opposite state first, so a row passes only if the action really writes the flag.
    costs.IsDisablePointCounter(!c.disabled);
    Run(*Make(1096, c.params), nullptr);
    EXPECT_EQ(costs.IsDisablePointCounter(), c.disabled) << c.params.size();
  }
}

TEST_F(TalentCostActionTest, AddCostAddsPointsAndShowsThemOnTheTarget) {
  auto& costs = *SortieCostManager::Instance();
  costs.SetPoint(10);
  auto unit = battle_test::MakeObject(eBattleObjectType::Player);
  // 10 + 4 = 14 points, with one falling text on the unit.
  Run(*Make(1005, {{4}}), unit.get());
  EXPECT_EQ(costs.GetPoint(), 14);
  EXPECT_EQ(CostTexts(), 1);
  // Without a target: the points only.
  Run(*Make(1005, {{3}}, TriggerTiming::Passive, RangeType::None), unit.get());
  // The points still arrive with range None, 14 + 3 = 17, but no text is shown.
  EXPECT_EQ(costs.GetPoint(), 17);
  EXPECT_EQ(CostTexts(), 0);
  // An effect id without a loaded effect system shows no effect and does not fail.
  EXPECT_TRUE(Run(*Make(1005, {{1}, {30001}}), unit.get()));
  EXPECT_EQ(costs.GetPoint(), 18);
}

TEST_F(TalentCostActionTest, StandbyAdditionsLogUnknownCards) {
  talents_test::LogCapture log;
  auto& standby = PlayerManager::Instance()->StandbyPlayerController;
  // Measured before the unknown ids are tried, so that a failed creation adding an entry would be
  // noticed.
  const size_t before = standby.StandbyDataList().size();
  Run(*Make(1095, {{999999}}), nullptr);
  EXPECT_TRUE(log.Contains("TalentActionAddStandbyPlayer not found. id:999999"));
  Run(*Make(1099, {{999998}}), nullptr);
  EXPECT_TRUE(log.Contains("TalentActionAddBom not found. id:999998"));
  EXPECT_EQ(standby.StandbyDataList().size(), before);

  Run(*Make(1095, {{101}}), nullptr);
  // Exactly one more entry than before, as the two failed additions left none behind.
  EXPECT_EQ(standby.StandbyDataList().size(), before + 1);
  // The index can be read from the parameters after Setup, without running the action.
  EXPECT_EQ(Make(1095, {{101}})->ExtraPlayerIndex(), 101);
  EXPECT_EQ(Make(1099, {{7}})->ExtraBomIndex(), 7);
}

}  // namespace
