/*
 * Exercises the life of a talent from offer to undo against real executors. Most tests build a
 * talent around a recording action, offer it through RegistExeTalentData or run its data directly,
 * then read the action's run and undo counters and the executor's count. Others test the executor
 * alone (its order, timings and stamps), talents built from table rows, reuse of list memory, and
 * the running sum over counted activations. The steps within a test build on each other: life,
 * counters and list contents carry over from one expectation to the next.
 */
#include "battle/talents/lifecycle/Talent.h"

#include <gtest/gtest.h>

#include <functional>

#include <set>
#include <string>
#include <vector>

#include "account/units/talents/TalentStatistics.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/standins/TalentStandIns.h"
#include "engine/testing/World.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using talents_test::Condition;
using talents_test::RecordingAction;
using talents_test::RecordingData;
using talents_test::RecordingTalent;
using talents_test::Row;
using K = eTalentCondType;
using V = TalentOption::ValueType;

// Runs before the damage calculation, as the buff actions do for attack triggers.
class BeforeCalcAction : public RecordingAction {
 public:
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming) const override {
    return TalentDefine::ActivateTiming::BeforeCalcForAttacker;
  }
};

class TalentLifeCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = battle_test::MakeObject(eBattleObjectType::Player, "owner");
    // The second number is the current life: at 100 of 100 the HpRate rows of 50 with ">=" hold,
    // until a test lowers it.
    owner->SetLife(100, 100);
    guest = battle_test::MakeObject(eBattleObjectType::Enemy, "guest");
    guest->SetLife(100, 100);
  }
  // Declared first, so it is constructed before the other members and destroyed after them. The
  // executor already draws a stamp through WorldStatic while it is being constructed.
  engine::testing::World world;
  engine::Ref<battle_test::TestBattleObject> owner;
  engine::Ref<battle_test::TestBattleObject> guest;
  TalentExecutor executor;
};

TEST_F(TalentLifeCycleTest, PassiveTalentRunsItsInstantPartOnceAndIsUndoneWhenItsConditionFails) {
  auto action = std::make_shared<RecordingAction>();
  auto talent = RecordingTalent(RecordingData(action, TriggerTiming::Passive), {Row(K::HpRate, {50}, {">="})});
  const auto offer = [&] {
    return talent->RegistExeTalentData(executor, TriggerTiming::Passive, owner.get(), nullptr, nullptr);
  };
  EXPECT_TRUE(offer());
  // The condition still holds, so the answer is true again, but the executor refuses the
  // duplicate: one run and one entry remain.
  EXPECT_TRUE(offer());
  EXPECT_EQ(action->runs, 1);
  EXPECT_EQ(executor.Count(), 1);
  owner->SetLife(100, 40);
  // At 40 of 100 the row fails. A passive talent whose condition fails is taken out of the
  // executor, and that removal is what undoes it.
  EXPECT_FALSE(offer());
  EXPECT_EQ(action->undos, 1);
  EXPECT_EQ(executor.Count(), 0);
  EXPECT_FALSE(offer());
  EXPECT_EQ(action->undos, 1);  // not taken up: nothing more to undo
  owner->SetLife(100, 60);
  EXPECT_TRUE(offer());
  EXPECT_EQ(action->runs, 2);
  // The undo did not reset the count: the first take-up and this one make 2.
  EXPECT_EQ(talent->GetTalentData()->ActivateCount, 2);
}

TEST_F(TalentLifeCycleTest, OtherTimingsAndNonPassiveFailuresAreDeclinedWithoutUndo) {
  auto action = std::make_shared<RecordingAction>();
  auto talent = RecordingTalent(RecordingData(action, TriggerTiming::Summon), {Row(K::HpRate, {50}, {">="})});
  // The condition holds at full life, so only the timing can turn this offer away.
  EXPECT_FALSE(talent->RegistExeTalentData(executor, TriggerTiming::Passive, owner.get(), nullptr, nullptr));
  EXPECT_TRUE(talent->RegistExeTalentData(executor, TriggerTiming::Summon, owner.get(), nullptr, nullptr));
  owner->SetLife(100, 10);
  EXPECT_FALSE(talent->RegistExeTalentData(executor, TriggerTiming::Summon, owner.get(), nullptr, nullptr));
  EXPECT_EQ(executor.Count(), 1);  // Summon is not passive: it stays
  EXPECT_EQ(action->undos, 0);
}

TEST_F(TalentLifeCycleTest, LimitOfOneIsNotCountedInTempMode) {
  auto action = std::make_shared<RecordingAction>();
  auto talent = RecordingTalent(RecordingData(action, TriggerTiming::Summon), {Row(K::Limit, {1})});
  const TalentData::Activations before = TalentData::CountedActivations();
  talent->SetTempMode(true);
  // The run happens, yet the count stays 0, so the limit of 1 is still unused when temp mode ends.
  EXPECT_TRUE(talent->RegistExeTalentData(executor, TriggerTiming::Summon, owner.get(), nullptr, nullptr));
  EXPECT_EQ(action->runs, 1);
  EXPECT_EQ(talent->GetTalentData()->ActivateCount, 0);
  EXPECT_EQ(TalentData::CountedActivations().count, before.count) << "a run in temp mode is not counted";
  // Taken out so that the next offer finds the executor without it; as a duplicate it would not be
  // added again.
  talent->UnloadExeTalent(executor);
  talent->SetTempMode(false);
  EXPECT_TRUE(talent->RegistExeTalentData(executor, TriggerTiming::Summon, owner.get(), nullptr, nullptr));
  EXPECT_EQ(talent->GetTalentData()->ActivateCount, 1);
  EXPECT_EQ(TalentData::CountedActivations().count, before.count + 1);
  EXPECT_NE(TalentData::CountedActivations().sum, before.sum);
  talent->UnloadExeTalent(executor);
  // The executor is empty again, so this refusal comes from the limit: one counted activation of
  // the one allowed. The two runs are the one in temp mode and the counted one.
  EXPECT_FALSE(talent->RegistExeTalentData(executor, TriggerTiming::Summon, owner.get(), nullptr, nullptr));
  EXPECT_EQ(action->runs, 2);
}

TEST_F(TalentLifeCycleTest, LimitInTheActivationRowsHoldsTheActionInTheExecutor) {
  auto action = std::make_shared<RecordingAction>();
  // The limit is placed in the data's activation condition, not in the talent's trigger rows: it
  // is checked when the data is run, not when the talent is offered.
  auto data = RecordingData(action, TriggerTiming::Passive, RangeType::Owner, Condition({Row(K::TotalLimit, {2})}));
  auto statistics = std::make_shared<TalentStatistics>(0);
  // One activation is already on record, so a total limit of 2 leaves room for exactly one more.
  statistics->ActivateCount = 1;
  data->SetStatistics(statistics);
  auto talent = RecordingTalent(data);
  EXPECT_TRUE(talent->RegistExeTalentData(executor, TriggerTiming::Passive, owner.get(), nullptr, nullptr));
  EXPECT_EQ(statistics->ActivateCount, 2);
  EXPECT_EQ(data->TotalActivateCount(), 2);
  // The data's own count starts at 0 and sees only this activation, while the total includes the
  // one recorded before.
  EXPECT_EQ(data->ActivateCount, 1);
  // The entry acts at this timing and is visited, but the total of 2 has reached the limit, so the
  // run count stays at 1.
  executor.Action(ActivateTiming::Instant, owner.get(), nullptr, nullptr);
  EXPECT_EQ(action->runs, 1);
}

TEST_F(TalentLifeCycleTest, TriggerConditionIsAboutTheGuestOnlyWhenItSaysSo) {
  struct Case {
    // Without an IsOwner row, or with IsOwner 1, the other rows are asked of the owner; IsOwner 0
    // turns them to the guest. The second case therefore asks whether the enemy is a player unit,
    // and fails.
    std::vector<cAbilityTrigger> rows;
    bool takenUp;
  };
  // The owner is a player unit, the guest an enemy.
  const Case cases[] = {
      {{Row(K::IsPlayerUnit, {1})}, true},
      {{Row(K::IsOwner, {0}), Row(K::IsPlayerUnit, {1})}, false},
      {{Row(K::IsOwner, {0}), Row(K::IsEnemyUnit, {1})}, true},
      {{Row(K::IsOwner, {1}), Row(K::IsPlayerUnit, {1})}, true},
  };
  for (const Case& c : cases) {
    auto talent = RecordingTalent(RecordingData(std::make_shared<RecordingAction>(), TriggerTiming::Summon), c.rows);
    talent->SetOwnerData(owner.get());
    // A new executor for each case keeps entries of an earlier case out of the answer.
    TalentExecutor fresh;
    EXPECT_EQ(talent->RegistExeTalentData(fresh, TriggerTiming::Summon, owner.get(), guest.get(), nullptr), c.takenUp);
  }
}

TEST_F(TalentLifeCycleTest, GivenTalentIsTakenUpOnlyThroughTheGivePathWhileEnabled) {
  auto action = std::make_shared<RecordingAction>();
  auto talent = RecordingTalent(RecordingData(action, TriggerTiming::Passive), {Row(K::GiveTalent, {2})});
  ASSERT_TRUE(talent->IsGiven());
  EXPECT_EQ(talent->GetGiveIndex(), 2);
  // With the last two arguments left at their defaults the offer is declined, although the talent
  // is passive and the timing matches.
  EXPECT_FALSE(talent->RegistExeTalentData(executor, TriggerTiming::Passive, owner.get(), nullptr, nullptr));
  EXPECT_TRUE(talent->RegistExeTalentData(executor, TriggerTiming::Passive, owner.get(), nullptr, nullptr, true, true));
  EXPECT_EQ(action->runs, 1);
  // The last argument switches the given talent off: the entry taken up above is removed and
  // undone, as with a passive talent whose condition fails.
  EXPECT_FALSE(talent->RegistExeTalentData(executor, TriggerTiming::Passive, owner.get(), nullptr, nullptr, true, false));
  EXPECT_EQ(executor.Count(), 0);
  EXPECT_EQ(action->undos, 1);
}

TEST_F(TalentLifeCycleTest, BackAttackRunsOncePerAttackWhenSelfRange) {
  // The guest stands in front of the owner and looks away from it (objects without art keep one facing).
  owner->SetPosition({0.f, 0.f, 0.f}, false);
  guest->SetPosition({guest->IsLookAtRight() ? 1.f : -1.f, 0.f, 0.f}, false);
  // Checks the placement first: if this were not a back attack, the run counts below would say
  // nothing about the range.
  ASSERT_TRUE(BattleObject::IsBackAttackTarget(owner.get(), guest.get()));
  for (RangeType range : {RangeType::Owner, RangeType::Guest}) {
    auto action = std::make_shared<BeforeCalcAction>();
    auto data = RecordingData(action, TriggerTiming::BackAttack, range);
    constexpr ActivateTiming kHit = ActivateTiming::BeforeCalcForAttacker;
    for (int hit = 0; hit < 3; ++hit) data->Action(kHit, owner.get(), guest.get(), nullptr);
    // With owner range the first hit uses up the attack's one run, so three hits give 1. With
    // guest range each hit runs, giving 3. After the flag is reset, one more hit makes that 2 and
    // 4.
    EXPECT_EQ(action->runs, range == RangeType::Owner ? 1 : 3) << static_cast<int>(range);
    data->IsActiveForBackAttack = false;  // the next attack
    data->Action(kHit, owner.get(), guest.get(), nullptr);
    EXPECT_EQ(action->runs, range == RangeType::Owner ? 2 : 4);
    // Not from behind: nothing runs.
    data->IsActiveForBackAttack = false;
    EXPECT_FALSE(data->Action(kHit, guest.get(), owner.get(), nullptr));
    EXPECT_FALSE(data->Action(ActivateTiming::AttackStart, owner.get(), guest.get(), nullptr));
  }
}

TEST_F(TalentLifeCycleTest, TouchAreaMagnification) {
  auto plain = RecordingTalent(RecordingData(std::make_shared<RecordingAction>(), TriggerTiming::Touch));
  auto wide =
      RecordingTalent(RecordingData(std::make_shared<RecordingAction>(), TriggerTiming::Touch), {Row(K::TouchArea, {150})});
  TalentOption replay;
  // The option carries the area a touch was made with. The talent with a TouchArea row of 150
  // accepts 150; the one without such a row accepts 100 and refuses 150. Without an option there
  // is no touch to accept.
  replay.Set(V::ForceExeTouchAreaMagni, 150);
  EXPECT_FALSE(plain->IsInTouchArea(owner.get(), &replay));
  EXPECT_TRUE(wide->IsInTouchArea(owner.get(), &replay));
  replay.Set(V::ForceExeTouchAreaMagni, 100);
  EXPECT_TRUE(plain->IsInTouchArea(owner.get(), &replay));
  EXPECT_FALSE(plain->IsInTouchArea(owner.get(), nullptr));
  // Recording must be on before the offers. The first offer has no touch and leaves no record, so
  // the list holds exactly one: the owner's name and the 100 set above.
  GameRecorder::Instance()->Start();
  EXPECT_FALSE(plain->RegistExeTalentData(executor, TriggerTiming::Touch, owner.get(), nullptr, nullptr));
  EXPECT_TRUE(plain->RegistExeTalentData(executor, TriggerTiming::Touch, owner.get(), nullptr, &replay));
  // The touch that fired is a recorded command, with the area it hit.
  const auto& records = GameRecorder::Instance()->RecordDataList();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->m_type, eUserRecordType::TouchAwakeTalent);
  EXPECT_EQ(records[0]->m_param, (std::vector<std::string>{owner->gameObject()->name(), "100"}));
  GameRecorder::Instance()->Stop();
}

TEST_F(TalentLifeCycleTest, ExecutorAddsOnceAndUndoesOnlyWhatItHolds) {
  auto first = std::make_shared<RecordingAction>();
  auto second = std::make_shared<RecordingAction>();
  auto a = RecordingData(first, TriggerTiming::Passive);
  auto b = RecordingData(second, TriggerTiming::Passive);
  EXPECT_TRUE(executor.Add(a));
  EXPECT_FALSE(executor.Add(a));
  EXPECT_FALSE(executor.Add(nullptr));
  executor.Remove(b);  // not there: no undo
  EXPECT_TRUE(executor.Add(b));
  executor.Action(ActivateTiming::Instant, owner.get(), guest.get(), nullptr);
  // The data's trigger timing is Passive, but its action acts at Instant. The two are separate
  // scales, and the executor only looks at the second.
  executor.Action(ActivateTiming::Passive, owner.get(), guest.get(), nullptr);  // not their timing
  EXPECT_EQ(first->runs, 1);
  EXPECT_EQ(second->lastGuest, guest.get());
  executor.Clear(false);
  // Without deactivate the entries are dropped and their effects stay. The list is empty
  // afterwards, so both can be added again for the undoing clear.
  EXPECT_EQ(first->undos + second->undos, 0);
  executor.Add(a);
  executor.Add(b);
  executor.Clear(true);
  EXPECT_EQ(first->undos, 1);
  EXPECT_EQ(second->undos, 1);
  EXPECT_EQ(executor.Count(), 0);
}

// The stamp tells whether a list is as it was: it moves with every change of the list and never
// with a call that changes nothing, and no two executors share one (copies and moves included).
TEST_F(TalentLifeCycleTest, ExecutorStampMovesWithTheListOnly) {
  auto action = std::make_shared<RecordingAction>();
  auto a = RecordingData(action, TriggerTiming::Passive);
  auto b = RecordingData(action, TriggerTiming::Passive);
  struct Step {
    const char* name;
    std::function<void()> run;
    bool changes;
  };
  // The order matters, since each step works on the list the one before left: a, then a and b,
  // then b alone after the removal. The final clear thus has an entry to drop.
  const std::vector<Step> steps = {
      {"add", [&] { executor.Add(a); }, true},
      {"add again", [&] { executor.Add(a); }, false},
      {"add none", [&] { executor.Add(nullptr); }, false},
      {"remove absent", [&] { executor.Remove(b); }, false},
      {"add other", [&] { executor.Add(b); }, true},
      {"remove", [&] { executor.Remove(a); }, true},
      {"run", [&] { executor.Action(ActivateTiming::Passive, owner.get(), nullptr, nullptr); }, false},
      {"contains", [&] { (void)executor.Contains(b.get()); }, false},
      {"clear", [&] { executor.Clear(false); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const uint64_t before = executor.Stamp();
    step.run();
    EXPECT_EQ(executor.Stamp() != before, step.changes);
  }

  executor.Add(a);
  const uint64_t held = executor.Stamp();
  TalentExecutor copy = executor;
  // Equal contents do not mean equal stamps: an answer remembered for one executor must not pass
  // as valid for its copy.
  EXPECT_NE(copy.Stamp(), held);
  EXPECT_TRUE(copy.Contains(a.get()));
  TalentExecutor moved = std::move(executor);
  EXPECT_TRUE(moved.Contains(a.get()));
  EXPECT_NE(moved.Stamp(), held);
  // The emptied source no longer shows the stamp of its old list.
  EXPECT_NE(executor.Stamp(), held);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(executor.Count(), 0);     // NOLINT(bugprone-use-after-move)
  copy = moved;
  EXPECT_NE(copy.Stamp(), moved.Stamp());

  // A one-off executor works as any other, and its list survives a move out of it.
  TalentExecutor oneOff{TalentExecutor::OneOff{}};
  EXPECT_TRUE(oneOff.Add(b));
  // The lent list moves together with the duty to give it back, so destroying the source leaves
  // the entry in place.
  TalentExecutor kept = std::move(oneOff);
  EXPECT_TRUE(kept.Contains(b.get()));
  EXPECT_EQ(oneOff.Count(), 0);  // NOLINT(bugprone-use-after-move)
  EXPECT_TRUE(oneOff.Add(a));    // NOLINT(bugprone-use-after-move)
  // The target gives its own lent list, holding b, back to the pool before it takes over the one
  // holding a.
  kept = std::move(oneOff);
  EXPECT_TRUE(kept.Contains(a.get()));
  EXPECT_FALSE(kept.Contains(b.get()));
}

// A run visits only the entries of its timing, and data of its own behaviour at every timing, in
// list order; entries taken out or added keep their timing beside them.
TEST_F(TalentLifeCycleTest, ExecutorRunsTheEntriesOfTheTimingInListOrder) {
  std::vector<std::string> log;
  // Makes an action that acts at the given timing and appends its name to the log. Only the
  // pointer to the name is kept, so pass string literals.
  const auto logging = [&log](const char* name, ActivateTiming timing) {
    return std::make_shared<talents_test::CallbackAction>(
        [&log, name](BattleObject*, BattleObject*, TalentOption*) { log.push_back(name); }, timing);
  };
  auto passiveA = RecordingData(logging("passive a", ActivateTiming::Passive), TriggerTiming::Passive);
  auto beforeCalc = RecordingData(logging("before calc", ActivateTiming::BeforeCalcForAttacker), TriggerTiming::Attack);
  auto passiveB = RecordingData(logging("passive b", ActivateTiming::Passive), TriggerTiming::Passive);
  std::vector<ActivateTiming> heard;
  // This data has no timing of its own to be filtered by: it is called at each timing run, and
  // notes which one it was.
  auto own = std::make_shared<TalentCallbackStandIn>(
      [&heard, &log](ActivateTiming timing, BattleObject*, BattleObject*, TalentOption*) {
        heard.push_back(timing);
        log.push_back("own");
      });
  for (const auto& data : std::vector<std::shared_ptr<TalentData>>{passiveA, beforeCalc, own, passiveB}) executor.Add(data);

  executor.Action(ActivateTiming::Passive, owner.get(), nullptr, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"passive a", "own", "passive b"}));
  log.clear();
  executor.Action(ActivateTiming::BeforeCalcForAttacker, owner.get(), guest.get(), nullptr);
  // No other entry acts at AttackEnd, so this run adds only the second "own" to the log.
  executor.Action(ActivateTiming::AttackEnd, owner.get(), nullptr, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"before calc", "own", "own"}));
  EXPECT_EQ(heard, (std::vector<ActivateTiming>{ActivateTiming::Passive, ActivateTiming::BeforeCalcForAttacker,
                                                ActivateTiming::AttackEnd}));

  // Taken out and added again: each entry keeps its own timing.
  executor.Remove(passiveA);
  executor.Remove(own);
  // Adding puts it at the end: the list is now before calc, passive b, passive a, which is why
  // passive b comes first below.
  executor.Add(passiveA);
  log.clear();
  executor.Action(ActivateTiming::Passive, owner.get(), nullptr, nullptr);
  executor.Action(ActivateTiming::BeforeCalcForAttacker, owner.get(), guest.get(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"passive b", "passive a", "before calc"}));

  // A copy (an instant run hands its executor back) runs the same entries.
  TalentExecutor copy = executor;
  log.clear();
  copy.Action(ActivateTiming::Passive, owner.get(), nullptr, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"passive b", "passive a"}));

  // The last entry of a timing taken out: a run of it finds none; added again, it runs.
  executor.Remove(beforeCalc);
  log.clear();
  executor.Action(ActivateTiming::BeforeCalcForAttacker, owner.get(), guest.get(), nullptr);
  EXPECT_TRUE(log.empty());
  executor.Add(beforeCalc);
  executor.Action(ActivateTiming::BeforeCalcForAttacker, owner.get(), guest.get(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"before calc"}));
  executor.Clear();
  log.clear();
  executor.Action(ActivateTiming::Passive, owner.get(), nullptr, nullptr);
  executor.Action(ActivateTiming::BeforeCalcForAttacker, owner.get(), guest.get(), nullptr);
  EXPECT_TRUE(log.empty());
  executor.Add(own);
  executor.Action(ActivateTiming::Lost, owner.get(), nullptr, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"own"}));
}

TEST_F(TalentLifeCycleTest, StandAloneTalentsClonesAndReassignedData) {
  auto created = Talent::Create(1128, TriggerTiming::Summon, {4, 5});
  EXPECT_TRUE(created->IsValid());
  EXPECT_EQ(created->GetParam(0), 4);
  EXPECT_EQ(created->GetTalentData()->GetTalentAction()->GetRangeType(), RangeType::Owner);
  EXPECT_EQ(created->GetTalentData()->GetTriggerTiming(), TriggerTiming::Summon);

  cAbilityTalent row;
  row.talentId = 1128;
  row.timing = static_cast<int>(TriggerTiming::Attack);
  row.param = {{{100}}};
  row.maxParam = {{{200}}};
  Talent talent(row, 3, 0.5f);
  // Halfway between the row's param and its maximum: 100 + (200 - 100) * 0.5 = 150.
  EXPECT_EQ(talent.GetParam(0), 150);
  auto clone = talent.Clone();
  // The clone has data of its own, with the same computed param.
  EXPECT_NE(clone->GetTalentData(), talent.GetTalentData());
  EXPECT_EQ(clone->GetParam(0), 150);
  EXPECT_EQ(clone->GetTalentData()->GetTalentAction()->GetBuffTiming(), BuffParamData::BuffTiming::Extra);

  const std::vector<cAbilityTalent::Param> given{{{7}}};
  // Given params replace the computed ones, so 7 takes the place of 150. A timing of None keeps
  // the row's own, here Attack.
  talent.CreateTalentDataAssign(&given, TriggerTiming::None, eSimultaneousPattern::Separation, 2);
  EXPECT_EQ(talent.GetParam(0), 7);
  EXPECT_EQ(talent.GetTalentData()->GetTriggerTiming(), TriggerTiming::Attack);
  EXPECT_EQ(talent.GetTalentData()->GetTalentAction()->GetMainPhaseFunctionSimultaneousPattern(),
            eSimultaneousPattern::Separation);
  // Without given params the value comes from the row again, back to 150, and this time the timing
  // is overridden.
  talent.CreateTalentDataAssign(nullptr, TriggerTiming::Dead, eSimultaneousPattern::Single, 0);
  EXPECT_EQ(talent.GetParam(0), 150);
  EXPECT_EQ(talent.GetTalentData()->GetTriggerTiming(), TriggerTiming::Dead);
  // Offers follow the rebuilt data's timing, not the one the talent was made with.
  EXPECT_TRUE(talent.AnswersTiming(TriggerTiming::Dead));
  EXPECT_FALSE(talent.AnswersTiming(TriggerTiming::Attack));
  EXPECT_FALSE(talent.RegistExeTalentData(executor, TriggerTiming::Attack, owner.get(), nullptr, nullptr));
  EXPECT_EQ(executor.Count(), 0);
}

TEST_F(TalentLifeCycleTest, ADroppedTalentListsMemoryServesTheNextListWhoseTalentsAreItsOwn) {
  cAbilityTalent row;
  row.talentId = 1128;
  row.timing = static_cast<int>(TriggerTiming::Summon);
  row.range = static_cast<int>(RangeType::Owner);
  row.AddParam({4});
  auto rows = std::make_shared<std::vector<cAbilityTalent>>(2, row);
  (*rows)[1].param = {{{9}}};
  const std::shared_ptr<const std::vector<cAbilityTalent>> shared = rows;

  auto first = Talent::CreateTalentListThenSetCheckSameBody(shared, owner.get(), nullptr, 0.f);
  ASSERT_EQ(first.size(), 2u);
  // Only the addresses are kept, to compare them later; the talents behind them are gone after the
  // clear. As a set, so that the order in which blocks are reused does not matter.
  const std::set<const void*> blocks{first[0].get(), first[1].get()};
  // A mark in the old data: if the reused memory kept any of its state, the count read at the end
  // would be 5 and not 0.
  first[0]->GetTalentData()->ActivateCount = 5;
  first.clear();

  const auto next = Talent::CreateTalentListThenSetCheckSameBody(shared, owner.get(), nullptr, 0.f);
  ASSERT_EQ(next.size(), 2u);
  EXPECT_EQ((std::set<const void*>{next[0].get(), next[1].get()}), blocks);
  EXPECT_EQ(next[0]->GetParam(0), 4);
  EXPECT_EQ(next[1]->GetParam(0), 9);
  EXPECT_EQ(next[0]->GetTalentData()->ActivateCount, 0);
  // The group links are the new list's, not the dropped one's.
  for (const auto& talent : next) {
    // Both rows share the id 1128, so each talent's group is the whole new list, itself included.
    EXPECT_EQ(talent->GetTalentData()->GetTalentAction()->GetSameTypeTalent(1128), next);
  }
}

TEST_F(TalentLifeCycleTest, DataPathChecksTimingRangeAndBothConditionLists) {
  cAbilityTalent row;
  row.talentId = 1;
  row.timing = static_cast<int>(TriggerTiming::Organize);
  row.range = static_cast<int>(RangeType::FriendAll);
  row.AddParam({10});
  // Only the trigger list holds a row here, and below only the activation list does. Each fails
  // the check by itself, so neither list may be skipped.
  row.triggerData = {Row(K::IsBattleCharacterEnable, {1}, {"!"})};
  Talent failing(row);
  EXPECT_FALSE(failing.IsSpecificTimingTalent(TriggerTiming::Organize, RangeType::FriendAll, nullptr, nullptr));
  row.triggerData.clear();
  row.activeData = {Row(K::Rarity, {3})};
  Talent talent(row);
  EXPECT_FALSE(talent.IsSpecificTimingTalent(TriggerTiming::Organize, RangeType::FriendAll, nullptr, nullptr));
  EXPECT_FALSE(talent.IsSpecificTimingTalent(TriggerTiming::Status, RangeType::FriendAll, nullptr, nullptr));
  // With both lists empty nothing but timing and range is left to decide, and the two checks that
  // follow vary the range alone.
  row.activeData.clear();
  Talent open(row);
  EXPECT_TRUE(open.IsSpecificTimingTalent(TriggerTiming::Organize, RangeType::FriendAll, nullptr, nullptr));
  EXPECT_FALSE(open.IsSpecificTimingTalent(TriggerTiming::Organize, RangeType::Owner, nullptr, nullptr));

  const auto buff = open.CreateBuffParam(TriggerTiming::Organize, RangeType::FriendAll, nullptr, nullptr);
  ASSERT_TRUE(buff.has_value());
  // The buff type is the row's talent id and the param is the row's first value.
  EXPECT_EQ(buff->buffType, 1);
  EXPECT_EQ(buff->params.Param, 10);
  EXPECT_EQ(buff->params.Timing, BuffParamData::BuffTiming::Normal);
  EXPECT_EQ(buff->params.FlyText, 1);
  EXPECT_EQ(buff->terminal, 0);
  EXPECT_FALSE(open.CreateBuffParam(TriggerTiming::Status, RangeType::FriendAll, nullptr, nullptr).has_value());
  // Same timing, range and param as the row that gave a buff; only the id differs, and it yields
  // no value.
  row.talentId = 1001;
  Talent named(row);
  EXPECT_FALSE(named.CreateBuffParam(TriggerTiming::Organize, RangeType::FriendAll, nullptr, nullptr).has_value());
}

}  // namespace

// The state hash takes every talent's counters in through these: an activation of the same talent
// by another owner, or the same owner's next one, must fold in a term of its own.
TEST_F(TalentLifeCycleTest, EachCountedActivationFoldsInItsOwnerAndItsCounts) {
  // The indexes must differ, since the expectation below is that two owners' activations add
  // different terms.
  owner->AppIndex = 1;
  guest->AppIndex = 2;
  // Activates new data once and returns it with the term the sum grew by. The subtraction is
  // unsigned, so it stays right even if the sum wraps around. The data is returned so that the
  // same one can be activated again.
  const auto activate = [](BattleObject* by) {
    auto data = RecordingData(std::make_shared<RecordingAction>(), TriggerTiming::Passive);
    const uint64_t before = TalentData::CountedActivations().sum;
    // Running it at its own timing keeps the action from being turned away before it counts.
    EXPECT_TRUE(data->Action(data->ActsAt(), by, nullptr, nullptr));
    return std::pair{data, TalentData::CountedActivations().sum - before};
  };
  const auto [ownerData, byOwner] = activate(owner.get());
  const auto [guestData, byGuest] = activate(guest.get());
  // Both are the first activation of new data, so the counts are equal and the owner makes the
  // difference.
  EXPECT_NE(byOwner, byGuest);
  const uint64_t before = TalentData::CountedActivations().sum;
  // The owner and the data are the same as in the first activation; only the count has moved on.
  EXPECT_TRUE(ownerData->Action(ownerData->ActsAt(), owner.get(), nullptr, nullptr));
  EXPECT_NE(TalentData::CountedActivations().sum - before, byOwner) << "the second activation counts 2";
}
