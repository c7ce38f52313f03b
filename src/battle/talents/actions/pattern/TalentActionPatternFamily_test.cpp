/*
 * Builds attack-shaping and missile actions by number, executes them on character units, and
 * checks what they leave on the unit, in its attack data, in the TalentOption or in the main phase
 * events. Make creates an action and Run executes it, on the fixture's owner unless a test hands
 * in another unit. Chance-based cases use rates of 0 and 100 or a seed found by SeedFor, and draws
 * are counted by saving and restoring the GameRandom state. Managers reached through Instance()
 * outlive a single test, so TearDown empties them.
 */
#include "battle/talents/actions/pattern/TalentActionPatternFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/units/GameDataFactory.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/enemyacts/SpActionDatabase.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/testing/World.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;
using talents_test::Params;

// Each inner list is one parameter, so {{3}, {50}} means p0 = 3 and p1 = 50. The number of inner
// lists matters, because several actions treat a missing trailing parameter differently from a
// given one.
std::shared_ptr<TalentAction> Make(int type, const std::vector<std::vector<int>>& params,
                                   TriggerTiming trigger = TriggerTiming::Passive, RangeType range = RangeType::Owner) {
  auto action = std::shared_ptr<TalentAction>(TalentDefine::GetTalentAction(type));
  action->Setup(type, Params(params), nullptr, trigger, BuffParamData::BuffTiming::Normal, range,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

// A character whose follow-up count and reflect rate a test can read and set.
class PatternCharacter : public chara_test::TestCharacter {
 public:
  static const char* ClassName() { return "PatternCharacter"; }
  int AdditionalAttackCount() const { return m_additionalAttackCount; }
  void SetAdditiveReflectRate(int rate) { m_additiveReflectRate = rate; }
};

// An empty behaviour, needed only because a routine has to be started on a component.
class PatternRoutineHost : public engine::Behaviour {};

class TalentPatternActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(chars.loaded);
    // A fixed seed makes the draws of every test repeatable; tests that need a certain sequence
    // seed again themselves.
    GameRandom::Init(5);
    owner = BattleObject::CreateBase<PatternCharacter>(chars.Data(), "");
    owner->ClearParamBuff();
    owner->UpdateParamBuff();
    // Later tests dereference the attack data unchecked, so a missing one has to stop the test
    // here.
    ASSERT_NE(owner->AttackData(), nullptr);
  }
  void TearDown() override {
    EnemyManager::Instance()->Clear();
    MissileManager::Instance()->Clear();
    GameSystem::Instance()->ClearMainPhaseEvent();
  }
  // A null by means the fixture's owner, so Run cannot execute an action without an owner; tests
  // of that case call Execute directly.
  bool Run(TalentAction& action, TalentOption* option = nullptr, BattleObject* by = nullptr) {
    return action.Execute(by != nullptr ? by : owner.get(), nullptr, option, nullptr);
  }
  // A seed whose first draws in 0..99 fall below (true) or not below (false) the rate as listed.
  static int SeedFor(const std::vector<bool>& below, int rate) {
    // Every candidate starts from a fresh Init, so draws used up by a rejected seed do not matter.
    // On return the stream is already past the tested draws, and the caller must call Init with
    // the seed again. If no seed fits the result is -1, which callers have to check.
    for (int seed = 1; seed < 100000; ++seed) {
      GameRandom::Init(seed);
      bool fits = true;
      for (bool b : below) fits = fits && ((GameRandom::Range(0, 100) < rate) == b);
      if (fits) return seed;
    }
    return -1;
  }

  // Members are destroyed in reverse order: the owner is released first, while the character data
  // and the world still exist.
  engine::testing::World world;
  chara_test::CharacterWorld chars;
  engine::Ref<PatternCharacter> owner;
};

TEST_F(TalentPatternActionTest, TriggersMapToTheirActivateTimings) {
  struct Case {
    int type;
    TriggerTiming trigger;
    ActivateTiming expected;
  };
  // Attack family actions are tried with triggers inside the family and, for 1018 and 1020, with
  // one outside it that must give None. 1058 does not override GetActivateTiming, so its row
  // checks the mapping inherited from TalentAction.
  const Case cases[] = {
      {1018, TriggerTiming::Attack, ActivateTiming::AttackStart},
      {1018, TriggerTiming::Critical, ActivateTiming::AttackStart},
      {1018, TriggerTiming::Block, ActivateTiming::None},
      {1019, TriggerTiming::Passive, ActivateTiming::AttackMotionStart},
      {1020, TriggerTiming::BackAttack, ActivateTiming::AttackMotionStart},
      {1020, TriggerTiming::Summon, ActivateTiming::None},
      {1021, TriggerTiming::Attack, ActivateTiming::AttackStart},
      {1022, TriggerTiming::Attack, ActivateTiming::AttackEnd},
      {1104, TriggerTiming::Passive, ActivateTiming::AttackStart},
      {1102, TriggerTiming::Critical, ActivateTiming::AttackMotionStart},
      {1088, TriggerTiming::Summon, ActivateTiming::Instant},
      {1088, TriggerTiming::EarlyPassive, ActivateTiming::Instant},
      {1088, TriggerTiming::Attack, ActivateTiming::None},
      {1120, TriggerTiming::BattleStart, ActivateTiming::Instant},
      {1120, TriggerTiming::Passive, ActivateTiming::None},
      {1058, TriggerTiming::Passive, ActivateTiming::Instant},
      {1114, TriggerTiming::Block, ActivateTiming::LandingMissileForBlocker},
      {1114, TriggerTiming::Attack, ActivateTiming::None},
  };
  for (const Case& c : cases) {
    // Two parameters are given throughout because that is the largest ParamRequiredCount among
    // these actions.
    EXPECT_EQ(Make(c.type, {{1}, {1}}, c.trigger)->ActivateTiming(), c.expected)
        << c.type << " " << static_cast<int>(c.trigger);
  }
  // A missile reflection raised passively is a block talent.
  EXPECT_EQ(Make(1114, {{1}, {1}}, TriggerTiming::Passive)->TriggerTiming(), TriggerTiming::Block);
  EXPECT_TRUE(Make(1088, {{1}, {1}})->IsPlayAttack());
}

TEST_F(TalentPatternActionTest, AdditionalAttackCountsTheSuccessesBeforeTheFirstMiss) {
  // p0 = 3 at 100 %: three successes, four attacks in all, and exactly three draws.
  auto state = GameRandom::GetState();
  Run(*Make(1020, {{3}, {100}}));
  // The count includes the normal attack: 3 successes + 1 = 4.
  EXPECT_EQ(owner->AdditionalAttackCount(), 4);
  // There is no third parameter here, so the lock-on stays off; the next run passes 1 as p2 and
  // expects it on.
  EXPECT_FALSE(owner->IsLockOnBlocker());
  EXPECT_EQ(owner->ExtraMotionId(), 0);

  // success, success, failure: three attacks.
  auto two = BattleObject::CreateBase<PatternCharacter>(chars.Data(), "");
  // With a rate of 50 the wanted draws are below 50, below 50, then 50 or more, which gives 2
  // successes + 1 = 3 attacks.
  const int seed = SeedFor({true, true, false}, 50);
  ASSERT_GT(seed, 0);
  // SeedFor has consumed the draws it tested, so the stream must be rewound before the action
  // runs.
  GameRandom::Init(seed);
  Run(*Make(1020, {{3}, {50}, {1}}), nullptr, two.get());
  EXPECT_EQ(two->AdditionalAttackCount(), 3);
  EXPECT_TRUE(two->IsLockOnBlocker());

  // The first draw fails, or no follow-up is allowed: nothing changes.
  auto none = BattleObject::CreateBase<PatternCharacter>(chars.Data(), "");
  Run(*Make(1020, {{3}, {0}}), nullptr, none.get());
  Run(*Make(1020, {{0}, {100}}), nullptr, none.get());
  // Without a success the count stays 0 rather than becoming 1; the normal attack is added in only
  // when at least one follow-up succeeds.
  EXPECT_EQ(none->AdditionalAttackCount(), 0);
  // A successful run sets the extra motion to 0, as checked on the owner above, so a value other
  // than 0 shows that this unit was left alone.
  EXPECT_NE(none->ExtraMotionId(), 0);
  // Without an owner nothing runs and nothing is drawn.
  state = GameRandom::GetState();
  Make(1020, {{3}, {100}})->Execute(nullptr, nullptr, nullptr, nullptr);
  // This draw follows the ownerless execution. Restoring the saved state and drawing again gives
  // the same number if the execution drew nothing.
  const int expected = GameRandom::Range(0, 100);
  GameRandom::SetState(state);
  EXPECT_EQ(GameRandom::Range(0, 100), expected);
}

TEST_F(TalentPatternActionTest, AdditionalAttackDrawsNoMoreThanItsMaximum) {
  const auto state = GameRandom::GetState();
  Run(*Make(1020, {{3}, {100}}));
  const int afterRun = GameRandom::Range(0, 100);
  GameRandom::SetState(state);
  // Replays the three draws that p0 = 3 permits. The next number must then match the one drawn
  // after the action; a fourth draw inside the action would shift the stream by one.
  for (int i = 0; i < 3; ++i) GameRandom::Range(0, 100);
  EXPECT_EQ(GameRandom::Range(0, 100), afterRun);
}

TEST_F(TalentPatternActionTest, MultiShotTakesAllTargetsOrALargerNumber) {
  struct Case {
    int before;
    std::vector<std::vector<int>> params;
    int expected;
  };
  const Case cases[] = {
      {3, {{-1}}, AttackData::TargetAll},  // all targets always win
      {3, {{2}}, 3},                       // a smaller number is ignored
      {2, {{5}}, 5},
      {2, {{5}, {0}}, 2},  // the chance failed
      {2, {{5}, {100}}, 5},
  };
  for (const Case& c : cases) {
    // A new unit for every case keeps the target number and motion of one case out of the next.
    auto unit = BattleObject::CreateBase<PatternCharacter>(chars.Data(), "");
    ASSERT_NE(unit->AttackData(), nullptr);
    unit->AttackData()->SetMultiShotNum(c.before);
    Run(*Make(1019, c.params), nullptr, unit.get());
    EXPECT_EQ(unit->AttackData()->MultiShotNum(), c.expected) << c.before << " " << c.params[0][0];
  }
  // -1 wins even over a larger number set before.
  owner->AttackData()->SetMultiShotNum(9);
  // A plain maximum of 9 and -1 would keep 9, so this run shows that -1 is handled apart from the
  // comparison.
  Run(*Make(1019, {{-1}}));
  EXPECT_EQ(owner->AttackData()->MultiShotNum(), AttackData::TargetAll);
  // With a third parameter the attack takes that extra motion.
  Run(*Make(1019, {{2}, {100}, {9}}));
  EXPECT_EQ(owner->ExtraMotionId(), 9);
  // A missing owner does not count as a failure: Execute still returns true.
  EXPECT_TRUE(Make(1019, {{2}})->Execute(nullptr, nullptr, nullptr, nullptr));
}

TEST_F(TalentPatternActionTest, RapidFireAndLockOnAddToTheAttacksOption) {
  TalentOption option;
  // Values stored with Set beforehand do not show up in the lists read below: ShotCount gives {3,
  // 2}, without the 1.
  option.Set(VT::ShotCount, 1);
  option.Set(VT::Result, 0);
  Run(*Make(1018, {{3}, {5}}), &option);
  Run(*Make(1018, {{2}, {8}}), &option);
  // Both lists grow together, so equal positions belong to the same talent: 3 shots at interval 5,
  // then 2 shots at interval 8.
  EXPECT_EQ(option.GetListData(VT::ShotCount), (std::vector<int>{3, 2}));
  EXPECT_EQ(option.GetListData(VT::ShotInterval), (std::vector<int>{5, 8}));
  Run(*Make(1104, {}), &option);
  EXPECT_EQ(option.GetResult(VT::Result), 1);
  // Without an option there is nothing to add to.
  EXPECT_TRUE(Run(*Make(1018, {{3}, {5}})));
}

TEST_F(TalentPatternActionTest, PenetrationMotionAndPlayedAttacksActOnCharactersOnly) {
  Run(*Make(1021, {{120}, {1}}));
  EXPECT_EQ(owner->AttackData()->PenetrationRange(), 120);
  EXPECT_TRUE(owner->AttackData()->IsPenetrationAllTarget());
  // The same attack data is used again without p1, so the flag set by the run before must be
  // overwritten with false and not merely left unset.
  Run(*Make(1021, {{80}}));
  EXPECT_FALSE(owner->AttackData()->IsPenetrationAllTarget());

  Run(*Make(1102, {{8}}));
  EXPECT_EQ(owner->ExtraMotionId(), 8);

  // Played only: targets cleared, the attack is a show; with p2 = 1 it is a real attack.
  Run(*Make(1088, {{8}, {1}}, TriggerTiming::Summon));
  EXPECT_TRUE(owner->IsCallAttack());
  EXPECT_TRUE(owner->IsPlayAttack());
  EXPECT_TRUE(owner->IsOnceSkill());
  // A second unit is needed because the owner already carries the played-only flags from the run
  // above.
  auto real = BattleObject::CreateBase<PatternCharacter>(chars.Data(), "");
  Run(*Make(1088, {{9}, {0}, {1}}, TriggerTiming::Summon), nullptr, real.get());
  EXPECT_TRUE(real->IsCallAttack());
  EXPECT_FALSE(real->IsPlayAttack());
  EXPECT_FALSE(real->IsOnceSkill());
  EXPECT_EQ(real->ExtraMotionId(), 9);

  // A plain battle object is no character: its attack data stays as it was.
  auto plain = battle_test::MakeObject(eBattleObjectType::Player);
  for (int type : {1021, 1102, 1088, 1022}) {
    // The attack actions still report true for a unit that is no character; they skip their work
    // instead of failing.
    EXPECT_TRUE(Make(type, {{50}, {1}})->Execute(plain.get(), nullptr, nullptr, nullptr)) << type;
  }
}

TEST_F(TalentPatternActionTest, EngagementAttackMakesItsSpecialAttackOnce) {
  auto attacks = std::make_shared<cSpecialAttackDataTable>();
  cSpecialAttackData row;
  row.id = 41;
  attacks->table = {row};
  // Only the special attack table is filled, with the single id 41, so 41 can be found and 42
  // cannot.
  SpecialActionDatabase::Instance()->SetTables(nullptr, nullptr, nullptr, nullptr, attacks);
  auto action = Make(1022, {{41}}, TriggerTiming::Attack);
  auto& engagement = static_cast<TalentActionEngagementAttack&>(*action);
  Run(*action);
  ASSERT_NE(engagement.specialAttack, nullptr);
  const SpecialAttack* first = engagement.specialAttack.get();
  Run(*action);
  // The same address after a second run shows that the object was kept and not built anew.
  EXPECT_EQ(engagement.specialAttack.get(), first);
  // An unknown id makes none and attacks nothing.
  auto unknown = Make(1022, {{42}}, TriggerTiming::Attack);
  Run(*unknown);
  EXPECT_EQ(static_cast<TalentActionEngagementAttack&>(*unknown).specialAttack, nullptr);
  // The database is shared by the whole process, so the test table is taken out again for the
  // tests that follow.
  SpecialActionDatabase::Instance()->SetTables(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(TalentPatternActionTest, MissileReflectionNeedsAMissileAndItsChance) {
  struct Case {
    int missileAttack;
    int disableReflect;
    int chance;
    int additive;
    bool reflected;
  };
  // In the last row the talent's own chance is 0 and the owner's additive rate is 100; reflection
  // there shows that the rate counts even without a chance from the talent.
  const Case cases[] = {
      {1, 0, 100, 0, true},  {0, 0, 100, 0, false},  // no missile attack
      {1, 1, 100, 0, false},                         // reflection disabled
      {1, 0, 0, 0, false},   {1, 0, 0, 100, true},   // the owner's additive rate counts
  };
  for (const Case& c : cases) {
    // The owner is shared by all rows, so its rate is set anew each time, while the option is
    // created fresh.
    owner->SetAdditiveReflectRate(c.additive);
    TalentOption option;
    option.Set(VT::MissileAttack, c.missileAttack);
    option.Set(VT::DisableReflect, c.disableReflect);
    // No effect record of 300062 exists here: it reflects without an effect.
    Run(*Make(1114, {{c.chance}, {7}}, TriggerTiming::Block), &option);
    // The presence of the AwakeReflect key is the signal for a reflection; its value is p1, here
    // 7.
    EXPECT_EQ(option.ContainsData(VT::AwakeReflect), c.reflected) << c.missileAttack << c.disableReflect << c.chance;
    if (c.reflected) {
      EXPECT_EQ(option.GetData(VT::AwakeReflect), 7);
    }
  }
  EXPECT_EQ(Make(1114, {{1}, {1}})->ExtraEffectIndex(), TalentActionMissileReflection::DefaultEffectId);
  EXPECT_EQ(Make(1114, {{1}, {1}, {300070}})->ExtraEffectIndex(), 300070);
}

TEST_F(TalentPatternActionTest, DrawMissileRegistersItsRoutineAndEndsWithoutItsEnemies) {
  // The size check below expects exactly one event, so the list has to start empty.
  GameSystem::Instance()->ClearMainPhaseEvent();
  auto action = Make(1058, {{5}, {6}});
  Run(*action);
  EXPECT_EQ(GameSystem::Instance()->GetMainPhaseEvent().size(), 1u);
  // No enemy has entry id 5 or 6: the routine ends at once and draws nothing.
  auto runner = engine::GameObject::Create("runner")->AddComponent<PatternRoutineHost>();
  // ExecuteFunction is a member routine, so the action must stay alive while it runs; the local
  // shared_ptr sees to that.
  auto handle = runner->StartRoutine(action->ExecuteFunction(nullptr));
  world.Step(1);
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
