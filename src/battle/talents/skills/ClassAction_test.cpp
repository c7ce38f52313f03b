/*
 * Checks how a class action fills up from its unit's statistics, runs, ends and offers its
 * talents. The tests raise the counters in the unit's statistics by hand and then call ActUpdate,
 * which makes the action read them and lower its wait. Setup has to come first, since it ties the
 * action to an owner and sets the counter's starting total.
 */
#include "battle/talents/skills/ClassAction.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/skills/SkillsTestSupport.h"
#include "battle/units/players/PlayersTestSupport.h"

namespace {

using TT = TalentDefine::TriggerTiming;
using CT = eTalentCondType;

// The id matters to the statistics test, which looks up the unit's record under 9. Talents are
// left empty for the tests to add.
cClassActionData Row(int type, int addPoint, int maxPoint, int durationTime) {
  cClassActionData row;
  row.id = 9;
  row.pointUpActionType = type;
  row.addPoint = addPoint;
  row.maxPoint = maxPoint;
  row.durationTime = durationTime;
  return row;
}

class ClassActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    unit = players_test::PlayersWorld::Unit();
  }
  // The action's counter reads this same object through the unit pointer it was given, so a change
  // here shows at the next update.
  CharacterStatistics& Stats() { return *unit->Statistics(); }

  players_test::PlayersWorld world;
  std::shared_ptr<PlayerData> unit;
};

TEST_F(ClassActionTest, PresenceEarnsAPointPerFull30TicksAndFillsAfter300) {
  ClassAction action(Row(3, 1, 10, 60), unit.get());
  action.Setup(nullptr);
  EXPECT_EQ(action.GetCoolTime(), 10);
  int ticks = 0;
  // The time is raised before the update, so each update already sees its own tick.
  const auto tick = [&] {
    Stats().IncrementExistenceTime();
    action.ActUpdate();
    ++ticks;
  };
  // After 29 ticks 29 / 30 is still 0 and the wait stays at 10. The next tick completes the first
  // unit, and ten points of 30 ticks each make 300.
  for (int i = 0; i < 29; ++i) tick();
  EXPECT_FLOAT_EQ(action.GetWaitTime(), 10.f);
  tick();
  EXPECT_FLOAT_EQ(action.GetWaitTime(), 9.f);
  while (!action.IsAvailable() && ticks < 1000) tick();
  EXPECT_EQ(ticks, 300);
}

TEST_F(ClassActionTest, AttacksWhileActiveDoNotCountTowardsTheNextCharge) {
  ClassAction action(Row(1, 10, 100, 5), unit.get());
  action.Setup(nullptr);
  // Nine attacks at 10 points earn 90 of the 100 needed, and the tenth fills the charge.
  for (int i = 0; i < 9; ++i) {
    Stats().IncrementAttackCount();
    action.ActUpdate();
  }
  EXPECT_FALSE(action.IsAvailable());
  Stats().IncrementAttackCount();
  action.ActUpdate();
  ASSERT_TRUE(action.IsAvailable());
  action.Activate();
  EXPECT_FLOAT_EQ(action.GetWaitTime(), 100.f);
  // Six updates outlast the duration of 5, with 18 attacks made meanwhile. When the skill stops,
  // the counter starts again from the present total, so these 180 points are not credited and only
  // the next attack brings the wait to 90.
  for (int i = 0; i < 6; ++i) {
    for (int k = 0; k < 3; ++k) Stats().IncrementAttackCount();
    action.ActUpdate();
  }
  ASSERT_FALSE(action.IsActivated());
  action.ActUpdate();
  EXPECT_FLOAT_EQ(action.GetWaitTime(), 100.f);
  Stats().IncrementAttackCount();
  action.ActUpdate();
  EXPECT_FLOAT_EQ(action.GetWaitTime(), 90.f);
}

TEST_F(ClassActionTest, DefeatsCountAndUnknownKindsNeverEarnButCanBeShortened) {
  ClassAction defeats(Row(2, 5, 10, 5), unit.get());
  defeats.Setup(nullptr);
  Stats().IncrementDestroyCount();
  Stats().IncrementDestroyCount();
  defeats.ActUpdate();
  EXPECT_TRUE(defeats.IsAvailable());

  // Kind 7 matches no counter, so its count is -1 and CountDown returns 0 each time.
  // ShortenWaitTime lowers the wait without the counter and can still fill the charge.
  ClassAction unknown(Row(7, 5, 10, 5), unit.get());
  unknown.Setup(nullptr);
  EXPECT_EQ(unknown.Counter().GetTypeCount(), -1);
  for (int i = 0; i < 100; ++i) {
    Stats().IncrementAttackCount();
    Stats().IncrementExistenceTime();
    unknown.ActUpdate();
  }
  EXPECT_FLOAT_EQ(unknown.GetWaitTime(), 10.f);
  unknown.ShortenWaitTime(10, false);
  EXPECT_TRUE(unknown.IsAvailable());

  // Without unit data nothing is counted.
  ClassAction orphan(Row(1, 5, 10, 5), nullptr);
  orphan.Setup(nullptr);
  orphan.ActUpdate();
  EXPECT_FLOAT_EQ(orphan.GetWaitTime(), 10.f);
}

TEST_F(ClassActionTest, AZeroDurationStaysActiveAndTheEndRaisesClassActionFinish) {
  auto owner = battle_test::MakeObject();
  int finishes = 0;
  owner->AddTalentStandIn(TT::ClassActionFinish,
                          [&finishes](TalentDefine::ActivateTiming at, BattleObject*, BattleObject*, TalentOption*) {
                            if (at == TalentDefine::ActivateTiming::Instant) ++finishes;
                          });
  ClassAction permanent(Row(1, 1, 0, 0), unit.get());
  permanent.Setup(owner.get());
  permanent.Activate();
  // A duration of 0 sets no end, so even 3000 updates leave it active. Both actions share the
  // owner, and the single finish counted below is that of the timed one.
  for (int i = 0; i < 3000; ++i) permanent.ActUpdate();
  EXPECT_TRUE(permanent.IsActivated());
  ClassAction timed(Row(1, 1, 0, 2), unit.get());
  timed.Setup(owner.get());
  timed.Activate();
  for (int i = 0; i < 3; ++i) timed.ActUpdate();
  EXPECT_FALSE(timed.IsActivated());
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(timed.FinishTriggerTiming(), TT::ClassActionFinish);
}

TEST_F(ClassActionTest, AnOfferAfterTheTalentsAreMadeAgainTakesUpTheNewOnes) {
  // An offer answered from what the last one found must not outlive the set it was found of.
  auto row = Row(1, 1, 0, 5);
  row.talentList = {skills_test::TalentRow(1, {}, 2)};
  auto owner = battle_test::MakeObject();
  ClassAction action(row, unit.get());
  action.Setup(owner.get());
  action.Activate();
  TalentExecutor& executor = owner->MainTalentExecutor();
  ASSERT_TRUE(action.LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  // The repeated offer has the same arguments, so it can be answered from what the first one
  // found.
  ASSERT_TRUE(action.LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  action.EmulateSkill(1);
  ASSERT_TRUE(action.IsActivated());
  const TalentData* made = action.Talents()[0]->GetTalentData().get();
  // EmulateSkill has made the talents again, and the executor does not hold the new data yet. This
  // check is what makes the Contains below prove that the third offer took it up.
  ASSERT_FALSE(executor.Contains(made));
  EXPECT_TRUE(action.LoadExeTalent(executor, TT::Passive, owner.get(), nullptr, nullptr));
  EXPECT_TRUE(executor.Contains(made));
}

TEST_F(ClassActionTest, TalentsKeepBaseParametersAndTakeClassActionTimings) {
  auto row = Row(1, 1, 10, 5);
  cAbilityTalent talent = skills_test::TalentRow(1, {skills_test::Trigger(CT::ClassActionTalent, 1)});
  // The upper value of 80 gives the parameter somewhere to rise to, so reading 20 below shows that
  // the base value was kept.
  talent.maxParam.push_back(cAbilityTalent::Param{{80}});
  // Condition value 1 stands for the start and 3 for the finish, and the last row has no condition
  // and becomes Manual.
  row.talentList = {talent, skills_test::TalentRow(1, {skills_test::Trigger(CT::ClassActionTalent, 3)}),
                    skills_test::TalentRow(1, {}, 2)};
  ClassAction action(row, unit.get());
  ASSERT_EQ(action.Talents().size(), 3u);
  EXPECT_EQ(action.Talents()[0]->Row().timing, static_cast<int>(TT::ClassActionStart));
  EXPECT_EQ(action.Talents()[1]->Row().timing, static_cast<int>(TT::ClassActionFinish));
  EXPECT_EQ(action.Talents()[2]->Row().timing, static_cast<int>(TT::Manual));
  EXPECT_EQ(action.Talents()[0]->GetParam(0), 20);
  EXPECT_FALSE(action.IsExistOverChargeSkill());
  // Each talent counts into the class-action record of the unit.
  const auto record = unit->Statistics()->GetOrCreateAbilityStatistics(eAbilitySlotType::ClassAction, 9, 0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetTalentStatistics().size(), 3u);
}

}  // namespace
