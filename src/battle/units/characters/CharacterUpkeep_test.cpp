/*
 * Runs characters through the per-tick upkeep and checks what it does to life, stats, state and
 * leaving. A case makes a character in the shared CharacterWorld, gives it buffs or status flags,
 * sets the game clock, and then either ticks it whole or calls a single stage such as the buff
 * update or the leave action. Damage over time and regeneration go through the DamageCalcManager
 * queue, so some tests look at the queue before it is worked off and others just at the life left.
 * The game clock and that queue are shared by the characters of a test, which is why the clock is
 * set again before timed parts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/hud/flytext/FlyTextTestSupport.h"
#include "battle/units/buffs/BuffAuraEffect.h"
#include "battle/units/buffs/BuffCharacterStatus.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"

namespace {

using chara_test::CharacterWorld;
using chara_test::NowPlaying;
using chara_test::TestCharacter;
using BT = BuffParamData::BuffTarget;
using BType = BuffParamData::BuffType;
using State = CharacterState::Type;
using T = CharacterStatus::Type;
using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

// Holds the world the characters live in and the log of fly texts. The texts accumulate over a
// test, so NewDamageTexts gives what was shown since its last call, not since the start.
class CharacterUpkeepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    // A fixed seed makes whatever draws on GameRandom repeat from run to run.
    GameRandom::Init(99);
    GameSystem::Instance()->ResetGameTime();
    GameSystem::Instance()->CountupGameTime(0);
    flytext_test::CacheTemplates();
  }
  // The damage texts shown since the last call, by value.
  std::vector<std::string> NewDamageTexts() {
    std::vector<std::string> out;
    for (const auto& shown : texts.New()) {
      // Other kinds of fly text are dropped, so a test can compare the exact list of damage and
      // heal numbers.
      if (shown.type == FlyText::eType::Damage || shown.type == FlyText::eType::Heal) out.push_back(shown.text);
    }
    return out;
  }

  CharacterWorld world;
  flytext_test::TextLog texts;
};

// The life starts at 900, below the maximum of 1000, so that a heal has room to show. Two seconds
// at -5 give 900 - 10 = 890 with or without HealBan, because LateAction asks for the ban in the
// heal branch alone.
TEST_F(CharacterUpkeepTest, RegenerationOnceASecondAndHealBanStopsOnlyTheHeal) {
  struct Case {
    int regene;  // per second; negative is a loss
    T flags;
    int lifeAfterTwoSeconds;
  };
  for (const Case& k : {Case{0, T::None, 900}, Case{-5, T::None, 890}, Case{-5, T::HealBan, 890}, Case{5, T::None, 910},
                        Case{5, T::HealBan, 900}}) {
    auto c = world.Make();
    c->LifePoint->SetPoint(900);
    // The sign travels in the plus flag and the amount stays positive: -5 becomes a minus buff of
    // 5.
    if (k.regene != 0) c->AddParamBuff(BT::RegenePoint, BType::Actual, k.regene > 0, k.regene > 0 ? k.regene : -k.regene);
    GameSystem::Instance()->ResetGameTime();
    // Starting at 1 keeps time 0 out of the run: 0 is a multiple of 30 too and would add a third
    // regeneration.
    GameSystem::Instance()->CountupGameTime(1);
    for (int i = 0; i < 60; ++i) c->Tick(k.flags);  // game time 1 to 60: regeneration at 30 and 60
    EXPECT_EQ(c->RegenePoint(), k.regene);
    EXPECT_EQ(c->Life(), k.lifeAfterTwoSeconds) << k.regene << " " << static_cast<uint32_t>(k.flags);
    engine::Destroy(engine::Ref<engine::GameObject>(c->gameObject()));
  }
}

// Time 90 is a multiple of both 30 and 90, so one Action queues the regeneration loss and the
// three damages over time together. The hits are read from the queue first, and their effect on
// the life is checked after the manager has run.
TEST_F(CharacterUpkeepTest, UpkeepHitsAreShownSureHitsNamedByTheirCause) {
  auto c = world.Make();
  c->AddParamBuff(BT::RegenePoint, BType::Actual, false, 5);
  c->AddParamBuff(BT::PoisonDamage, BType::Actual, true, 6);
  c->AddParamBuff(BT::BurnDamage, BType::Actual, true, 7);
  c->AddParamBuff(BT::ScratchDamage, BType::Actual, true, 8);
  // The buff pass is done by hand, clear, fill, update, in place of a whole tick, so that the
  // queued hits can still be inspected after Action.
  c->ClearParamBuff();
  for (const auto& b : c->paramBuffs) b(c->GetBuffParamData());
  // A heal ban is set to show that a regeneration loss passes it.
  c->Status.SetValid(T::HealBan);
  c->UpdateParamBuff();
  GameSystem::Instance()->ResetGameTime();
  GameSystem::Instance()->CountupGameTime(90);
  c->Action();
  struct Expected {
    const char* cause;
    int damage;
  };
  // The order is the one in which LateAction queues: regeneration, poison, burn, scratch. The four
  // amounts differ, so a swapped cause or amount would show.
  const std::vector<Expected> expected = {{"持続被害", 5}, {"毒ダメージ", 6}, {"火傷ダメージ", 7}, {"裂傷ダメージ", 8}};
  const auto& queue = DamageCalcManager::Instance()->AssaultDataList();
  ASSERT_EQ(queue.size(), expected.size());
  for (size_t i = 0; i < queue.size(); ++i) {
    EXPECT_EQ(queue[i]->AttackerName(), expected[i].cause);
    EXPECT_EQ(queue[i]->Power(), expected[i].damage);
    EXPECT_EQ(queue[i]->HitType(), eDamageCalcType::Ignore);
    EXPECT_EQ(queue[i]->Blocker(), c.get());
    EXPECT_EQ(queue[i]->HitRate(), 100);
    EXPECT_TRUE(queue[i]->DrawDamage());
    EXPECT_EQ(queue[i]->Attribute(), nullptr);
  }
  DamageCalcManager::Instance()->Action();
  // 5 + 6 + 7 + 8 = 26, each amount taken in full.
  EXPECT_EQ(c->Life(), 1000 - 26);
  EXPECT_EQ(NewDamageTexts(), (std::vector<std::string>{"5", "6", "7", "8"}));
  // A gain is a heal named as such, queued once a second.
  auto h = world.Make();
  h->AddParamBuff(BT::RegenePoint, BType::Actual, true, 4);
  h->ClearParamBuff();
  for (const auto& b : h->paramBuffs) b(h->GetBuffParamData());
  h->UpdateParamBuff();
  GameSystem::Instance()->ResetGameTime();
  // 31 % 30 is 1, so nothing may be queued here; at 60 below the remainder is 0 and one heal
  // appears.
  GameSystem::Instance()->CountupGameTime(31);
  h->Action();
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), 0);
  GameSystem::Instance()->ResetGameTime();
  GameSystem::Instance()->CountupGameTime(60);
  h->Action();
  ASSERT_EQ(DamageCalcManager::Instance()->Count(), 1);
  EXPECT_EQ(DamageCalcManager::Instance()->AssaultDataList()[0]->AttackerName(), "自動回復");
  EXPECT_EQ(DamageCalcManager::Instance()->AssaultDataList()[0]->HitType(), eDamageCalcType::Heal);
}

// Damage over time follows the game clock, not the moment the buff came: it lands when the time is
// a multiple of 90. Poison given at 89 hurts one tick later, at 90 it hurts at once, and at 91 it
// waits until 180.
TEST_F(CharacterUpkeepTest, DamageOverTimeLandsOnTheSameTicksForEveryUnit) {
  struct Case {
    int firstTick;
    int firstHurt;
  };
  for (const Case& k : {Case{89, 90}, Case{91, 180}, Case{90, 90}}) {
    auto c = world.Make();
    GameSystem::Instance()->ResetGameTime();
    GameSystem::Instance()->CountupGameTime(k.firstTick);
    c->AddParamBuff(BT::PoisonDamage, BType::Actual, true, 7);
    int hurtAt = -1;
    // From 91 the hit at 180 comes in the 90th tick, so 120 ticks are enough. The loop ends at the
    // first loss, which keeps the life at a single hit, 1000 - 7 = 993.
    for (int i = 0; i < 120 && hurtAt < 0; ++i) {
      // Read before the tick, which moves the clock on; afterwards it would be one too high.
      const int now = GameSystem::Instance()->GameTime();
      c->Tick();
      if (c->Life() < 1000) hurtAt = now;
    }
    EXPECT_EQ(hurtAt, k.firstHurt) << k.firstTick;
    EXPECT_EQ(c->Life(), 993);
    EXPECT_EQ(c->Status.PoisonDamage, 7);
    engine::Destroy(engine::Ref<engine::GameObject>(c->gameObject()));
  }
  // Burn and scratch amounts hurt without their flags.
  auto c = world.Make();
  c->AddParamBuff(BT::BurnDamage, BType::Actual, true, 3);
  c->AddParamBuff(BT::ScratchDamage, BType::Actual, true, 4);
  GameSystem::Instance()->ResetGameTime();
  // The two ticks run at 179 and 180, and just the second is a multiple of 90. Burn 3 and scratch
  // 4 then take 7 together.
  GameSystem::Instance()->CountupGameTime(179);
  c->Tick();
  c->Tick();
  EXPECT_EQ(c->Life(), 993);
}

// LateAction tests for 0 before it counts down. A lifetime of 2 goes to 1 and then 0 in the first
// two ticks with the unit still alive, and the third tick finds 0 and kills it.
TEST_F(CharacterUpkeepTest, LifetimeLetsTheUnitActItsTicksThenKillsIt) {
  auto c = world.Make();
  c->SetLifeTimeValue(2);
  c->Tick();
  c->Tick();
  EXPECT_FALSE(c->IsDead());
  EXPECT_EQ(c->LifeTime(), 0);
  c->Tick();
  EXPECT_TRUE(c->IsDead());
  EXPECT_TRUE(c->IsDeleteStandby());
  EXPECT_EQ(c->GetLostCause(), Character::LostCause::Dead);
  EXPECT_EQ(c->Data->Statistics()->DeathCount, 1);
}

// The lifetime, regeneration and damage over time come before the TimeStop return in LateAction,
// while motion, entering actions and the state update come after it. Moving a step across that
// return changes what a stopped unit still does.
TEST_F(CharacterUpkeepTest, TimeStopHoldsMotionActionAndStateButNotLifetimeOrPoison) {
  auto c = world.Make();
  c->CallAttack(-1, false, false);
  c->Tick();
  ASSERT_EQ(c->ActionState(), State::Attacking);
  c->SetLifeTimeValue(50);
  c->AddParamBuff(BT::PoisonDamage, BType::Actual, true, 10);
  // Taken once the attack is running, to show that the counter stands still for the 40 stopped
  // ticks.
  const int intervalBefore = c->AttackIntervalCounter();
  GameSystem::Instance()->ResetGameTime();
  // The 40 ticks cover times 85 to 124, which hold one multiple of 90: a single poison hit of 10
  // leaves 990. The lifetime goes from 50 to 10 meanwhile.
  GameSystem::Instance()->CountupGameTime(85);
  for (int i = 0; i < 40; ++i) c->Tick(T::TimeStop);
  // The 1 s attack would have ended long ago.
  EXPECT_EQ(c->ActionState(), State::Attacking);
  EXPECT_FALSE(c->IsEndMotion());
  EXPECT_EQ(c->AttackIntervalCounter(), intervalBefore);
  EXPECT_EQ(c->LifeTime(), 10);
  EXPECT_EQ(c->Life(), 990);
  auto* skeleton = dynamic_cast<SkeletonDrawObject*>(c->GetInGameObjectData().GetDrawObject().get());
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(skeleton->m_skeletonAnimation()->state()->timeScale, 0.f);
  // A unit that died runs the rest of its late action even under TimeStop.
  auto d = world.Make();
  // A lifetime of 0 kills within the first tick, before TimeStop is tested. The test lets dead
  // units through, so the attack counter still goes up by one.
  d->SetLifeTimeValue(0);
  const int counter = d->AttackIntervalCounter();
  d->Tick(T::TimeStop);
  EXPECT_TRUE(d->IsDead());
  EXPECT_EQ(d->AttackIntervalCounter(), counter + 1);
}

// A pause skips UpdateMotion alone. The state update has to keep running, or the unit could not
// leave Petrifaction or Frozen once the flag is gone.
TEST_F(CharacterUpkeepTest, PetrifiedOrFrozenUnitsDoNotAnimateButLeaveTheirStateWhenTheFlagGoes) {
  for (T flag : {T::Petrifaction, T::Frozen}) {
    auto c = world.Make();
    c->Tick(flag);
    c->Tick(flag);
    const State held = flag == T::Petrifaction ? State::Petrifaction : State::Frozen;
    ASSERT_EQ(c->ActionState(), held);
    // Read after the held state was reached, so the ten ticks that follow must leave the track
    // time exactly where it is.
    const float track = c->GetInGameObjectData().GetTrackTime();
    for (int i = 0; i < 10; ++i) c->Tick(flag);
    EXPECT_EQ(c->GetInGameObjectData().GetTrackTime(), track);
    c->Tick();
    c->Tick();
    EXPECT_EQ(c->ActionState(), State::Wait);
    engine::Destroy(engine::Ref<engine::GameObject>(c->gameObject()));
  }
}

// Life and power are held between half and ten times the data's value. With 1000 life, +2000
// percent would give 21000 and is cut to 10000, -90 percent would give 100 and is raised to 500,
// and +50 percent gives 1500, inside the limits.
TEST_F(CharacterUpkeepTest, StatsStayWithinTheirLimitsWhateverTheBuffs) {
  struct Case {
    bool isPlus;
    int rate;
    int life;
    int power;
  };
  for (const Case& k : {Case{true, 2000, 10000, 2000}, Case{false, 90, 500, 100}, Case{true, 50, 1500, 300}}) {
    auto c = world.Make();
    c->ClearParamBuff();
    BuffParamData::Params params;
    params.Param = k.rate;
    auto& data = c->GetBuffParamData();
    // Two separate addresses serve as keys for the two buffs.
    int keys[2];
    data.SetParamBuff(&keys[0], {BT::Life, BType::Rate, k.isPlus}, params, nullptr, nullptr);
    data.SetParamBuff(&keys[1], {BT::Power, BType::Rate, k.isPlus}, params, nullptr, nullptr);
    c->UpdateParamBuff();
    EXPECT_EQ(c->MaxLife(), k.life) << k.rate;
    EXPECT_EQ(c->Power(), k.power) << k.rate;
    engine::Destroy(engine::Ref<engine::GameObject>(c->gameObject()));
  }
  auto c = world.Make();
  c->ClearParamBuff();
  BuffParamData::Params minus;
  // The same 500 serves in both directions: as a minus it pushes the critical damage below its
  // minimum, as a plus it takes the hit rate to 600, which is cut to 100.
  minus.Param = 500;
  int key = 0;
  c->GetBuffParamData().SetParamBuff(&key, {BT::CriticalDamage, BType::Actual, false}, minus, nullptr, nullptr);
  int hitKey = 0;
  c->GetBuffParamData().SetParamBuff(&hitKey, {BT::HitRate, BType::Actual, true}, minus, nullptr, nullptr);
  c->UpdateParamBuff();
  EXPECT_EQ(c->CriticalRate(), CharacterDataBase::MIN_CRITICAL_RATE);
  EXPECT_EQ(c->HitRate(), 100);
  // The stats without a buff must come out as the data gives them.
  EXPECT_EQ(c->Defense(), 50);
  EXPECT_EQ(c->AttackIntervalValue(), 10);
  EXPECT_EQ(c->AttackRange(), 150);
}

// The stats a character keeps from one buff update to the next follow every input: each step
// of a run gives what a new character given the same buffs, status, scale and data gives.
TEST_F(CharacterUpkeepTest, KeptStatsFollowTheBuffsTheStatusTheScaleAndTheData) {
  struct Step {
    // A plus rate in percent; 0 adds no buff.
    int powerRate;
    BuffParamData::BuffTiming layer;
    int statusSpeedRate;  // a minus attack-speed rate in the status layer
    T flags;
    int routeScale;
    bool otherData;
    // Guards the table itself: a step meant to change a stat but changing none would test nothing.
    bool changes;  // from the step before
  };
  using L = BuffParamData::BuffTiming;
  // The status layer counts only under SpiderNet, so step 5 changes the ledger but no stat.
  const Step steps[] = {
      {0, L::Normal, 0, T::None, 100, false, true},    {50, L::Normal, 0, T::None, 100, false, true},
      {50, L::Normal, 0, T::None, 100, false, false},  {60, L::Map, 0, T::None, 100, false, true},
      {60, L::Map, 30, T::None, 100, false, false},    {60, L::Map, 30, T::SpiderNet, 100, false, true},
      {60, L::Map, 30, T::SpiderNet, 60, false, true}, {60, L::Map, 30, T::SpiderNet, 60, true, true},
      {0, L::Normal, 0, T::None, 100, true, true},     {0, L::Normal, 0, T::None, 100, false, true},
  };
  // Built from the world's own row with other life, power, attack interval and move speed, so that
  // swapping the data shows in the stats.
  auto other = std::make_shared<cEnemyData>(world.row);
  other->life = 3000;
  other->power = 700;
  other->attackInterval = 40;
  other->moveSpeed = 2000;
  const auto first = world.Data();
  const auto second = std::make_shared<EnemyData>(other, 100);
  // Brings a character to a step's inputs. The flags go in before UpdateParamBuff because that
  // update begins with UpdateStatus and then asks for SpiderNet to decide whether the status layer
  // counts.
  const auto fill = [](TestCharacter& c, const Step& k) {
    c.SetRouteSpeedScale(k.routeScale);
    c.ClearParamBuff();
    BuffParamData::Params power;
    power.Param = k.powerRate;
    power.Timing = k.layer;
    BuffParamData::Params slow;
    slow.Param = k.statusSpeedRate;
    slow.Timing = L::Status;
    // Static, so the kept and the new character get the same key addresses at each step, and their
    // ledgers differ by content alone.
    static int keys[2];
    if (k.powerRate != 0)
      c.GetBuffParamData().SetParamBuff(&keys[0], {BT::Power, BType::Rate, true}, power, nullptr, nullptr);
    if (k.statusSpeedRate != 0) {
      c.GetBuffParamData().SetParamBuff(&keys[1], {BT::AttackSpeed, BType::Rate, false}, slow, nullptr, nullptr);
    }
    if (k.flags != T::None) c.Status.SetValid(k.flags);
    c.UpdateParamBuff();
  };
  const auto stats = [](const TestCharacter& c) {
    std::vector<int> v = {
        c.MaxLife(),     c.Power(),   c.Defense(),  c.AttackSpeed(),  c.MoveSpeed(),  c.AttackIntervalValue(),
        c.AttackRange(), c.HitRate(), c.Critical(), c.CriticalRate(), c.RegenePoint()};
    for (int i = 0; i < static_cast<int>(CharacterStatusResistance::Type::Max); ++i) {
      v.push_back(c.Status.Resistance.Get(static_cast<CharacterStatusResistance::Type>(i)));
    }
    return v;
  };
  // Lives through the whole run and may reuse its figures, unlike the character made anew in each
  // step as the reference.
  auto kept = world.Make(first);
  std::vector<int> previous;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& k = steps[i];
    // The pointer is exchanged without a set-up: the kept figures have to notice the other data by
    // themselves, through the comparison in IsFor.
    kept->Data = k.otherData ? second : first;
    fill(*kept, k);
    auto fresh = world.Make(k.otherData ? second : first);
    fill(*fresh, k);
    EXPECT_EQ(stats(*kept), stats(*fresh)) << "step " << i;
    // The first step has no stats before it to compare with. The message counts from 0, so the
    // last row is reported as step 9.
    if (i > 0) {
      EXPECT_EQ(stats(*kept) != previous, k.changes) << "step " << i;
    }
    previous = stats(*kept);
    engine::Destroy(engine::Ref<engine::GameObject>(fresh->gameObject()));
  }
}

// An unchanged ledger lets the update skip deriving the figures, but it must not skip writing them
// when something else has overwritten the resistances.
TEST_F(CharacterUpkeepTest, KeptResistancesAreWrittenBackOnEveryUpdate) {
  using RT = CharacterStatusResistance::Type;
  auto c = world.Make(world.Data());
  const auto fill = [&c](BT target, int amount) {
    // Static, so that repeated calls pass the same key and an equal fill gives an equal ledger.
    static int key;
    c->ClearParamBuff();
    BuffParamData::Params p;
    p.Param = amount;
    c->GetBuffParamData().SetParamBuff(&key, {target, BType::Actual, true}, p, nullptr, nullptr);
    c->UpdateParamBuff();
  };
  c->SetupStatus();
  const int stun = c->Status.Resistance.Get(RT::Stun);
  const int burn = c->Status.Resistance.Get(RT::Burn);
  fill(BT::StunResistance, 10);
  ASSERT_EQ(c->Status.Resistance.Get(RT::Stun), stun + 10);
  // The data's own values put back (as on setup): the next update, its ledger unchanged, keeps its
  // figures and writes every buffed resistance again.
  c->SetupStatus();
  ASSERT_EQ(c->Status.Resistance.Get(RT::Stun), stun);
  // The same fill as before. If the update took its early return here, the stun resistance would
  // stay at the data's value instead of 10 above it.
  fill(BT::StunResistance, 10);
  EXPECT_EQ(c->Status.Resistance.Get(RT::Stun), stun + 10);
  EXPECT_EQ(c->Status.Resistance.Get(RT::Burn), burn);
  // With another target buffed, the stun resistance has to fall back to the data's value rather
  // than keep its former 10.
  fill(BT::BurnResistance, 20);
  EXPECT_EQ(c->Status.Resistance.Get(RT::Stun), stun);
  EXPECT_EQ(c->Status.Resistance.Get(RT::Burn), burn + 20);
}

// ActUpdateParamBuff returns early while its last copy is marked as standing. Whatever else writes
// one of the copied members must therefore clear that mark; otherwise the foreign value would
// survive the next update. A new writer of such a member belongs in the case table.
TEST_F(CharacterUpkeepTest, AnyOtherWriterOfACopiedFigureHasTheNextUpdateCopyItAgain) {
  using RT = CharacterStatusResistance::Type;
  struct Case {
    const char* writer;
    std::function<void(TestCharacter&)> write;
  };
  const Case cases[] = {
      {"move speed", [](TestCharacter& c) { c.SetMoveSpeed(1); }},
      {"critical", [](TestCharacter& c) { c.SetCriticalChance(0); }},
      {"attack speed", [](TestCharacter& c) { c.SetAttackSpeedValue(1); }},
      {"regeneration", [](TestCharacter& c) { c.SetRegenePointValue(77); }},
      {"status set-up", [](TestCharacter& c) { c.SetupStatus(); }},
      {"attack reset on a state change",
       [](TestCharacter& c) {
         // Puts the attack data back and then changes the state. Leaving a state forgets the copy,
         // which makes the next update apply the attack figures again.
         c.ResetAttackData(true);
         c.ChangeState(State::Move, true);
         c.ChangeActionState(true);
       }},
      {"set-up again", [this](TestCharacter& c) { c.Setup(world.Data()); }},
      // The same data leaves the figures as they were: only the clears make the next update copy.
      {"set-up again with its own data", [](TestCharacter& c) { c.Setup(c.Data); }},
  };
  const auto figures = [](const TestCharacter& c) {
    // At least one value here must be touched by each writer in the table, or its case stops at
    // the assertion after the write.
    return std::vector<int>{c.MaxLife(),
                            c.Power(),
                            c.AttackSpeed(),
                            c.MoveSpeed(),
                            c.AttackCountValue(),
                            c.AttackRange(),
                            c.Critical(),
                            c.RegenePoint(),
                            c.AttackData()->TargetNum(),
                            c.Status.Resistance.Get(RT::Stun)};
  };
  // The buff pass alone: the step would change the state and the stats on its own.
  const auto pass = [](TestCharacter& c) {
    c.ClearParamBuff();
    for (const auto& buff : c.paramBuffs) buff(c.GetBuffParamData());
    c.UpdateParamBuff();
  };
  for (const Case& k : cases) {
    auto c = world.Make();
    // Each target gets +3, so that a value put back to the data's own differs from the buffed one.
    for (BT target : {BT::Life, BT::MoveSpeed, BT::AttackSpeed, BT::AttackCount, BT::AttackRange, BT::Critical,
                      BT::RegenePoint, BT::TargetNum, BT::StunResistance}) {
      c->AddParamBuff(target, BType::Actual, true, 3);
    }
    pass(*c);
    // The second pass has the same inputs as the first, so the writer meets a copy that has
    // already been found standing.
    pass(*c);
    const std::vector<int> copied = figures(*c);
    k.write(*c);
    // Proves that the writer really changed a figure; without that, the comparison after the next
    // pass would hold for nothing.
    ASSERT_NE(figures(*c), copied) << k.writer;
    pass(*c);
    EXPECT_EQ(figures(*c), copied) << k.writer;
    engine::Destroy(engine::Ref<engine::GameObject>(c->gameObject()));
  }
}

// The data's speed at a route scale of 50 percent is 2500. The KnockBackSpeed buff of -4000 counts
// just under the KnockBack flag, giving 2500 - 4000 = -1500. Tentacle is tested first and wins
// over KnockBack with 0, and HitStop gives 0 as well.
TEST_F(CharacterUpkeepTest, MoveSpeedByStatus) {
  auto c = world.Make();
  c->SetRouteSpeedScale(50);
  c->AddParamBuff(BT::KnockBackSpeed, BType::Actual, false, 4000);
  c->Tick();
  EXPECT_EQ(c->MoveSpeed(), 2500);
  c->Tick(T::KnockBack);
  EXPECT_EQ(c->MoveSpeed(), -1500);
  c->Tick(T::KnockBack | T::Tentacle);
  EXPECT_EQ(c->MoveSpeed(), 0);
  c->Tick(T::HitStop);
  EXPECT_EQ(c->MoveSpeed(), 0);
}

// LateDead reads the options that the Dead talents filled in. A comeback still goes to delete
// standby but is not counted as a death, while TreatedEvacuate returns before standby and the lost
// cause are set.
TEST_F(CharacterUpkeepTest, DeathDecidesComebackAndPseudoEvacuation) {
  auto c = world.Make();
  c->AddTalentStandIn(TriggerTiming::Dead, [](ActivateTiming, BattleObject*, BattleObject*, TalentOption* option) {
    if (option != nullptr) option->AddList(TalentOption::ValueType::Comeback, 1);
  });
  c->ChangeLife(0);
  EXPECT_TRUE(c->IsComeback());
  EXPECT_TRUE(c->IsDeleteStandby());
  EXPECT_EQ(c->Data->Statistics()->DeathCount, 0);

  auto e = world.Make();
  e->AddTalentStandIn(TriggerTiming::Dead, [](ActivateTiming, BattleObject*, BattleObject*, TalentOption* option) {
    if (option != nullptr) option->AddList(TalentOption::ValueType::TreatedEvacuate, 1);
  });
  e->ChangeLife(0);
  EXPECT_EQ(e->evacuations, (std::vector<bool>{true}));
  EXPECT_FALSE(e->IsDeleteStandby());
  EXPECT_EQ(e->GetLostCause(), Character::LostCause::None);

  // A blown-off unit never comes back.
  auto b = world.Make();
  b->AddTalentStandIn(TriggerTiming::Dead, [](ActivateTiming, BattleObject*, BattleObject*, TalentOption* option) {
    if (option != nullptr) option->AddList(TalentOption::ValueType::Comeback, 1);
  });
  // The blow-off has to be set before the life reaches 0, since the comeback is decided during the
  // death.
  b->SetBlowOff({0.1f, 0.f, 0.f});
  b->ChangeLife(0);
  EXPECT_FALSE(b->IsComeback());
}

// Follows a leave from StartLost to the delete flag. StartLost runs the lost calls and clears
// buffs and status; LostAction then waits for the end of the motion, runs the Lost talents and
// marks the unit for deletion.
TEST_F(CharacterUpkeepTest, LeavingRunsLostCallsOnceEndsStatusAndFinishesWithTheLostTalents) {
  auto c = world.Make();
  int calls = 0;
  c->AddLostCall([&](Character&) { ++calls; });
  // Adds 100 where the other call adds 1, so a removed call that still ran would be plain in the
  // count.
  const int removed = c->AddLostCall([&](Character&) { calls += 100; });
  c->RemoveLostCall(removed);
  std::vector<std::pair<ActivateTiming, int>> lost;
  c->AddTalentStandIn(TriggerTiming::Lost, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* option) {
    // -2 marks a call that came without an option, apart from a real result of 0 or 100.
    lost.emplace_back(t, option != nullptr ? option->GetResult(TalentOption::ValueType::TimeShortening) : -2);
  });
  c->AddBuff(std::make_shared<BuffCharacterStatus>(eBuffType::Poison, 0));
  c->Tick(T::Poison);
  ASSERT_TRUE(c->Status.IsValid(T::Poison));
  // KeepOut is the cause for which the talents get a TimeShortening of 100; the second unit below
  // dies instead and gets 0.
  c->SetLostCause(Character::LostCause::KeepOut);
  c->SetDeleteStandby(true);
  c->StartLost();
  // Repeated on purpose: the call list was emptied by the first leave, so the count stays at 1.
  c->StartLost();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(c->BuffList().empty());
  EXPECT_FALSE(c->Status.IsValid(T::Poison));
  EXPECT_FALSE(c->IsTargetable());
  // The fade of the evacuation destroy type runs on the engine's fixed steps.
  for (int i = 0; i < 40 && !c->IsDelete(); ++i) {
    c->LostAction();
    // Without the world's step the fade would not advance and the motion would not end.
    world.w.world.Step();
  }
  EXPECT_EQ(c->ActionState(), State::Lost);
  ASSERT_TRUE(c->IsDelete());
  // The take-up (Instant, no option), then the executor at BeforeLost and Lost with
  // TimeShortening 100.
  EXPECT_EQ(lost, (std::vector<std::pair<ActivateTiming, int>>{
                      {ActivateTiming::Instant, -2}, {ActivateTiming::BeforeLost, 100}, {ActivateTiming::Lost, 100}}));
  // Until the manager removes it, further leave ticks run nothing again.
  c->LostAction();
  c->LostAction();
  EXPECT_EQ(lost.size(), 3u);
  // Another cause leaves with 0.
  auto d = world.Make();
  std::vector<int> shortening;
  d->AddTalentStandIn(TriggerTiming::Lost, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* option) {
    if (t == ActivateTiming::Lost && option != nullptr)
      shortening.push_back(option->GetResult(TalentOption::ValueType::TimeShortening));
  });
  d->ChangeLife(0);
  d->StartLost();
  for (int i = 0; i < 200 && !d->IsDelete(); ++i) {
    d->LostAction();
    world.w.world.Step();
  }
  EXPECT_TRUE(d->IsDelete());
  EXPECT_EQ(shortening, (std::vector<int>{0}));
}

// Two leave ticks move the unit by twice its blow-off speed, to 1.0 and 0.5. A positive x speed
// turns the centre by -30 degrees a tick, which makes -60.
TEST_F(CharacterUpkeepTest, ABlownOffUnitFliesAndTurnsWhileLeaving) {
  auto c = world.Make();
  auto pivot = engine::GameObject::Create("pivot");
  c->SetBlowOffCenter(pivot);
  c->SetBlowOff({0.5f, 0.25f, 0.f});
  c->SetLostCause(Character::LostCause::Dead);
  c->StartLost();
  c->LostAction();
  c->LostAction();
  EXPECT_EQ(c->ActionState(), State::BlowOff);
  EXPECT_FLOAT_EQ(c->GetPosition().x, 1.f);
  EXPECT_FLOAT_EQ(c->GetPosition().y, 0.5f);
  EXPECT_FLOAT_EQ(pivot->transform()->localEulerAngles().z, -60.f);
}

TEST_F(CharacterUpkeepTest, AComebackWaitsAgain) {
  auto c = world.Make();
  c->ChangeState(State::Stun, false);
  c->ChangeActionState(false);
  // ActComeback just requests Wait, so the check is on the next state, not on the current one.
  c->StartComeback();
  EXPECT_EQ(c->NextActionState(), State::Wait);
}

// An update that brings no aura deletes the one shown, so an aura has to be handed over again in
// each pass to stay. The steps cover keeping an aura, dropping it, changing straight from 4 to 3,
// and asking for one without a template.
TEST_F(CharacterUpkeepTest, AnAuraIsMadeAndDeletedAsTheUpdatesBringIt) {
  // 9 has no template: asking for it deletes the aura shown and makes none.
  for (int id : {3, 4}) {
    const std::string path = "Battle/Btl_SkillAura/Btl_SkillAura_" + std::to_string(id);
    std::string error;
    GameSystem::Instance()->SetCacheObject(path, engine::Template::ParseText("aura", path, R"({"name": "aura"})", &error));
  }
  auto c = world.Make();
  struct Step {
    int aura;  // 0 for none
    // The id expected to play after the update, -1 when none does.
    int shown;
  };
  int tick = 0;
  for (const Step& step : {Step{0, -1}, Step{3, 3}, Step{3, 3}, Step{0, -1}, Step{0, -1}, Step{4, 4}, Step{3, 3},
                           Step{9, -1}, Step{0, -1}, Step{3, 3}, Step{0, -1}, Step{4, 4}, Step{0, -1}}) {
    c->ClearParamBuff();
    if (step.aura != 0) c->GetBuffParamData().SetAuraEffectData(BuffAuraEffect::Data{step.aura, 1.f, {}, false});
    c->UpdateParamBuff();
    EXPECT_EQ(c->PlayAuraEffectId(), step.shown) << tick;
    ++tick;
  }
}

}  // namespace
