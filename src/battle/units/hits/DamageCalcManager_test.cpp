/*
 * Checks how queued hits are resolved, by building DamageCalculater records, adding them to
 * DamageCalcManager and calling Action in place of the battle tick. The outcome is read from the
 * units' life, the timings at which talents ran, the texts shown and the state of the random
 * generator. GameRandom is shared, so the fixture seeds it with a fixed number and the tests about
 * rolls seed it again. The manager is a singleton too, and the fixture clears it after a test so
 * that no pending record reaches the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/random/GameRandom.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/HitTestSupport.h"
#include "masterdata/battle/cDamageCalcTypeExpand.h"

namespace {

using hit_test::HitUnit;
using hit_test::MakeUnit;
using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using ValueType = TalentOption::ValueType;

class HitResolutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.loaded);
    GameRandom::Init(1234);
  }
  void TearDown() override { DamageCalcManager::Instance()->Clear(); }
  // The roll the next record will draw.
  static int NextRoll() {
    // Draws a roll and then puts the generator's state back, so the hit resolved next draws the
    // same number. This holds as long as nothing else draws in between.
    const auto state = GameRandom::GetState();
    const int roll = GameRandom::Range(0, 100);
    GameRandom::SetState(state);
    return roll;
  }
  static std::shared_ptr<DamageCalculater> Hit(HitUnit& attacker, HitUnit& blocker) {
    return std::make_shared<DamageCalculater>(&attacker, &blocker, nullptr, true);
  }
  // A real talent of the trigger that acts at one activate timing.
  static std::shared_ptr<Talent> Acting(TriggerTiming trigger, ActivateTiming timing,
                                        talents_test::CallbackAction::Callback callback) {
    auto action = std::make_shared<talents_test::CallbackAction>(std::move(callback), timing);
    return talents_test::RecordingTalent(talents_test::RecordingData(action, trigger));
  }
  static cAbilityData AbilityRow(int id) {
    cAbilityData row;
    row.id = id;
    return row;
  }
  hit_test::HitWorld h;
};

TEST_F(HitResolutionTest, HitTypeTextsAndChecks) {
  using T = eDamageCalcType;
  EXPECT_EQ(cDamageCalcTypeExpand::GetHitTypeText(T::Physical), "物理");
  EXPECT_EQ(cDamageCalcTypeExpand::GetHitTypeText(T::Magic), "魔法");
  EXPECT_EQ(cDamageCalcTypeExpand::GetHitTypeText(T::Ignore), "貫通");
  EXPECT_EQ(cDamageCalcTypeExpand::GetHitTypeText(T::Heal), "回復");
  // A combined filter and a number without a name of its own both give an empty text.
  EXPECT_EQ(cDamageCalcTypeExpand::GetHitTypeText(T::PhysicalOrMagic), "");
  EXPECT_EQ(cDamageCalcTypeExpand::GetHitTypeText(static_cast<T>(9)), "");
  struct Case {
    T filter;
    T type;
    bool match;
  };
  // The filter is the first argument: None lets Heal through, PhysicalOrMagic takes Magic but not
  // Ignore, and a single type such as Magic refuses Physical.
  for (const Case c :
       {Case{T::None, T::Heal, true}, Case{T::PhysicalOrMagic, T::Magic, true}, Case{T::PhysicalOrMagic, T::Ignore, false},
        Case{T::Magic, T::Physical, false}, Case{T::Heal, T::Heal, true}}) {
    EXPECT_EQ(cDamageCalcTypeExpand::Check(c.filter, c.type), c.match);
  }
}

TEST_F(HitResolutionTest, WaitZeroAppendedDuringTheWalkResolvesTheSameTick) {
  auto attacker = MakeUnit(eBattleObjectType::Player);
  auto first = MakeUnit(eBattleObjectType::Enemy, 100, "first");
  auto second = MakeUnit(eBattleObjectType::Enemy, 100, "second");
  attacker->SetStats(10, 0, 0);
  std::shared_ptr<DamageCalculater> appended;
  attacker->AddTalentStandIn(TriggerTiming::Attack,
                             [&](ActivateTiming t, BattleObject*, BattleObject* guest, TalentOption*) {
                               // The check on the guest stops the chain: the appended hit runs
                               // this talent too, but with second as guest, so it adds nothing
                               // more.
                               if (t != ActivateTiming::PreCalcForAttacker || guest != first.get()) return;
                               appended = std::make_shared<DamageCalculater>(attacker.get(), second.get(), nullptr, true);
                               // This grows the queue while Action is walking it, which may move
                               // its storage. The walk goes by index, reads the size again at each
                               // step and holds its own pointer to the running record, so it
                               // reaches the new one in the same call.
                               DamageCalcManager::Instance()->Add(appended);
                             });
  DamageCalcManager::Instance()->Add(Hit(*attacker, *first));
  // A null record is dropped by Add and takes no place in the queue.
  DamageCalcManager::Instance()->Add(nullptr);
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(first->Life(), 90);
  EXPECT_EQ(second->Life(), 90);
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), 0);
}

TEST_F(HitResolutionTest, WaitThreeShowsItsEffectAtOnceAndResolvesThreeTicksLater) {
  auto attacker = MakeUnit(eBattleObjectType::Player);
  auto blocker = MakeUnit(eBattleObjectType::Enemy, 100);
  attacker->SetStats(10, 0, 0);
  auto hit = Hit(*attacker, *blocker);
  hit->SetEffect("hit_a", 2);
  // The wait of 3 and the index 70 come with the effect named hit_a, while the second argument of
  // SetEffect becomes the size.
  EXPECT_EQ(hit->WaitTime(), 3);
  EXPECT_EQ(hit->EffectIndex(), 70);
  hit->SetEffect(999, 5);  // unknown: nothing changes
  EXPECT_EQ(hit->EffectIndex(), 70);
  EXPECT_EQ(hit->EffectSize(), 2);
  auto particles = engine::GameObject::Create("Particles")->AddComponent<ParticleResourceLoader>();
  DamageCalcManager::Instance()->Add(hit);
  // Three calls pass with the record still waiting and the blocker at 100. The fourth call, below,
  // lands the 10 damage and lets the record leave the queue.
  for (int tick = 0; tick < 3; ++tick) {
    DamageCalcManager::Instance()->Action();
    EXPECT_EQ(blocker->Life(), 100) << tick;
    EXPECT_EQ(DamageCalcManager::Instance()->Count(), 1);
  }
  // The effect (a placeholder: no template is loaded) shows at the blocker.
  ASSERT_EQ(particles->GetEffectCanvas()->childCount(), 1);
  EXPECT_EQ(particles->GetEffectCanvas()->GetChild(0)->localPosition(), blocker->GetPosition());
  EXPECT_TRUE(h.w.world.HasLog(engine::LogType::Error, "not found effectId:"));
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(blocker->Life(), 90);
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), 0);
}

// A record uses up one roll even if the result can't matter. Otherwise the sequence of later rolls
// would depend on which hits were certain, and the same seed would give a different battle.
TEST_F(HitResolutionTest, EveryRecordDrawsOnceEvenWhenItCannotMiss) {
  auto attacker = MakeUnit(eBattleObjectType::Player);
  auto blocker = MakeUnit(eBattleObjectType::Enemy, 1000);
  attacker->SetStats(10, 0, 0);
  for (const eDamageCalcType type : {eDamageCalcType::Physical, eDamageCalcType::Heal}) {
    for (const int hitRate : {100, 0}) {
      GameRandom::Init(77);
      GameRandom::Range(0, 100);
      // The reference is the state after a single draw from seed 77. Comparing states instead of
      // rolled numbers also catches a second draw that would leave the outcome unchanged.
      const auto expected = GameRandom::GetState();
      GameRandom::Init(77);
      auto hit = std::make_shared<DamageCalculater>("cause", 10, nullptr, blocker.get(), type, true, hitRate);
      // With hit rate 0 an ignore-avoidance of -1 makes the hit certain again, so none of the four
      // combinations can miss.
      hit->SetIgnoreAvoidance(hitRate == 0 ? -1 : 0);
      DamageCalcManager::Instance()->Add(hit);
      DamageCalcManager::Instance()->Action();
      EXPECT_EQ(GameRandom::GetState(), expected);
    }
  }
}

TEST_F(HitResolutionTest, AHitWhoseBlockerWasDestroyedStillDrawsItsRoll) {
  auto blocker = MakeUnit(eBattleObjectType::Enemy, 100);
  auto hit = std::make_shared<DamageCalculater>("cause", 10, nullptr, blocker.get(), eDamageCalcType::Ignore, true, 100);
  DamageCalcManager::Instance()->Add(hit);
  // The blocker goes away while its hit is pending. The generator is seeded after this, so the
  // comparison below covers just the draw made by Action.
  engine::DestroyImmediate(engine::Ref<engine::GameObject>(blocker->gameObject()));
  GameRandom::Init(5);
  GameRandom::Range(0, 100);
  const auto expected = GameRandom::GetState();
  GameRandom::Init(5);
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(GameRandom::GetState(), expected);
  // A record that has lost its blocker is finished as well and doesn't linger in the queue.
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), 0);
}

TEST_F(HitResolutionTest, ThresholdFromHitRateAndIgnoreAvoidance) {
  struct Case {
    int hitRate;
    int ignoreAvoidance;
    int threshold;
  };
  // The threshold is the hit rate plus the ignore-avoidance value, capped at 100: 40 + 20 gives
  // 60, and 30 + 80 gives 100 instead of 110. A value of -1 stands for a full 100 whatever the hit
  // rate is.
  for (const Case c : {Case{0, -1, 100}, Case{30, 80, 100}, Case{0, 0, 0}, Case{50, 0, 50}, Case{40, 20, 60}}) {
    SCOPED_TRACE(c.hitRate * 1000 + c.ignoreAvoidance);
    for (int seed = 1; seed <= 25; ++seed) {
      GameRandom::Init(seed);
      // A hit lands when its roll is below the threshold, so a threshold of 0 misses on each of
      // the 25 seeds. The roll is read ahead here and drawn again by the hit itself.
      const bool expected = NextRoll() < c.threshold;
      // A fresh blocker per seed means that a life of 90 can come from this one hit alone.
      auto blocker = MakeUnit(eBattleObjectType::Enemy, 100);
      auto hit =
          std::make_shared<DamageCalculater>("cause", 10, nullptr, blocker.get(), eDamageCalcType::Ignore, true, c.hitRate);
      hit->SetIgnoreAvoidance(c.ignoreAvoidance);
      DamageCalcManager::Instance()->Add(hit);
      DamageCalcManager::Instance()->Action();
      EXPECT_EQ(blocker->Life() == 90, expected) << seed;
    }
  }
}

TEST_F(HitResolutionTest, PoisonIsNeverAvoidedButItsCopyCanBe) {
  auto blocker = MakeUnit(eBattleObjectType::Player, 100);
  auto other = MakeUnit(eBattleObjectType::Player, 100);
  // Both units get a talent that adds an avoidance entry to a hit before it is calculated, which
  // is enough to avoid a hit that can be avoided.
  for (auto* unit : {blocker.get(), other.get()}) {
    unit->AddTalentStandIn(TriggerTiming::Block, [](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* o) {
      if (t == ActivateTiming::PreCalcForBlocker) o->AddList(ValueType::Avoidance, 1);
    });
  }
  auto poison = std::make_shared<DamageCalculater>(DamageCalculater::PoisonCauseName, 5, nullptr, blocker.get(),
                                                   eDamageCalcType::Ignore, true, 100);
  EXPECT_FALSE(poison->CanAvoid());
  // The exemption belongs to the record built with the poison cause name and isn't carried over by
  // AddBlocker. The original therefore takes 5 life from its blocker, while the copy is avoided
  // and other stays at 100.
  auto copy = poison->AddBlocker(other.get());
  EXPECT_TRUE(copy->CanAvoid());
  DamageCalcManager::Instance()->Add(poison);
  DamageCalcManager::Instance()->Add(copy);
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(blocker->Life(), 95);
  EXPECT_EQ(other->Life(), 100);
}

TEST_F(HitResolutionTest, BlockTalentsTakePartInEveryHitOnTheBlocker) {
  auto blocker = MakeUnit(eBattleObjectType::Player, 100);
  int calls = 0;
  blocker->AddTalentStandIn(TriggerTiming::Block, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* o) {
    if (t != ActivateTiming::PreCalcForBlocker) return;
    ++calls;
    o->AddList(ValueType::Avoidance, 1);
  });
  // Four separate hits on four ticks show that the talent is asked again for a new hit: it runs
  // four times, and each time the 5 damage is avoided.
  for (int tick = 0; tick < 4; ++tick) {
    DamageCalcManager::Instance()->Add(
        std::make_shared<DamageCalculater>("cause", 5, nullptr, blocker.get(), eDamageCalcType::Ignore, true, 100));
    DamageCalcManager::Instance()->Action();
  }
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(blocker->Life(), 100);
}

TEST_F(HitResolutionTest, AMissRunsOnlyThePreCalculationTimings) {
  auto attacker = MakeUnit(eBattleObjectType::Player);
  auto blocker = MakeUnit(eBattleObjectType::Enemy, 100);
  attacker->SetStats(10, 0, 0);
  // A hit rate of 0 makes the attack miss.
  attacker->SetHitRate(0);
  std::vector<ActivateTiming> timings;
  // Instant is the take-up of the talents, not a timing of the resolution.
  auto note = [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption*) {
    if (t != ActivateTiming::Instant) timings.push_back(t);
  };
  attacker->AddTalentStandIn(TriggerTiming::Attack, note);
  blocker->AddTalentStandIn(TriggerTiming::Block, note);
  DamageCalcManager::Instance()->Add(Hit(*attacker, *blocker));
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(blocker->Life(), 100);
  EXPECT_TRUE(h.NewTexts().empty());
  // Both pre-calculation timings run before the hit is known to have missed, the attacker's first.
  // Talents at these timings must therefore not assume that damage follows.
  EXPECT_EQ(timings, (std::vector<ActivateTiming>{ActivateTiming::PreCalcForAttacker, ActivateTiming::PreCalcForBlocker}));
}

TEST_F(HitResolutionTest, TalentsOfAbilitiesAddedTalentsAndTheAbilityListTakePartInAHit) {
  auto attacker = MakeUnit(eBattleObjectType::Player);
  auto blocker = MakeUnit(eBattleObjectType::Enemy, 1000);
  attacker->SetStats(100, 0, 0);
  std::vector<std::string> seen;
  // Builds a callback that writes its name into seen, so the vector shows the order of the calls.
  // A damageEntry of 0 means that it just records and adds no damage entry.
  auto noting = [&seen](const char* name, int damageEntry = 0) {
    return [&seen, name, damageEntry](BattleObject*, BattleObject*, TalentOption* option) {
      seen.emplace_back(name);
      if (damageEntry != 0) option->AddList(ValueType::Damage, damageEntry);
    };
  };
  const cAbilityData row = AbilityRow(3);
  attacker->AddAbility(&row, eAbilitySlotType::BasePassive, 0);
  attacker->Abilities()[0]->AddTalent(Acting(TriggerTiming::Attack, ActivateTiming::PreCalcForAttacker, noting("ability")));
  attacker->AddAdditionalTalent(Acting(TriggerTiming::Attack, ActivateTiming::BeforeCalcForAttacker, noting("added", 200)));
  auto listed = std::make_shared<Ability>(row, attacker.get());
  listed->AddTalent(Acting(TriggerTiming::Attack, ActivateTiming::AfterDamageForAttacker, noting("listed")));
  blocker->AddAbility(&row, eAbilitySlotType::BasePassive, 0);
  blocker->Abilities()[0]->AddTalent(
      Acting(TriggerTiming::Block, ActivateTiming::PreCalcForBlocker, noting("blocker ability")));
  blocker->AddAdditionalTalent(
      Acting(TriggerTiming::Block, ActivateTiming::BeforeDamageForBlocker, noting("blocker added", 50)));
  // This list is the third source of attacker talents, next to the unit's own abilities and its
  // added talents. The listed ability isn't added to the attacker, so its talent can take part
  // through the record alone.
  const DamageCalculater::AbilityList list{listed};
  DamageCalcManager::Instance()->Add(std::make_shared<DamageCalculater>(attacker.get(), blocker.get(), &list, true));
  DamageCalcManager::Instance()->Action();
  // The order follows the timings and not the order of adding: both pre-calculation steps, then
  // before the calculation, before the damage, and after the damage.
  EXPECT_EQ(seen, (std::vector<std::string>{"ability", "blocker ability", "added", "blocker added", "listed"}));
  // 100 doubled before the calculation, halved before the damage.
  EXPECT_EQ(blocker->Life(), 900);
}

TEST_F(HitResolutionTest, ACriticalRateAndABackAttackTakeTheirTalentsIn) {
  struct Case {
    int critical;
    bool behind;
    int criticalRuns;
    int backRuns;
  };
  // A rate of 0 gives no critical and 150 gives one in each case. Back attacks count 2 because one
  // such talent sits in the attacker's own ability and another in the listed one, whereas the
  // critical talent exists once.
  for (const Case c : {Case{0, false, 0, 0}, Case{150, false, 1, 0}, Case{0, true, 0, 2}, Case{150, true, 1, 2}}) {
    SCOPED_TRACE(c.critical + (c.behind ? 1 : 0));
    auto attacker = MakeUnit(eBattleObjectType::Player);
    auto blocker = MakeUnit(eBattleObjectType::Enemy, 1000);
    attacker->SetStats(10, 0, 0);
    // One side of the blocker is its back.
    attacker->SetPosition({-1.f, 0.f, 0.f}, false);
    // The test doesn't assume which way the blocker faces: it tries x -1 and moves to x 1 if that
    // is the wrong side. The assertion below then confirms the position before talents are
    // counted.
    if (BattleObject::IsBackAttackTarget(attacker.get(), blocker.get()) != c.behind) {
      attacker->SetPosition({1.f, 0.f, 0.f}, false);
    }
    ASSERT_EQ(BattleObject::IsBackAttackTarget(attacker.get(), blocker.get()), c.behind);
    int criticalRuns = 0;
    int backRuns = 0;
    const cAbilityData row = AbilityRow(4);
    attacker->AddAbility(&row, eAbilitySlotType::BasePassive, 0);
    attacker->Abilities()[0]->AddTalent(Acting(TriggerTiming::Critical, ActivateTiming::BeforeCalcForAttacker,
                                               [&](BattleObject*, BattleObject*, TalentOption*) { ++criticalRuns; }));
    attacker->Abilities()[0]->AddTalent(Acting(TriggerTiming::BackAttack, ActivateTiming::BeforeCalcForAttacker,
                                               [&](BattleObject*, BattleObject*, TalentOption*) { ++backRuns; }));
    auto listed = std::make_shared<Ability>(row, attacker.get());
    listed->AddTalent(Acting(TriggerTiming::BackAttack, ActivateTiming::BeforeCalcForAttacker,
                             [&](BattleObject*, BattleObject*, TalentOption*) { ++backRuns; }));
    const DamageCalculater::AbilityList list{listed};
    auto hit = std::make_shared<DamageCalculater>(attacker.get(), blocker.get(), &list, true);
    hit->SetCritical(c.critical);
    DamageCalcManager::Instance()->Add(hit);
    DamageCalcManager::Instance()->Action();
    EXPECT_EQ(criticalRuns, c.criticalRuns);
    EXPECT_EQ(backRuns, c.backRuns);
  }
}

TEST_F(HitResolutionTest, IgnoreAbilityLandsEvenWhenTheRollFails) {
  auto blocker = MakeUnit(eBattleObjectType::Enemy, 100);
  auto hit = std::make_shared<DamageCalculater>("cause", 10, nullptr, blocker.get(), eDamageCalcType::Ignore, true, 0);
  // With hit rate 0 the roll can't succeed, so the loss of 10 life comes from this flag alone.
  hit->SetIgnoreAbility(true);
  DamageCalcManager::Instance()->Add(hit);
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(blocker->Life(), 90);
}

TEST_F(HitResolutionTest, APreCalculationTalentChangesTheHitTypeForTheHitOnly) {
  auto attacker = MakeUnit(eBattleObjectType::Player);
  auto blocker = MakeUnit(eBattleObjectType::Enemy, 1000);
  attacker->SetStats(100, 0, 0);
  blocker->SetStats(0, 80, 0);
  eDamageCalcType seenDuringHit = eDamageCalcType::None;
  attacker->AddTalentStandIn(TriggerTiming::Attack, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* o) {
    // The change has to come at the pre-calculation timing to decide which defence counts. The
    // second callback reads the shared condition value at a later timing, while the hit is still
    // running.
    if (t == ActivateTiming::PreCalcForAttacker) o->AddList(ValueType::HitType, static_cast<int>(eDamageCalcType::Magic));
    if (t == ActivateTiming::BeforeCalcForAttacker) seenDuringHit = InvokingCondition::TempConditionNextHitType();
  });
  auto hit = Hit(*attacker, *blocker);
  DamageCalcManager::Instance()->Add(hit);
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(blocker->Life(), 900);  // magic defence 0, not defence 80
  EXPECT_EQ(seenDuringHit, eDamageCalcType::Magic);
  EXPECT_TRUE(hit->IsHitTypeChanged());
  // The shared value is back to None after the hit, so the changed type doesn't leak into
  // conditions tested later. The record itself still reports that its type was changed.
  EXPECT_EQ(InvokingCondition::TempConditionNextHitType(), eDamageCalcType::None);
}

TEST_F(HitResolutionTest, BarrierTakesTheWholeRawHitButNoHeal) {
  auto attacker = MakeUnit(eBattleObjectType::Enemy);
  auto blocker = MakeUnit(eBattleObjectType::Player, 1000);
  blocker->SetLife(1000, 500);
  blocker->hasBarrier = true;
  // A barrier of 20 takes the whole hit of 500: it drops to 0, the remaining 480 isn't passed on
  // to the unit, and no text is shown.
  blocker->barrier.Activate(nullptr, Barrier::Type::Value, 20);
  attacker->SetStats(500, 0, 0);
  DamageCalcManager::Instance()->Add(Hit(*attacker, *blocker));
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(blocker->barrier.Life(), 0);
  EXPECT_EQ(blocker->Life(), 500);
  EXPECT_TRUE(h.NewTexts().empty());
  blocker->barrier.Activate(nullptr, Barrier::Type::Value, 20);
  // The heal goes past the active barrier, raising life from 500 to 530 and leaving the barrier at
  // 20.
  DamageCalcManager::Instance()->Add(
      std::make_shared<DamageCalculater>("cure", 30, nullptr, blocker.get(), eDamageCalcType::Heal, true, 100));
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(blocker->Life(), 530);
  EXPECT_EQ(blocker->barrier.Life(), 20);
  // A hit no barrier takes goes through.
  DamageCalcManager::Instance()->Add(
      std::make_shared<DamageCalculater>("pierce", 30, nullptr, blocker.get(), eDamageCalcType::Ignore, true, 100));
  DamageCalcManager::Instance()->Action();
  // The Ignore hit takes 30 from the 530 left by the heal, although the barrier still stood at 20.
  EXPECT_EQ(blocker->Life(), 500);
}

TEST_F(HitResolutionTest, EnchantTokenShares) {
  using E = eEnchantDamageType;
  using T = eDamageCalcType;
  struct Case {
    E token;
    T type;
    int power;
    int tokenLost;
    int unitLost;
  };
  // Shares are per token and hit type. HalfProtect splits 7 by integer division into 3 and 3, so
  // one point is lost. Entrainment deals the full 10 to both sides. A heal goes past even
  // AllProtect, and its unitLost of -10 means 10 life gained.
  for (const Case c : {Case{E::PhysicalProtect, T::Physical, 10, 10, 0}, Case{E::PhysicalProtect, T::Magic, 10, 0, 10},
                       Case{E::MagicProtect, T::Magic, 10, 10, 0}, Case{E::MagicProtect, T::Ignore, 10, 0, 10},
                       Case{E::AllProtect, T::Ignore, 10, 10, 0}, Case{E::HalfProtect, T::Magic, 7, 3, 3},
                       Case{E::Entrainment, T::Physical, 10, 10, 10}, Case{E::None, T::Physical, 10, 0, 10},
                       Case{E::AllProtect, T::Heal, 10, 0, -10}}) {
    SCOPED_TRACE(static_cast<int>(c.token) * 10 + static_cast<int>(c.type));
    auto unit = MakeUnit(eBattleObjectType::Player, 100);
    // Half life leaves room in both directions, so a gain of 10 isn't hidden by the maximum.
    unit->SetLife(100, 50);
    auto token = MakeUnit(eBattleObjectType::Token, 100);
    auto link = std::make_shared<EnchantTokenLink>();
    link->DamageType = c.token;
    link->Token = engine::Ref<BattleObject>(token.get());
    unit->SetEnchantToken(link);
    DamageCalcManager::Instance()->Add(
        std::make_shared<DamageCalculater>("cause", c.power, nullptr, unit.get(), c.type, true, 100));
    DamageCalcManager::Instance()->Action();
    EXPECT_EQ(token->Life(), 100 - c.tokenLost);
    EXPECT_EQ(unit->Life(), 50 - c.unitLost);
  }
}

TEST_F(HitResolutionTest, CopiesShareTalentsAndCarryOnlyWhatTheySay) {
  auto attacker = MakeUnit(eBattleObjectType::Player);
  auto a = MakeUnit(eBattleObjectType::Enemy, 100, "a");
  auto b = MakeUnit(eBattleObjectType::Enemy, 100, "b");
  attacker->SetStats(10, 0, 0);
  attacker->AppIndex = 3;
  int attackTalents = 0;
  attacker->AddTalentStandIn(TriggerTiming::Attack, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption*) {
    if (t == ActivateTiming::PreCalcForAttacker) ++attackTalents;
  });
  auto hit = Hit(*attacker, *a);
  hit->SetCritical(150);
  hit->SetEffect(8, std::nullopt);
  hit->SetIgnoreAvoidance(-1);
  hit->SetIgnoreAbility(true);
  hit->SetReflectionDamageProbability(30);
  auto copy = hit->AddBlocker(b.get());
  // The copy points to the same talent executor instead of gathering the attacker's talents a
  // second time.
  EXPECT_EQ(copy->AttackerTalentExecutor(), hit->AttackerTalentExecutor());
  EXPECT_EQ(hit->AttackerTalentExecutor()->Count(), 1);
  // Critical rate and effect travel with a copy, but ignore-avoidance, ignore-ability and
  // reflection go back to their defaults. Code that needs those on a copy has to set them again
  // after AddBlocker, which also applies to the strikes of a damage field.
  EXPECT_EQ(copy->CriticalRate(), 150);
  EXPECT_EQ(copy->EffectIndex(), 80);
  EXPECT_EQ(copy->IgnoreAvoidance(), 0);
  EXPECT_FALSE(copy->IgnoreAbility());
  EXPECT_FALSE(copy->AwakeReflect());
  EXPECT_EQ(copy->Blocker(), b.get());
  // The attacker's record name: its index in the battle and its name.
  EXPECT_EQ(copy->AttackerName(), "[ID:3]test");
}

TEST_F(HitResolutionTest, ClearingTheBattleDropsPendingHits) {
  auto blocker = MakeUnit(eBattleObjectType::Enemy, 100);
  auto hit = std::make_shared<DamageCalculater>("cause", 10, nullptr, blocker.get(), eDamageCalcType::Ignore, true, 100);
  hit->SetEffect(7, std::nullopt);
  DamageCalcManager::Instance()->Add(hit);
  DamageCalcManager::Instance()->Clear();
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), 0);
  // The test still owns the record, but the queue no longer refers to it, so a later Action leaves
  // the blocker at 100.
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(blocker->Life(), 100);
}

}  // namespace
