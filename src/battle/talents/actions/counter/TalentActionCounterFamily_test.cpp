/*
 * Checks the counter actions on an owner with unit data, so that the object and its statistics can
 * be compared after each run. Actions are made directly by class and executed without a guest or
 * option. Timing checks only build the actions and read what Setup settled. The last test deploys
 * real units, since it has to see a talent buff arrive and its talents become active.
 */
#include "battle/talents/actions/counter/TalentActionCounterFamily.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffTalent.h"
#include "battle/units/players/PlayersTestSupport.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using talents_test::Params;

// Creates the class named by the template argument instead of going through the type number
// factory. The type number passed to Setup is therefore the same 1 for every class, and the test
// picks the action by its class.
template <class A>
std::shared_ptr<A> Make(const std::vector<std::vector<int>>& params, TriggerTiming trigger = TriggerTiming::Passive,
                        RangeType range = RangeType::Owner) {
  auto action = std::make_shared<A>();
  action->Setup(1, Params(params), nullptr, trigger, BuffParamData::BuffTiming::Normal, range, eSimultaneousPattern::Single,
                0.f, 0);
  return action;
}

class TalentCounterActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    owner = battle_test::MakeObject(eBattleObjectType::Player, "owner");
    // Unit data gives the owner its statistics, which the resets have to clear along with the
    // object's own counters.
    owner->Data = players_test::PlayersWorld::Unit();
  }
  // Buffs, players and the game system live in singletons and would otherwise leak into the next
  // test.
  void TearDown() override {
    BuffManager::Instance()->Clear();
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->Clear();
  }
  CharacterStatistics& Stats() { return *owner->Data->Statistics(); }
  // Also expects Execute to succeed, so it suits actions that are properly set up; the unset one
  // below calls Execute itself.
  void Run(TalentAction& action, BattleObject* by) { EXPECT_TRUE(action.Execute(by, nullptr, nullptr, nullptr)); }

  // The world is declared before the owner, so the owner is released first.
  players_test::PlayersWorld world;
  engine::Ref<battle_test::TestBattleObject> owner;
};

TEST_F(TalentCounterActionTest, ResetsClearTheObjectAndItsStatisticsTogether) {
  struct Case {
    std::shared_ptr<TalentAction> action;
    std::function<int()> objectCount;
    std::function<int()> statisticsCount;
  };
  // Differs from the five counted into the statistics below, so that a mix-up of the two sources
  // would show.
  owner->ExistenceTime = 40;
  owner->AttackTimes = 7;
  owner->DestroyCount = 3;
  for (int i = 0; i < 5; ++i) {
    Stats().IncrementExistenceTime();
    Stats().IncrementAttackCount();
    Stats().IncrementDestroyCount();
  }
  // The lambdas read the counters at the moment they are called, so the same row serves the checks
  // before and after the reset.
  const Case cases[] = {
      {Make<TalentActionResetExistenceTime>({}), [&] { return owner->ExistenceTime; },
       [&] { return Stats().ExistenceTime(); }},
      {Make<TalentActionResetAttackCount>({}), [&] { return owner->AttackTimes; }, [&] { return Stats().AttackCount; }},
      {Make<TalentActionResetDestroyCount>({}), [&] { return owner->DestroyCount; }, [&] { return Stats().DestroyCount; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action->ClassName());
    // Proves that there is something to clear. For the later rows it also shows that the earlier
    // resets did not touch their counters.
    EXPECT_GT(c.objectCount(), 0);
    EXPECT_GT(c.statisticsCount(), 0);
    Run(*c.action, owner.get());
    EXPECT_EQ(c.objectCount(), 0);
    EXPECT_EQ(c.statisticsCount(), 0);
    // Without an owner there is nothing to reset and nothing breaks.
    Run(*c.action, nullptr);
  }
  // Each reset leaves the other counters alone.
  owner->AttackTimes = 2;
  // Runs the existence time reset again, which must not touch the new attack count of 2.
  Run(*cases[0].action, owner.get());
  EXPECT_EQ(owner->AttackTimes, 2);
  // An object without unit data still has its own count reset.
  auto bare = battle_test::MakeObject(eBattleObjectType::Enemy, "bare");
  bare->DestroyCount = 4;
  Run(*cases[2].action, bare.get());
  EXPECT_EQ(bare->DestroyCount, 0);
}

TEST_F(TalentCounterActionTest, PrivateCounterMovesByTheAmountAndMinusStopsAtZero) {
  struct Case {
    bool plus;
    int start;
    int amount;
    int expected;
  };
  // The last two rows test the int limits: the largest int plus 1 stays put, and taking away the
  // smallest int would give 2147483648, one more than fits, so it stops at the largest int.
  const Case cases[] = {
      {true, 3, 4, 7},
      {true, 3, -5, -2},  // a negative amount may take the counter below 0
      {false, 3, 5, 0},   // not -2
      {false, 9, 4, 5},
      {false, -2, 1, 0},
      {true, std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max()},
      {false, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plus << " " << c.start << " " << c.amount);
    // Each row sets its own start, so the results do not build on one another.
    owner->PrivateGeneralCounter = c.start;
    // The cast gives both branches a common type; pointers to two sibling classes could not meet
    // in one conditional expression.
    std::shared_ptr<TalentAction> action =
        c.plus ? std::shared_ptr<TalentAction>(Make<TalentActionPlusPrivateGeneralCounter>({{c.amount}}))
               : Make<TalentActionMinusPrivateGeneralCounter>({{c.amount}});
    Run(*action, owner.get());
    EXPECT_EQ(owner->PrivateGeneralCounter, c.expected);
  }
  // Both need their amount: without it the action stays unset and never runs.
  auto unset = Make<TalentActionPlusPrivateGeneralCounter>({});
  // Fails because the required amount is missing, although an owner is present.
  EXPECT_FALSE(unset->Execute(owner.get(), nullptr, nullptr, nullptr));
}

TEST_F(TalentCounterActionTest, TimingsOfTheCounterSortAndParameterActions) {
  struct Case {
    std::function<std::shared_ptr<TalentAction>(TriggerTiming)> make;
    TriggerTiming trigger;
    TriggerTiming expectedTrigger;
    ActivateTiming expected;
  };
  // Wraps the templated Make so that different classes fit one table; the amount of 1 meets the
  // required parameter count.
  const auto minus = [](TriggerTiming t) { return Make<TalentActionMinusPrivateGeneralCounter>({{1}}, t); };
  const auto sort = [](TriggerTiming t) { return Make<TalentActionSortConfigFixed>({{1}}, t); };
  const auto external = [](TriggerTiming t) { return Make<TalentActionExternalParam>({{1}}, t); };
  // The minus and sort rows keep their trigger and differ in timing: Block gives None for the
  // counter but BeforeCalcForBlocker for the sort action, which falls back to its buff parent. The
  // external rows lose their trigger and end at None.
  const Case cases[] = {
      {minus, TriggerTiming::Attack, TriggerTiming::Attack, ActivateTiming::AttackEnd},
      {minus, TriggerTiming::Passive, TriggerTiming::Passive, ActivateTiming::Instant},
      {minus, TriggerTiming::Summon, TriggerTiming::Summon, ActivateTiming::Instant},
      {minus, TriggerTiming::Block, TriggerTiming::Block, ActivateTiming::None},
      {sort, TriggerTiming::Attack, TriggerTiming::Attack, ActivateTiming::AttackEnd},
      {sort, TriggerTiming::PlayAttack, TriggerTiming::PlayAttack, ActivateTiming::AttackEnd},
      {sort, TriggerTiming::BackAttack, TriggerTiming::BackAttack, ActivateTiming::AttackEnd},
      {sort, TriggerTiming::Critical, TriggerTiming::Critical, ActivateTiming::AttackEnd},
      {sort, TriggerTiming::Block, TriggerTiming::Block, ActivateTiming::BeforeCalcForBlocker},
      {sort, TriggerTiming::Sortie, TriggerTiming::Sortie, ActivateTiming::Instant},
      {external, TriggerTiming::Manual, TriggerTiming::None, ActivateTiming::None},
      {external, TriggerTiming::Passive, TriggerTiming::None, ActivateTiming::None},
  };
  for (const Case& c : cases) {
    const auto action = c.make(c.trigger);
    SCOPED_TRACE(testing::Message() << action->ClassName() << " " << static_cast<int>(c.trigger));
    EXPECT_EQ(action->TriggerTiming(), c.expectedTrigger);
    EXPECT_EQ(action->ActivateTiming(), c.expected);
  }
  // Running a parameter holder changes nothing.
  owner->PrivateGeneralCounter = 5;
  Run(*external(TriggerTiming::Manual), owner.get());
  EXPECT_EQ(owner->PrivateGeneralCounter, 5);
}

// Builds a talent whose GiveTalent condition carries the given index, which is what the group
// search matches on. The talent itself adds 1 to the private counter of its owner.
std::shared_ptr<Talent> GivenTalent(int giveIndex) {
  cAbilityTalent row;
  row.talentId = 1128;
  row.timing = static_cast<int>(TriggerTiming::Passive);
  row.range = static_cast<int>(RangeType::Owner);
  row.AddParam({1});
  row.triggerData = {talents_test::Row(eTalentCondType::GiveTalent, {giveIndex})};
  return std::make_shared<Talent>(std::move(row));
}

TEST_F(TalentCounterActionTest, AddTalentGivesTheGroupTalentsOfItsIndexAsATalentBuff) {
  // One talent with index 1 and two with index 2, so the search has to leave one out and still
  // find more than one.
  const auto one = GivenTalent(1);
  const auto two = GivenTalent(2);
  const auto alsoTwo = GivenTalent(2);
  // Talent buffs go on characters: two deployed units.
  players_test::PlayersWorld::Budget(100, 10);
  const engine::Ref<Player> unit =
      players_test::PlayersWorld::Deploy(players_test::PlayersWorld::Unit(), players_test::PlayersWorld::Point());
  const engine::Ref<Player> other =
      players_test::PlayersWorld::Deploy(players_test::PlayersWorld::Unit(), players_test::PlayersWorld::Point());
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(other, nullptr);
  // Counts from what the unit already carries after deployment, as its list need not be empty.
  const size_t before = unit->BuffList().size();
  // Looks for give index 2 with a buff duration of 90.
  auto action = Make<TalentActionAddTalent>({{2}, {90}});
  // The group is what the action searches, so it has to be set before the run.
  action->SetSameTalents({one, two, alsoTwo});
  Run(*action, unit.get());
  // Two matching talents still make a single buff, which holds them both.
  ASSERT_EQ(unit->BuffList().size(), before + 1);
  ASSERT_NE(std::dynamic_pointer_cast<BuffTalent>(unit->BuffList().back()), nullptr);
  // The given talents are read after this update, which brings the unit's state in line with its
  // new buff.
  BuffManager::Instance()->UpdateBuffStatus(unit.get());
  ASSERT_EQ(unit->GiveTalents().size(), 2u);
  // Compares pointers, so the entries must come from the very talents of the group and in the
  // group's order.
  EXPECT_EQ(unit->GiveTalents()[0].original, two);
  EXPECT_EQ(unit->GiveTalents()[1].original, alsoTwo);

  // A give index no talent of the group carries gives nothing.
  const size_t otherBefore = other->BuffList().size();
  // Index 7 matches neither talent, and the optional duration is left out as well.
  auto none = Make<TalentActionAddTalent>({{7}});
  none->SetSameTalents({one, two});
  Run(*none, other.get());
  // The second unit has not received the buff from the first part, so an unchanged size means that
  // nothing was given.
  EXPECT_EQ(other->BuffList().size(), otherBefore);
}

}  // namespace
