/*
 * Drives a skill through charging, activation and stopping by counting single updates, and checks
 * its times, status and talents after each stretch. Rows are built in code and over-charge rows
 * are put in the shared skill table before the skill is made, because the skill finds them through
 * the data base. Tests of times mostly run without an owner, while tests of finish talents and
 * executors set up a battle object first. The offer tests call LoadExeTalent repeatedly on one
 * activated skill, changing one thing between the calls, to check that a later offer does not rest
 * on outdated findings.
 */
#include "battle/talents/skills/Skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/skills/SkillsTestSupport.h"
#include "battle/units/standins/TalentStandIns.h"

namespace {

using skills_test::SkillRow;
using skills_test::SkillsTest;
using skills_test::TalentRow;
using skills_test::Trigger;
using TT = TalentDefine::TriggerTiming;
using CT = eTalentCondType;

// Counts the owner's instant talents raised at a trigger timing.
struct RaisedCounter {
  // The callback holds this counter's address, so the counter must stay where it was built while
  // the owner can still raise talents. A copy would keep its own count, which no callback raises.
  // Calls at the timing with another activate timing than Instant are not counted.
  explicit RaisedCounter(BattleObject& owner, TT timing) {
    owner.AddTalentStandIn(timing, [this](TalentDefine::ActivateTiming at, BattleObject*, BattleObject*, TalentOption*) {
      if (at == TalentDefine::ActivateTiming::Instant) ++count;
    });
  }
  int count = 0;
};

// Adds to the shared fixture what these tests repeat: making a skill without player data, running
// a number of updates, and preparing an owner with an active skill.
class SkillTest : public SkillsTest {
 protected:
  std::shared_ptr<Skill> Make(const cSkillData& row) { return std::make_shared<Skill>(row, nullptr); }
  // Cool times and durations in the rows are counted in these updates, so n can be compared
  // directly with the row values.
  void Updates(Skill& skill, int n) {
    for (int i = 0; i < n; ++i) skill.ActUpdate();
  }
  // An owner and its activated skill, holding one plain talent.
  struct Activated {
    // Keeps the owner alive, as Setup is handed a plain pointer to it. It is declared before the
    // skill, so the skill is destroyed first.
    engine::Ref<battle_test::TestBattleObject> owner;
    std::shared_ptr<Skill> skill;
  };
  Activated ActivatedWithOneTalent() {
    // A cool time of 0 lets the skill be used right after Setup. The duration of 10 does not run
    // out, as the tests using this helper call no updates.
    auto row = SkillRow(1, 0, 10);
    row.talentList = {TalentRow(1)};
    Activated made{battle_test::MakeObject(), Make(row)};
    made.skill->Setup(made.owner.get());
    made.skill->Activate();
    return made;
  }
};

// After 89 of 90 updates the charge stands at 89 / 90, or 98.9 percent, and the integer rate cuts
// that to 98 instead of rounding up. So 100 is not shown before the skill is usable.
// ChangeRemainTimeByPercent(100) leaves the whole cool time to wait.
TEST_F(SkillTest, ACoolTimeOf90IsUsableOnThe90thUpdateAfterSetup) {
  auto skill = Make(SkillRow(1, 90, 300));
  skill->Setup(nullptr);
  skill->ChangeRemainTimeByPercent(100);
  Updates(*skill, 89);
  EXPECT_FALSE(skill->IsAvailable());
  EXPECT_EQ(skill->GetStatus(), Skill::Status::Charge);
  EXPECT_EQ(skill->GetChargeRateToInt(), 98);
  skill->ActUpdate();
  EXPECT_TRUE(skill->IsAvailable());
  EXPECT_EQ(skill->GetStatus(), Skill::Status::Usable);
  EXPECT_EQ(skill->GetChargeRateToInt(), 100);
}

// The percentage is the part of the cool time still to wait: 50 of 90 leaves 45 updates and 0
// leaves none. Values outside 0 to 100 are ignored, not clamped: -1 clamped to 0 would make the
// skill usable at once, yet the full 90 updates are expected.
TEST_F(SkillTest, TheFirstWaitRateShortensOnlyTheFirstChargeAndOnlyWithin0To100) {
  struct Case {
    int percent;
    int updatesToUsable;
  };
  for (const Case c : {Case{50, 45}, Case{150, 90}, Case{-1, 90}, Case{100, 90}, Case{0, 0}}) {
    SCOPED_TRACE(c.percent);
    auto skill = Make(SkillRow(1, 90, 300));
    skill->Setup(nullptr);
    skill->ChangeRemainTimeByPercent(c.percent);
    int updates = 0;
    // The longest expected wait is 90 updates, so the limit of 200 turns a skill that never
    // becomes usable into a failed expectation instead of an endless loop.
    while (!skill->IsAvailable() && updates < 200) {
      skill->ActUpdate();
      ++updates;
    }
    EXPECT_EQ(updates, c.updatesToUsable);
    // The next charge is full again.
    skill->Activate();
    EXPECT_FLOAT_EQ(skill->GetWaitTime(), 90.f);
  }
}

// The finish check comes one update after the duration is used up: the skill is still active after
// update 300, and update 301 both ends it and raises the finish talents, once.
TEST_F(SkillTest, ADurationOf300EndsOnThe301stUpdateWithTheFinishTalents) {
  auto owner = battle_test::MakeObject();
  RaisedCounter finish(*owner, TT::SkillFinish);
  auto skill = Make(SkillRow(1, 0, 300));
  skill->Setup(owner.get());
  skill->Activate();
  EXPECT_EQ(skill->GetStatus(), Skill::Status::Using);
  Updates(*skill, 300);
  EXPECT_TRUE(skill->IsActivated());
  EXPECT_EQ(finish.count, 0);
  skill->ActUpdate();
  EXPECT_FALSE(skill->IsActivated());
  EXPECT_EQ(finish.count, 1);
}

// A duration of 0 means no time limit, so 5000 updates leave the skill active. Stops by movement,
// loss or status ailment end it without raising the SkillFinish timing, which is why the counter
// must still be 0 after every path tried here.
TEST_F(SkillTest, APermanentSkillEndsOnlyByItsOwnerAndThenWithoutFinishTalents) {
  auto owner = battle_test::MakeObject();
  RaisedCounter finish(*owner, TT::SkillFinish);
  auto skill = Make(SkillRow(1, 0, 0));
  skill->Setup(owner.get());
  skill->Activate();
  EXPECT_TRUE(skill->IsPermanent());
  Updates(*skill, 5000);
  EXPECT_TRUE(skill->IsActivated());
  for (const char* cause : {Skill::MoveCause, Skill::LostCause, Skill::StatusAilmentCause}) {
    skill->Activate();
    skill->Stop(cause);
    EXPECT_FALSE(skill->IsActivated()) << cause;
  }
  // A stop of an idle skill and a re-setup of an active one run nothing either.
  skill->Stop(Skill::NormalCause);
  skill->Activate();
  // Setup on an active skill ends the activation as well, so a skill can be set up again without a
  // stop before it.
  skill->Setup(owner.get());
  EXPECT_FALSE(skill->IsActivated());
  EXPECT_EQ(finish.count, 0);
}

// The two charges run one after the other. The first 30 updates fill the normal charge and leave
// the over-charge at its start, so the next 100 bring it to 100 / 200, or 50 percent. In between
// the skill is already available, though its status still reads Charge: Usable comes with the full
// over-charge. Code that asks whether the skill can be used must therefore call IsAvailable and
// not compare the status.
TEST_F(SkillTest, TheOverChargeKeepsChargingAfterTheNormalChargeAndPicksTheActivation) {
  tables.skills->table.push_back(SkillRow(2, 200, 50));
  auto owner = battle_test::MakeObject();
  RaisedCounter finish(*owner, TT::SkillFinish);
  RaisedCounter overFinish(*owner, TT::OverChargeSkillFinish);
  auto skill = Make(SkillRow(1, 30, 20, 2));
  skill->Setup(owner.get());
  ASSERT_TRUE(skill->IsExistOverChargeSkill());
  Updates(*skill, 30);
  EXPECT_TRUE(skill->IsAvailable());
  EXPECT_TRUE(skill->IsOverCharging());
  EXPECT_TRUE(skill->IsAbleOverCharge());
  EXPECT_EQ(skill->GetStatus(), Skill::Status::Charge);
  Updates(*skill, 100);
  EXPECT_EQ(skill->GetOverChargeRateToInt(), 50);
  // Used before the over-charge is full: a normal activation that restarts the over-charge too.
  skill->Activate();
  EXPECT_TRUE(skill->IsSkillActivated());
  EXPECT_EQ(skill->GetActivatedDurationTime(), 20);
  EXPECT_FLOAT_EQ(skill->OverChargeWaitTime(), 200.f);
  // The normal activation lasts 20 updates and ends on the 21st. It raises the normal finish
  // alone, so the over-charge counter stays at 0.
  Updates(*skill, 21);
  EXPECT_EQ(finish.count, 1);
  EXPECT_EQ(overFinish.count, 0);
  // Waiting for the full over-charge uses the over-charge row's duration and both finishes.
  Updates(*skill, 230);
  // The 230 updates are enough for both charges from their start: 30 for the normal one and then
  // 200 for the over-charge.
  EXPECT_TRUE(skill->IsOverChargeAvailable());
  EXPECT_EQ(skill->GetStatus(), Skill::Status::Usable);
  skill->Activate();
  EXPECT_TRUE(skill->IsOverChargeActivated());
  EXPECT_EQ(skill->GetActivatedDurationTime(), 50);
  // The over-charge row's 50 updates plus the one that ends the skill. This end raises both finish
  // timings, so the normal counter goes from 1 to 2 and the over-charge counter from 0 to 1.
  Updates(*skill, 51);
  EXPECT_FALSE(skill->IsActivated());
  EXPECT_EQ(finish.count, 2);
  EXPECT_EQ(overFinish.count, 1);
}

// Shortening is spent on the normal wait first. With 30 left, a cut of 100 takes those 30 and
// carries the other 70 over to the over-charge, which falls from 200 to 130.
TEST_F(SkillTest, ShorteningPastTheWaitTakesTheRestOffTheOverCharge) {
  tables.skills->table.push_back(SkillRow(2, 200, 50));
  auto skill = Make(SkillRow(1, 100, 20, 2));
  skill->Setup(nullptr);
  Updates(*skill, 70);
  ASSERT_FLOAT_EQ(skill->GetWaitTime(), 30.f);
  skill->ShortenWaitTime(100, false);
  EXPECT_FLOAT_EQ(skill->GetWaitTime(), 0.f);
  EXPECT_FLOAT_EQ(skill->OverChargeWaitTime(), 130.f);
  EXPECT_EQ(skill->ShortenedWaitTime(), 100);
  // The shortened total never exceeds the cool time.
  skill->ShortenWaitTime(50, false);
  // The normal wait is already 0, so the whole 50 comes off the over-charge, from 130 to 80. The
  // recorded total would reach 150 but is held at the cool time of 100.
  EXPECT_FLOAT_EQ(skill->OverChargeWaitTime(), 80.f);
  EXPECT_EQ(skill->ShortenedWaitTime(), 100);
  // An active skill may be skipped; a full last charge is never shortened.
  skill->Activate();
  skill->ShortenWaitTime(10, true);
  // The activation put the wait back to 100, and the call with true leaves it there because the
  // skill is active. Without the skip it would read 90.
  EXPECT_FLOAT_EQ(skill->GetWaitTime(), 100.f);
  skill->Stop(Skill::MoveCause);
  // Both waits are set to 0 by hand to reach the fully charged state without running 300 updates.
  // The total then reads 0 and not 10: a cut that finds nothing to shorten is not recorded.
  skill->SetRemainTime(0.f);
  skill->SetOverChargeRemainTime(0.f);
  skill->ShortenWaitTime(10, false);
  EXPECT_EQ(skill->ShortenedWaitTime(), 0);
}

// Times are interpolated by (level - 1) / (maximum - 1), kept within 0 to 1. Recipe 5 has maximum
// level 5, so level 3 gives 2 / 4 = 0.5: the cool time is 450 and the duration 100 + 0.5 * 900 =
// 550. Level 0 counts as level 1, and levels past the maximum, such as 11 of 10 or 40 of 5, give
// the values of the maximum.
TEST_F(SkillTest, LevelsSpreadTimesBetweenTheRowValuesAndStopAtTheMaximumLevel) {
  tables.AddRecipe(7, 1, 9);
  tables.AddRecipe(5, 1, 4);
  // The maximum is one above the highest level the recipe names: sets 1 to 9 give 10, and 1 to 4
  // give 5. An id without a recipe, like 8, gives 1.
  ASSERT_EQ(SkillDataBase::Instance()->GetMaxLevel(7), 10);
  ASSERT_EQ(SkillDataBase::Instance()->GetMaxLevel(5), 5);
  EXPECT_EQ(SkillDataBase::Instance()->GetMaxLevel(8), 1);
  struct Case {
    int recipe;
    int level;
    int coolTime;
    int durationTime;
  };
  // Cool time falls from 900 to 0 over the levels, duration rises from 100 to 1000.
  for (const Case c : {Case{7, 1, 900, 100}, Case{7, 0, 900, 100}, Case{5, 3, 450, 550}, Case{7, 10, 0, 1000},
                       Case{7, 11, 0, 1000}, Case{5, 40, 0, 1000}}) {
    SCOPED_TRACE(testing::Message() << "recipe " << c.recipe << " level " << c.level);
    auto skill = Make(SkillRow(1, 900, 0, 100, 1000, 0, c.recipe));
    skill->EmulateSkill(c.level);
    EXPECT_EQ(skill->GetCoolTime(), c.coolTime);
    EXPECT_EQ(skill->GetDurationTime(), c.durationTime);
    EXPECT_GE(skill->ParamRate(), 0.f);
    EXPECT_LE(skill->ParamRate(), 1.f);
  }
  // Without a recipe every level is the maximum.
  auto plain = Make(SkillRow(2, 900, 0, 100, 1000));
  // The maximum level is 1 here, so level 1 already takes the far end of the range: a cool time of
  // 0 and not 900.
  plain->EmulateSkill(1);
  EXPECT_EQ(plain->GetCoolTime(), 0);
}

// The number in a skill condition picks the timing and replaces the row's own. For number 3 the
// condition's type matters too: SkillTalent gives SkillFinish and OverChargeSkillTalent gives
// OverChargeSkillFinish. A GiveTalent condition is passed over, even when it comes first. With no
// skill condition the row's own timing 2 decides: it becomes Manual when the row has no triggers
// and Attack when it has some.
TEST_F(SkillTest, TalentRowsTakeTheTimingTheirSkillConditionsName) {
  struct Case {
    std::vector<cAbilityTrigger> triggers;
    int ownTiming;
    TT expected;
  };
  const Case cases[] = {
      {{Trigger(CT::SkillTalent, 1)}, 1, TT::PlayAttack},
      {{Trigger(CT::OverChargeSkillTalent, 1)}, 1, TT::PlayAttack},
      {{Trigger(CT::SkillTalent, 2)}, 1, TT::Attack},
      {{Trigger(CT::SkillTalent, 3)}, 1, TT::SkillFinish},
      {{Trigger(CT::SkillTalent, 4)}, 1, TT::FirstLaunchAttack},
      {{Trigger(CT::OverChargeSkillTalent, 5)}, 1, TT::LaunchAttack},
      {{}, 2, TT::Manual},
      {{Trigger(CT::GiveTalent, 3), Trigger(CT::OverChargeSkillTalent, 3)}, 2, TT::OverChargeSkillFinish},
      {{Trigger(CT::GiveTalent, 3)}, 2, TT::Attack},
  };
  for (const Case& c : cases) {
    auto row = SkillRow(1, 10, 10);
    row.talentList.push_back(TalentRow(1, c.triggers, c.ownTiming));
    auto skill = Make(row);
    ASSERT_EQ(skill->Talents().size(), 1u);
    // The timing is settled while the skill is being made: neither Setup nor Activate runs before
    // this check.
    EXPECT_EQ(skill->Talents()[0]->Row().timing, static_cast<int>(c.expected));
  }
}

// The normal and the over-charge set are handled separately, so each has its own first row of
// talent 1124, with SkillStart in one and OverChargeSkillStart in the other. Later rows of that id
// get None but stay in the list, so the indexes still match the master rows.
TEST_F(SkillTest, OnlyTheFirstRandomPickRowOfASetTriggersAtTheStart) {
  auto over = SkillRow(2, 10, 10);
  over.talentList = {TalentRow(1124), TalentRow(1124)};
  // Must come before Make: the over-charge talents are checked right after construction, so the
  // row has to be in the table by then.
  tables.skills->table.push_back(over);
  auto row = SkillRow(1, 10, 10, 2);
  row.talentList = {TalentRow(1), TalentRow(1124), TalentRow(1124), TalentRow(1124)};
  auto skill = Make(row);
  ASSERT_EQ(skill->Talents().size(), 4u);
  EXPECT_EQ(skill->Talents()[1]->Row().timing, static_cast<int>(TT::SkillStart));
  EXPECT_EQ(skill->Talents()[2]->Row().timing, static_cast<int>(TT::None));
  EXPECT_EQ(skill->Talents()[3]->Row().timing, static_cast<int>(TT::None));
  ASSERT_EQ(skill->OverChargeTalents().size(), 2u);
  EXPECT_EQ(skill->OverChargeTalents()[0]->Row().timing, static_cast<int>(TT::OverChargeSkillStart));
  EXPECT_EQ(skill->OverChargeTalents()[1]->Row().timing, static_cast<int>(TT::None));
}

// An offer puts talents into the executor while the skill is active, and only those of the set the
// activation chose. Every stop must take them out again, whatever its cause, or their effects
// would outlast the skill.
TEST_F(SkillTest, ItsTalentsJoinTheOwnerOnlyWhileActiveAndLeaveAtEveryStop) {
  auto over = SkillRow(2, 1, 10);
  over.talentList = {TalentRow(2)};
  tables.skills->table.push_back(over);
  auto row = SkillRow(1, 0, 10, 2);
  row.talentList = {TalentRow(1)};
  auto owner = battle_test::MakeObject();
  auto skill = Make(row);
  skill->Setup(owner.get());
  TalentExecutor& executor = owner->MainTalentExecutor();
  EXPECT_FALSE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  skill->Activate();
  ASSERT_TRUE(skill->IsSkillActivated());
  EXPECT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  EXPECT_TRUE(executor.Contains(skill->Talents()[0]->GetTalentData().get()));
  EXPECT_FALSE(executor.Contains(skill->OverChargeTalents()[0]->GetTalentData().get()));
  skill->Stop(Skill::StatusAilmentCause);
  EXPECT_EQ(executor.Count(), 0);
  // The over-charge activation offers the over-charge set instead.
  skill->ActUpdate();
  skill->Activate();
  ASSERT_TRUE(skill->IsOverChargeActivated());
  EXPECT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  EXPECT_TRUE(executor.Contains(skill->OverChargeTalents()[0]->GetTalentData().get()));
  EXPECT_FALSE(executor.Contains(skill->Talents()[0]->GetTalentData().get()));
  skill->Stop(Skill::NormalCause);
  EXPECT_EQ(executor.Count(), 0);
}

// Offering a set that the executor already holds must not add it again: the answer is true, the
// count stays 1 and the stamp does not move. When the owner is indomitable and the talent does not
// ignore that, the same offer answers false and also takes the held talent out.
TEST_F(SkillTest, AnOfferOfATakenUpSetAnswersAndKeepsItUnlessTheIndomitableOwnerTurnsItAway) {
  struct Case {
    bool indomitable;
    bool ignoreAbility;
    bool answers;
    bool kept;
  };
  for (const Case c : {Case{false, false, true, true}, Case{true, false, false, false}, Case{true, true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.indomitable << c.ignoreAbility);
    auto [owner, skill] = ActivatedWithOneTalent();
    TalentExecutor& executor = owner->MainTalentExecutor();
    ASSERT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
    const TalentData* data = skill->Talents()[0]->GetTalentData().get();
    ASSERT_TRUE(executor.Contains(data));
    const uint64_t stamp = executor.Stamp();
    // Both flags change after the set was taken up, so the next offer has to look at them afresh
    // and cannot rely on the first one's result.
    skill->Talents()[0]->TriggerCondition()->SetIsIgnoreAbility(c.ignoreAbility);
    owner->IsIndomitable = c.indomitable;
    EXPECT_EQ(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr), c.answers);
    EXPECT_EQ(executor.Contains(data), c.kept);
    EXPECT_EQ(executor.Count(), c.kept ? 1 : 0);
    if (c.kept) {
      EXPECT_EQ(executor.Stamp(), stamp);
    }
  }
}

// In the cases that expect false, the owner or the timing no longer fits. In the others, the set
// is found again, put back after its removal, or put into an executor that has not seen it.
TEST_F(SkillTest, AnOfferAfterASettledOneFollowsWhatChangedSince) {
  // Two offers take the set up and find it unchanged; then one change, and an offer that must
  // answer as a walk of the set would.
  enum class Change { None, LeftTheExecutor, OtherExecutor, OtherTiming, OwnerIndomitable, IgnoreDropped };
  struct Case {
    Change change;
    bool answers;
    bool kept;
  };
  for (const Case c : {Case{Change::None, true, true}, Case{Change::LeftTheExecutor, true, true},
                       Case{Change::OtherExecutor, true, true}, Case{Change::OtherTiming, false, false},
                       Case{Change::OwnerIndomitable, false, false}, Case{Change::IgnoreDropped, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.change));
    auto [owner, skill] = ActivatedWithOneTalent();
    const std::shared_ptr<Talent>& talent = skill->Talents()[0];
    // Settled while the owner is indomitable and the talent ignores that.
    const bool settledIndomitable = c.change == Change::IgnoreDropped;
    talent->TriggerCondition()->SetIsIgnoreAbility(settledIndomitable);
    owner->IsIndomitable = settledIndomitable;
    TalentExecutor& executor = owner->MainTalentExecutor();
    ASSERT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
    ASSERT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
    const std::shared_ptr<TalentData> data = talent->GetTalentData();
    TalentExecutor other;
    TalentExecutor* offered = &executor;
    TT timing = TT::Passive;
    switch (c.change) {
      case Change::None: break;
      case Change::LeftTheExecutor: executor.Remove(data); break;
      case Change::OtherExecutor: offered = &other; break;
      case Change::OtherTiming:
        // The first executor still holds the talent from the Passive offers, so Contains would be
        // true there whatever this offer did. A fresh one shows this offer's effect alone.
        offered = &other;
        timing = TT::EarlyPassive;
        break;
      case Change::OwnerIndomitable: owner->IsIndomitable = true; break;
      case Change::IgnoreDropped: talent->TriggerCondition()->SetIsIgnoreAbility(false); break;
    }
    EXPECT_EQ(skill->LoadExeTalent(*offered, timing, owner.get(), nullptr, nullptr), c.answers);
    EXPECT_EQ(offered->Contains(data.get()), c.kept);
  }
}

// EmulateSkill builds new talent objects while the skill stays active. The executor knows the
// former data, so an offer that trusted its earlier finding would answer true without taking up
// the new talent.
TEST_F(SkillTest, AnOfferAfterTheTalentsAreMadeAgainTakesUpTheNewOnes) {
  // Made again at the same timing revision: what the last offers found was of the old set.
  auto [owner, skill] = ActivatedWithOneTalent();
  TalentExecutor& executor = owner->MainTalentExecutor();
  ASSERT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  ASSERT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  skill->EmulateSkill(1);
  ASSERT_TRUE(skill->IsActivated());
  const TalentData* made = skill->Talents()[0]->GetTalentData().get();
  ASSERT_FALSE(executor.Contains(made));
  EXPECT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  EXPECT_TRUE(executor.Contains(made));
}

TEST_F(SkillTest, AnOfferAfterATalentsDataIsMadeAgainAnswersItsNewTiming) {
  // The offers read the set's timings and settled; the data made again at another timing must be
  // taken up by the next offer of that timing, and the old timing no longer answers.
  auto [owner, skill] = ActivatedWithOneTalent();
  TalentExecutor& executor = owner->MainTalentExecutor();
  ASSERT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  ASSERT_TRUE(skill->LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  const std::shared_ptr<Talent>& talent = skill->Talents()[0];
  // This replaces the data inside the same talent object, so the set's list is unchanged and only
  // the timing in the data differs. The data pointer has to be read again afterwards.
  talent->CreateTalentDataAssign(nullptr, TT::EarlyPassive, eSimultaneousPattern::Single, 0);
  TalentExecutor other;
  EXPECT_TRUE(skill->LoadExeTalent(other, TT::EarlyPassive, owner.get(), nullptr, nullptr));
  EXPECT_TRUE(other.Contains(talent->GetTalentData().get()));
  TalentExecutor third;
  EXPECT_FALSE(skill->LoadExeTalent(third, TT::Passive, owner.get(), nullptr, nullptr));
  EXPECT_EQ(third.Count(), 0);
}

// ExecuteTemp works on the skill's own temporary executor, so neither the owner's main executor
// nor the activation state changes. Of the two rows, talent 1 is taken up and talent 1124 is left
// out, which gives the count of 1.
TEST_F(SkillTest, ThePreviewTakesUpOnlyTheParameterBuffsOfTheNextActivation) {
  auto row = SkillRow(1, 0, 10);
  row.talentList = {TalentRow(1), TalentRow(1124)};
  auto owner = battle_test::MakeObject();
  auto skill = Make(row);
  skill->Setup(owner.get());
  skill->ExecuteTemp();
  EXPECT_TRUE(skill->TempTalentExecutor().Contains(skill->Talents()[0]->GetTalentData().get()));
  EXPECT_EQ(skill->TempTalentExecutor().Count(), 1);
  EXPECT_EQ(owner->MainTalentExecutor().Count(), 0);
  EXPECT_FALSE(skill->IsActivated());
  skill->StopTemp();
  EXPECT_EQ(skill->TempTalentExecutor().Count(), 0);
}

// The clone is charged through all 90 updates while the original gets none. If they shared a
// counter, the original would be available too.
TEST_F(SkillTest, AClonesCountersAreItsOwn) {
  auto skill = Make(SkillRow(1, 90, 10));
  skill->Setup(nullptr);
  auto copy = skill->Clone();
  copy->Setup(nullptr);
  for (int i = 0; i < 90; ++i) copy->ActUpdate();
  EXPECT_TRUE(copy->IsAvailable());
  EXPECT_FALSE(skill->IsAvailable());
}

// Times are stored in frames and shown in seconds at the fixture's 30 frames per second: 90
// becomes 3 and 300 becomes 10. In the comparison, the old cool time of 60 would show as 2, so the
// cool time and the first time, which follows it here, are wrapped in the marker. The duration is
// equal in both rows and stays plain.
TEST_F(SkillTest, TextsShowTimesInSecondsAndMarkChangedValues) {
  auto row = SkillRow(1, 90, 300);
  row.text = "CT[cool_time] for [duration]s, first [first_time]";
  auto skill = Make(row);
  EXPECT_EQ(skill->GetText(0), "CT3 for 10s, first 3");
  auto before = SkillRow(1, 60, 300);
  before.text = row.text;
  auto old = Make(before);
  EXPECT_EQ(skill->GetDiffText(*old, "<{0}>", 0), "CT<3> for 10s, first <3>");
}

}  // namespace
