/*
 * Drives battle characters through a small test world and checks what each step leaves behind:
 * action state, playing animation, life, talents run and random draws. A test edits the world's
 * shared row before it makes its units, because the units are built from that row. State changes
 * go in two steps: ChangeState stores a request, and ChangeActionState or the next Tick carries it
 * out, so a check between the two still sees the old state. Loops that wait for a state are
 * bounded, so a state that never comes fails the test and does not hang it.
 */
#include "battle/units/characters/Character.h"

#include <gtest/gtest.h>

#include "battle/talents/enemyacts/SpActionDatabase.h"

#include "account/battle/TokenData.h"
#include "battle/core/random/GameRandom.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SortingGroup.h"
#include "engine/core/Transform.h"

namespace {

using chara_test::CharacterWorld;
using chara_test::NowPlaying;
using chara_test::TestCharacter;
using Key = Character::AttackMotion;
using State = CharacterState::Type;
using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

// gtest builds a new fixture for each test, so row edits made by one test do not reach the next.
// The random generator is reached through static calls and outlives the fixture, which is why
// SetUp seeds it again.
class CharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works on a world that
    // did not load.
    ASSERT_TRUE(world.loaded);
    GameRandom::Init(1234);
  }
  // Units made after this walk on the ground and hit ground units (the attack group is the test's).
  void ReachEachOther() {
    world.row.moveType = CharacterType::Move::Ground;
    world.row.targetType = eEngageType::Ground;
    world.row.hitType = eDamageCalcType::Physical;
    world.row.targetNum = 1;
  }
  // Ticks until the state is reached; false after max ticks.
  static bool TickUntil(TestCharacter& c, State state, int max = 200) {
    // The state is checked before each tick, so a unit already in the wanted state is not ticked
    // at all. The check after the loop covers a state reached by the very last tick.
    for (int i = 0; i < max; ++i) {
      if (c.ActionState() == state) return true;
      c.Tick();
    }
    return c.ActionState() == state;
  }

  CharacterWorld world;
};

// Checks the values a new unit takes from its row and the tree of objects built for it: the art
// and the effect parent both hang under the character parent, so they move along with it.
TEST_F(CharacterTest, SetUpPlacesTheUnitAndEntersWait) {
  auto c = world.Make();
  EXPECT_EQ(c->ActionState(), State::Wait);
  EXPECT_EQ(NowPlaying(*c), "wait");
  EXPECT_EQ(c->MaxLife(), 1000);
  EXPECT_EQ(c->Life(), 1000);
  EXPECT_EQ(c->ReceiveRange(), 40);
  EXPECT_EQ(c->MoveSpeed(), 5000);
  EXPECT_EQ(c->Name(), "test unit");
  // These two are asserted, not just expected, because the lines below dereference both parents.
  ASSERT_NE(c->CharaParent(), nullptr);
  ASSERT_NE(c->EffectParent(), nullptr);
  EXPECT_NE(c->CharaParent()->GetComponent<engine::SortingGroup>(), nullptr);
  EXPECT_EQ(c->EffectParent()->transform()->parent(), c->CharaParent()->transform());
  EXPECT_EQ(c->GetInGameObjectData().GetArtObject()->transform()->parent(), c->CharaParent()->transform());
  EXPECT_EQ(c->LifePoint->transform()->localPosition().z, -300.f);
  // A start state replaces Wait once.
  c->SetStartState(State::Appear);
  // The start state is used up by this call. The second call finds none left and goes back to
  // Wait.
  c->SetupActionState();
  EXPECT_EQ(c->ActionState(), State::Appear);
  c->SetupActionState();
  EXPECT_EQ(c->ActionState(), State::Wait);
}

// A unit created on its own, outside world.Make, has no data. It must log the error, stay in state
// None and still survive a Tick and a call of Name, which answers with an empty string.
TEST_F(CharacterTest, ASetUpWithoutDataIsLoggedAndLeavesTheUnitUnset) {
  auto c = BattleObject::CreateBase<TestCharacter>(nullptr, "");
  EXPECT_TRUE(world.w.world.HasLog(engine::LogType::Error, "character set up without its data"));
  EXPECT_EQ(c->ActionState(), State::None);
  c->Tick();
  EXPECT_EQ(c->Name(), "");
}

// Twelve of the fifteen keys tried here get a motion, from their own row or from a fallback, and
// the other three must be missing from the table. Code that looks a key up therefore has to handle
// a miss.
TEST_F(CharacterTest, AttackMotionTableTakesMasterMotionsOrFallbacks) {
  auto c = world.Make();
  struct Case {
    Key key;
    const char* name;  // nullptr: left out of the table
  };
  // The fallbacks differ by key: ClassActionMove ends up with the move motion, while
  // OverChargeMove takes the skill motion. SkillMove and NormalBottom get no substitute in the
  // table.
  for (const Case k :
       {Case{Key::Normal, "attack"}, Case{Key::Block, "attack"}, Case{Key::SkillNormal, "skill_attack"},
        Case{Key::SkillBlock, "skill_attack"}, Case{Key::Move, "move_attack"}, Case{Key::SkillMove, nullptr},
        Case{Key::NormalTop, "attack_top"}, Case{Key::NormalBottom, nullptr}, Case{Key::ClassAction, "attack"},
        Case{Key::ClassActionSkill, "skill_attack"}, Case{Key::ClassActionMove, "move_attack"},
        Case{Key::OverCharge, "skill_attack"}, Case{Key::OverChargeMove, "skill_attack"},
        Case{Key::OverChargeBlock, "skill_attack"}, Case{Key::Extra1, nullptr}}) {
    const auto it = c->AttackMotionData().find(k.key);
    if (k.name == nullptr) {
      // The key is streamed as a number so that a failure tells which case of the loop broke.
      EXPECT_EQ(it, c->AttackMotionData().end()) << static_cast<int>(k.key);
    } else {
      // Asserted because the next line dereferences the iterator, which must not be the end.
      ASSERT_NE(it, c->AttackMotionData().end()) << static_cast<int>(k.key);
      EXPECT_EQ(it->second.motionName, k.name) << static_cast<int>(k.key);
    }
  }
  // The master row of SkillNormal (id 8) is on the art; the Block row (id 9) is not, so Block
  // falls back to Normal. Each name enters the list once, in append order.
  EXPECT_EQ(c->AttackMotionData().at(Key::SkillNormal).id, 8);
  std::vector<std::string> names;
  for (const auto& row : c->AttackMotionList()) names.push_back(row.motionName);
  // Twelve filled keys give only four names, since keys that share a motion add it once. The
  // comparison is by order too, so a change in the order of appending shows up here.
  EXPECT_EQ(names, (std::vector<std::string>{"attack", "skill_attack", "move_attack", "attack_top"}));
}

// Covers two separate choices: a key missing from the table gives the plain attack with a logged
// error, and a locked target well above the unit turns the normal attack into its top variant.
TEST_F(CharacterTest, AttackAnimNameFallsBackAndTurnsToTheTarget) {
  ReachEachOther();
  auto c = world.Make();
  EXPECT_EQ(c->GetAttackAnimName(Key::Extra2), "attack");
  EXPECT_TRUE(world.w.world.HasLog(engine::LogType::Error, "Extra2 is not found."));
  auto target = world.Make();
  // With x at 0.1 and y at 5 the target stands almost straight above, which is what selects the
  // top motion.
  target->SetPosition({0.1f, 5.f, 0.f}, false);
  c->AttackData()->SetAttackerGroup(eBattleObjectType::None);
  c->AddTargetObjects(target);
  // Without a lock there is no direction to turn to and the checks below would prove nothing, so
  // the test stops here if locking fails.
  ASSERT_TRUE(c->LockOnTarget());
  EXPECT_EQ(c->GetAttackAnimName(Key::Normal), "attack_top");
  // Below: no bottom motion on this art, so the plain attack stays.
  target->SetPosition({0.1f, -5.f, 0.f}, false);
  EXPECT_EQ(c->GetAttackAnimName(Key::Normal), "attack");
  // The target is still below at this point, and the skill motion comes back unchanged.
  EXPECT_EQ(c->GetAttackAnimName(Key::SkillNormal), "skill_attack");
}

// Follows one unit through a dropped request, an unforced one, a repeat and two forced restarts.
// The attack count shows whether the motion started, and the generator's state shows whether a
// roll was made.
TEST_F(CharacterTest, RequestsRunOnlyWhenNewOrForcedAndEachAttackMotionRollsItsCritical) {
  auto c = world.Make();
  int criticals = 0;
  c->AddTalentStandIn(TriggerTiming::Critical, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption*) {
    // The same talent may be offered at other timings, so only the start of the attack motion is
    // counted.
    if (t == ActivateTiming::AttackMotionStart) ++criticals;
  });
  // A chance of 100 makes the critical certain, so the counts below do not hang on the seed.
  c->SetCriticalChance(100);
  // The unit already waits, so this unforced request for Wait changes nothing.
  c->ChangeState(State::Wait, false);
  c->ChangeActionState(false);
  EXPECT_EQ(c->attackStarts, 0);

  c->ChangeState(State::Attacking, false);
  c->ChangeActionState(false);
  EXPECT_EQ(c->ActionState(), State::Attacking);
  EXPECT_EQ(c->attackStarts, 1);
  EXPECT_EQ(criticals, 1);
  EXPECT_EQ(c->AttackData()->Critical(), c->CriticalRate());
  // Not forced: the same state is dropped, nothing is rolled.
  const auto before = GameRandom::GetState();
  c->ChangeState(State::Attacking, false);
  c->ChangeActionState(false);
  EXPECT_EQ(c->attackStarts, 1);
  // A draw moves the generator on, so an unchanged x means that no number was taken. An extra draw
  // here would shift the results of later rolls.
  EXPECT_EQ(GameRandom::GetState().x, before.x);
  // Forced: the attack restarts and the critical is rolled again.
  c->ChangeState(State::Attacking, true);
  EXPECT_TRUE(c->HasForceNextState());
  c->ChangeActionState(false);
  EXPECT_EQ(c->attackStarts, 2);
  EXPECT_EQ(criticals, 2);
  EXPECT_NE(GameRandom::GetState().x, before.x);
  // Without a chance the roll still draws, and no critical is set.
  c->SetCriticalChance(0);
  const auto again = GameRandom::GetState();
  c->ChangeState(State::Attacking, true);
  c->ChangeActionState(false);
  // The draw is made even when it cannot succeed, so the chance alone does not alter how many
  // numbers an attack takes from the sequence.
  EXPECT_NE(GameRandom::GetState().x, again.x);
  EXPECT_EQ(criticals, 2);
  // The value set by the earlier critical must be cleared, or a later attack without a critical
  // would still carry it.
  EXPECT_EQ(c->AttackData()->Critical(), 0);
}

TEST_F(CharacterTest, AbilityTalentsTakePartInTheCriticalAndInAMotionOnlyAttack) {
  auto c = world.Make();
  cAbilityData row;
  row.id = 21;
  c->AddAbility(&row, eAbilitySlotType::BasePassive, 0);
  // This action runs only at the start of an attack motion, and its talent is offered only on a
  // critical, so one run stands for one critical attack.
  auto critical = std::make_shared<talents_test::CallbackAction>(nullptr, ActivateTiming::AttackMotionStart);
  auto played = std::make_shared<talents_test::CallbackAction>(nullptr);  // acts as it is taken up
  c->Abilities().back()->AddTalent(
      talents_test::RecordingTalent(talents_test::RecordingData(critical, TriggerTiming::Critical)));
  c->Abilities().back()->AddTalent(
      talents_test::RecordingTalent(talents_test::RecordingData(played, TriggerTiming::PlayAttack)));
  c->SetCriticalChance(100);
  c->ChangeState(State::Attacking, true);
  c->ChangeActionState(false);
  EXPECT_EQ(critical->runs, 1);
  c->SetCriticalChance(0);
  c->ChangeState(State::Attacking, true);
  c->ChangeActionState(false);
  // The count stays at 1 because this second attack had no critical and so did not offer the
  // talent.
  EXPECT_EQ(critical->runs, 1);
  // A real attack's start offers no PlayAttack; a motion-only attack's does.
  c->StartAttack();
  EXPECT_EQ(played->runs, 0);
  // Asks for an attack that only plays its motion. StartAttack then takes the path that offers
  // PlayAttack, which the attack before did not.
  c->CallAttack(-1, false, false);
  c->ChangeActionState(false);
  c->StartAttack();
  EXPECT_EQ(played->runs, 1);
}

// The extra motion id is followed through a whole chain: 3 from the call, 4 for the additional
// attack, still 4 in Revival, and invalid once an attack gives way to Wait.
TEST_F(CharacterTest, ExtraMotionSurvivesOnlyARevivalOrAnAdditionalAttack) {
  ReachEachOther();
  auto c = world.Make();
  auto target = world.Make();
  c->AttackData()->SetAttackerGroup(eBattleObjectType::None);
  c->AddTargetObjects(target);
  // The call locks the target by itself; the test does not call LockOnTarget. The extra id can be
  // read before the attack state is entered, but only the Tick below starts the attack.
  c->CallAttack(3, true, true);
  EXPECT_TRUE(c->IsCallAttack());
  EXPECT_EQ(c->AttackData()->LockTarget(), target.get());
  c->Tick();
  ASSERT_EQ(c->ActionState(), State::Attacking);
  EXPECT_EQ(c->ExtraMotionId(), 3);
  // A second attack is due: at the motion's end the motion restarts with the next extra id.
  c->SetAdditionalAttack(2, false);
  // Stops as soon as the id changes, and after 40 ticks at the latest.
  for (int i = 0; i < 40 && c->ExtraMotionId() == 3; ++i) c->Tick();
  EXPECT_EQ(c->ExtraMotionId(), 4);
  EXPECT_EQ(c->ActionState(), State::Attacking);
  // Revival keeps the id; the one-shot skill stops when the attack leaves.
  c->ChangeState(State::Revival, false);
  c->ChangeActionState(false);
  EXPECT_EQ(c->ExtraMotionId(), 4);
  // Exactly one entry is expected, so the skill must be stopped once and not again on each later
  // change of state.
  EXPECT_EQ(c->stops, (std::vector<std::string>{"時間経過"}));
  EXPECT_FALSE(c->IsOnceSkill());
  c->ChangeState(State::Attacking, false);
  c->ChangeActionState(false);
  c->ChangeState(State::Wait, false);
  c->ChangeActionState(false);
  EXPECT_EQ(c->ExtraMotionId(), Character::InvalidExtraMotionId);
  EXPECT_FALSE(c->IsCallAttack());
}

// A motion-only attack is marked at the call, before any tick, and the mark must last until the
// motion is over and the unit waits again.
TEST_F(CharacterTest, AnAttackEndsWithItsMotionAndAMotionOnlyAttackKeepsTheInterval) {
  auto c = world.Make();
  c->CallAttack(-1, false, false);
  EXPECT_TRUE(c->IsPlayAttack());
  for (int i = 0; i < 5; ++i) c->Tick();
  // Five ticks in, the motion must still be running. This rules out an attack that falls back to
  // Wait at once, which the check for Wait below could not tell apart.
  ASSERT_EQ(c->ActionState(), State::Attacking);
  EXPECT_EQ(NowPlaying(*c), "attack");
  EXPECT_TRUE(TickUntil(*c, State::Wait, 40));
  EXPECT_FALSE(c->IsPlayAttack());
}

// Runs six changes of the art for two asked states, once by name and once by state. For example,
// after the slump animation is set directly, asking for Wait must set wait again; an answer from
// memory would leave the unit slumped.
TEST_F(CharacterTest, AStateAnimationFoundPlayingIsSetAgainAfterAnyChangeOfTheArt) {
  // Asking for the animation already playing is answered from memory until the art's entries
  // change; each change here happens behind the character's back and must be noticed.
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing and get the
    // character as their argument.
    void (*change)(Character& c);
    const char* playingAfter;  // after the change, before asking again
  };
  const Case cases[] = {
      {"another animation set on the art",
       [](Character& c) { c.GetSkeletonAnimation()->state()->SetAnimation(0, "slump", true); }, "slump"},
      {"a motion by name", [](Character& c) { c.ChangeAnimation("walk", InGameObjectData::LoopType::Normal, nullptr); },
       "walk"},
      {"a queued animation taking over",
       [](Character& c) {
         // The delay of minus the current animation's length pulls the start of the queued walk
         // forward, so a short update is enough to hand over. The swap then happens inside Update,
         // with no call that sets an animation at that moment.
         engine::AnimationState& state = *c.GetSkeletonAnimation()->state();
         state.AddAnimation(0, "walk", true, -state.CurrentEntry(0)->animationEnd);
         c.GetSkeletonAnimation()->Update(0.1f);
       },
       "walk"},
      {"tracks cleared", [](Character& c) { c.GetSkeletonAnimation()->state()->ClearTracks(); }, ""},
      {"an attack", [](Character& c) { c.ChangeAnimation(State::Attacking, false); }, "attack"},
      {"the art reloaded",
       [](Character& c) { ASSERT_TRUE(c.GetSkeletonAnimation()->Load(chara_test::kCharacterSkeletonJson)); }, ""},
  };
  // Also where the state alone names the animation, and the name is not asked again.
  for (const bool byState : {false, true}) {
    for (const Case& k : cases) {
      // Each case starts from a new unit, so an animation left over from one change cannot hide
      // the next.
      auto c = world.Make();
      if (byState) c->SetStateAnimNamesFixed();
      const char* how = byState ? " (by state)" : "";
      for (const State asked : {State::Wait, State::Move}) {
        const std::string name = asked == State::Wait ? "wait" : "walk";
        c->ChangeAnimation(asked, false);
        ASSERT_EQ(NowPlaying(*c), name) << k.what << how;
        // Keeps the address of the track entry. Comparing it after the second request tells a kept
        // animation from one restarted under the same name, which the name alone could not.
        const engine::TrackEntry* playing = c->GetSkeletonAnimation()->state()->CurrentEntry(0);
        c->ChangeAnimation(asked, false);  // kept: the entry is not restarted
        EXPECT_EQ(c->GetSkeletonAnimation()->state()->CurrentEntry(0), playing) << k.what << how;
        k.change(*c);
        // When walk is asked for and the change itself leaves walk playing, before and after look
        // alike. The same change is still checked in the round for Wait.
        if (asked == State::Move && std::string(k.playingAfter) == "walk") continue;  // nothing to see
        EXPECT_EQ(NowPlaying(*c), k.playingAfter) << k.what << how;
        c->ChangeAnimation(asked, false);
        EXPECT_EQ(NowPlaying(*c), name) << k.what << how << " then " << name;
      }
    }
  }
}

// Complements the test above: there the art changed under a fixed name, here the name changes
// under fixed art. A memory keyed only on the art's entries would keep the old animation.
TEST_F(CharacterTest, AWaitWhoseAnimationNameChangesGetsTheNewAnimationOnTheSameArt) {
  // Nothing on the art changes in between: only the name the state asks for.
  auto c = world.Make();
  c->ChangeAnimation(State::Wait, false);
  // The second request fills the memory with an answer for wait, which the new name must then
  // override.
  c->ChangeAnimation(State::Wait, false);
  ASSERT_EQ(NowPlaying(*c), "wait");
  c->waitAnimName = "sp_wait";
  c->ChangeAnimation(State::Wait, false);
  EXPECT_EQ(NowPlaying(*c), "sp_wait");
  c->ChangeAnimation(State::Wait, false);
  EXPECT_EQ(NowPlaying(*c), "sp_wait");
  // An empty name stands for no override, so the state goes back to its usual wait animation.
  c->waitAnimName.clear();
  c->ChangeAnimation(State::Wait, false);
  EXPECT_EQ(NowPlaying(*c), "wait");
}

// The heal per tick is the full life divided by the ticks, 10 / 4 = 2.5, and not the missing 9
// divided by 4. Life moves in whole points, so the leftover half is carried over and makes every
// second step 3.
TEST_F(CharacterTest, IndomitableHealsInWholePointsAndEndsWhenFull) {
  // Has to come before Make, since the unit takes its full life from the row.
  world.row.life = 10;
  auto c = world.Make();
  c->LifePoint->SetPoint(1);
  c->Indomitable(4, 0, 0);
  EXPECT_TRUE(c->IsIndomitable);
  EXPECT_FLOAT_EQ(c->IndomitableHealDelta(), 2.5f);
  c->Indomitable(1, 0, 0);  // already standing: ignored
  EXPECT_FLOAT_EQ(c->IndomitableHealDelta(), 2.5f);
  std::vector<int> lives;
  for (int i = 0; i < 4; ++i) {
    c->Tick();
    EXPECT_EQ(c->ActionState(), State::Indomitable);
    lives.push_back(c->Life());
  }
  // 2.5 a tick: +2, +3, +2, +3 (the last one fills the gauge).
  EXPECT_EQ(lives, (std::vector<int>{3, 6, 8, 10}));
  // The gauge is already full here, but the state lasts until the next tick and keeps the unit
  // from being targeted until then.
  EXPECT_FALSE(c->IsTargetable());
  c->Tick();
  EXPECT_EQ(c->ActionState(), State::Wait);
  EXPECT_FALSE(c->IsIndomitable);
  EXPECT_TRUE(c->IsTargetable());
  // The ignored second call must not be counted, so the count is 1 after two calls.
  EXPECT_EQ(c->Data->Statistics()->IndomitableCount, 1);
}

// A time of zero or less has no ticks to divide by, so the whole life of 1000 becomes the heal of
// a single tick.
TEST_F(CharacterTest, IndomitableWithoutTimeHealsToFullAtOnceAndHandsOverItsModeChange) {
  auto c = world.Make();
  c->LifePoint->SetPoint(1);
  c->Indomitable(0, 5, 61);
  EXPECT_FLOAT_EQ(c->IndomitableHealDelta(), 1000.f);
  c->Tick();
  EXPECT_EQ(c->ActionState(), State::Indomitable);
  EXPECT_EQ(c->Life(), 1000);
  c->Tick();
  EXPECT_EQ(c->ActionState(), State::Wait);
  // The end mode change is pending now, and the next early update of Wait carries it out.
  EXPECT_EQ(c->ModeChangeId(), 61);
  c->Tick();
  EXPECT_EQ(c->modeChanges, 1);
  EXPECT_EQ(c->ModeChangeId(), 0);
  auto negative = world.Make();
  negative->Indomitable(-3, 0, 0);
  EXPECT_FLOAT_EQ(negative->IndomitableHealDelta(), 1000.f);
}

// A pending mode change is held back through an attack and not lost; the first state that allows
// it, here Stun, carries it out.
TEST_F(CharacterTest, AModeChangeWaitsForAStateThatAllowsIt) {
  auto c = world.Make();
  c->ChangeState(State::Attacking, false);
  c->ChangeActionState(false);
  c->SetModeChangeID(7);
  c->Tick();
  EXPECT_EQ(c->modeChanges, 0);
  c->ChangeState(State::Stun, false);
  c->ChangeActionState(false);
  c->Tick(CharacterStatus::Type::Stun);
  EXPECT_EQ(c->modeChanges, 1);
  c->SetModeChangeID(8);
  // Cancelling names an id, and only the pending change with that id is dropped. A late cancel of
  // 7 therefore leaves 8 in place.
  c->CancelModeChangeID(7);
  EXPECT_EQ(c->ModeChangeId(), 8);
  c->CancelModeChangeID(8);
  EXPECT_EQ(c->ModeChangeId(), 0);
}

// The life given is a percentage of the full life: 33 of 1000 gives 330. Life and counts change at
// once, while the state is only requested and the talents wait for a tick of the requester.
TEST_F(CharacterTest, ReviveSetsLifeCountsAndQueuesItsTalentsOnTheRequester) {
  auto c = world.Make();
  auto requester = world.Make();
  int revivals = 0;
  c->AddTalentStandIn(TriggerTiming::Revival,
                      [&](ActivateTiming, BattleObject*, BattleObject*, TalentOption*) { ++revivals; });
  c->LifePoint->SetPoint(1);
  c->Revive(33, 2, requester.get());
  EXPECT_EQ(c->Life(), 330);
  EXPECT_EQ(c->Data->Statistics()->RevivalCount, 1);
  EXPECT_EQ(c->ExtraMotionId(), 2);
  EXPECT_EQ(c->NextActionState(), State::Revival);
  EXPECT_EQ(revivals, 0);
  EXPECT_EQ(requester->LateInstantTalentCount(), 1);
  // Only the requester is ticked here, which shows that the queued talents run on its tick and
  // need none from the revived unit.
  requester->Tick();
  EXPECT_EQ(revivals, 1);
  EXPECT_EQ(requester->LateInstantTalentCount(), 0);
  c->Tick();
  EXPECT_EQ(c->ActionState(), State::Revival);
  EXPECT_FALSE(c->IsTargetable());
  EXPECT_TRUE(TickUntil(*c, State::Wait, 40));
  EXPECT_TRUE(c->IsTargetable());
  EXPECT_EQ(c->ExtraMotionId(), Character::InvalidExtraMotionId);
  // Without a requester the talents run at once; without an extra motion no state is asked.
  c->Revive(50, -1, nullptr);
  EXPECT_EQ(revivals, 2);
  EXPECT_EQ(c->NextActionState(), State::None);
}

// Builds its own two actions and a group, then follows the hand-over from one action to the next.
// Action 1 waits 3 before its main motion and action 2 does not wait.
TEST_F(CharacterTest, SpecialActionWaitsThenRunsAndWalksItsGroup) {
  cSpecialActionData a;
  a.id = 1;
  a.waitMotion = "sp_wait";
  a.mainMotion = "sp_main";
  a.waitTime = 3;
  cSpecialActionData b = a;
  b.id = 2;
  b.waitTime = 0;
  cSpecialActionGroupData group;
  group.id = 10;
  // The first step names an action that has no row, and the steps with id 0 after the second hold
  // no action. So only the second step can run, and the group ends after it.
  group.groupParams = {{99, {0}}, {2, {5}}, {0, {0}}, {0, {0}}, {0, {0}}};
  auto actions = std::make_shared<cSpecialActionDataTable>();
  actions->table = {a, b};
  auto groups = std::make_shared<cSpecialActionGroupDataTable>();
  groups->table = {group};
  // The database is a shared instance, and its tables must be in place before a unit allocates an
  // action by id.
  SpecialActionDatabase::Instance()->SetTables(actions, groups, nullptr, nullptr, nullptr);

  auto c = world.Make();
  c->AllocateSpecialActionData(1, 10, {0});
  EXPECT_TRUE(c->HasSpecialActionGroup());
  c->Tick();
  EXPECT_EQ(c->ActionState(), State::SpecialWait);
  EXPECT_EQ(NowPlaying(*c), "sp_wait");
  EXPECT_TRUE(TickUntil(*c, State::Special, 10));
  EXPECT_EQ(NowPlaying(*c), "sp_main");
  // At the end of the main motion the group's next step that can run is allocated: its first step
  // has no row, so its second (action 2) is taken.
  EXPECT_TRUE(TickUntil(*c, State::Wait, 40));
  EXPECT_TRUE(world.w.world.HasLog(engine::LogType::Error, "not found SpecialAction:99"));
  EXPECT_TRUE(c->HasSpecialActionAllocateData());
  // The step counts the skipped entry as well as the one taken, so it stands at 2 although only
  // one action of the group was allocated.
  EXPECT_EQ(c->SpecialActionGroupStep(), 2);
  c->Tick();
  EXPECT_EQ(c->GetSpecialAction().ActionId(), 2);
  // The parameters come from the group's own step, {5}, and not from the {0} given with the first
  // allocation.
  EXPECT_EQ(c->GetSpecialAction().Params(), (std::vector<int>{5}));
  EXPECT_TRUE(TickUntil(*c, State::Special, 5));
  EXPECT_TRUE(TickUntil(*c, State::Wait, 40));
  // The group is done.
  EXPECT_FALSE(c->HasSpecialActionGroup());
  EXPECT_EQ(c->SpecialActionGroupStep(), 0);
  // Ticks with nothing held pass it by; data stored after them is taken up at the next tick.
  for (int i = 0; i < 3; ++i) c->Tick();
  EXPECT_EQ(c->ActionState(), State::Wait);
  EXPECT_FALSE(c->HasSpecialActionAllocateData());
  c->AllocateSpecialActionData(2, 0, {7});
  c->Tick();
  EXPECT_FALSE(c->HasSpecialActionAllocateData());
  EXPECT_EQ(c->GetSpecialAction().ActionId(), 2);
  EXPECT_EQ(c->GetSpecialAction().Params(), (std::vector<int>{7}));
  EXPECT_TRUE(TickUntil(*c, State::Special, 5));
  // A runner kept over idle ticks and allocated in directly is taken up as well.
  SpecialActionRunner& runner = c->GetSpecialAction();
  EXPECT_TRUE(TickUntil(*c, State::Wait, 40));
  for (int i = 0; i < 3; ++i) c->Tick();
  EXPECT_FALSE(runner.IsExistData());
  // This goes round the character's own allocation call, so the character must notice the data in
  // the runner itself and not rely on having been told.
  runner.Allocate(c.get(), {2, {}});
  ASSERT_TRUE(runner.IsExistData());
  EXPECT_TRUE(TickUntil(*c, State::Special, 5));
}

// Also covers the small stores a character keeps. A null token matches nothing and does not
// overwrite the stored one.
TEST_F(CharacterTest, AppearPlaysOnceThenWaitsAndTokensAndLostCallsAreKept) {
  auto c = world.Make();
  c->SetAppData(true, true);
  EXPECT_TRUE(c->IsAppInvincible());
  c->Tick();
  EXPECT_EQ(c->ActionState(), State::Appear);
  EXPECT_EQ(NowPlaying(*c), "appear");
  EXPECT_TRUE(TickUntil(*c, State::Wait, 30));

  auto token = std::make_shared<TokenData>(cTokenData{}, nullptr, std::make_shared<cUnitCard>(), std::nullopt, 150, 1, 0, 0,
                                           0, false, false);
  c->AddServantToken(token);
  EXPECT_TRUE(c->IsEqualServantToken(token.get()));
  EXPECT_FALSE(c->IsEqualSummonToken(token.get()));
  EXPECT_FALSE(c->IsEqualServantToken(nullptr));
  c->AddServantToken(nullptr);
  EXPECT_EQ(c->GetServantTokenData(), token);
  c->AddExtraConditionIndex(4);
  c->AddExtraConditionIndex(2);
  c->AddExtraConditionIndex(4);
  // Adding 4, 2 and 4 gives {2, 4}: the indices are kept sorted and without duplicates, so a
  // single removal is enough to drop 4.
  EXPECT_EQ(c->GetExtraConditionIndices(), (std::vector<int>{2, 4}));
  c->RemoveExtraConditionIndex(4);
  EXPECT_EQ(c->GetExtraConditionIndices(), (std::vector<int>{2}));
}

// The status given to each Tick decides hate, covert and pausing, and flags can be combined in one
// tick.
TEST_F(CharacterTest, StatusGovernsHateCovertAndPausing) {
  auto c = world.Make();
  EXPECT_EQ(c->Hate(), 0);
  c->Tick(CharacterStatus::Type::Incite | CharacterStatus::Type::Covert);
  EXPECT_EQ(c->Hate(), Character::InciteHate);
  EXPECT_TRUE(c->IsCovert());
  c->Tick(CharacterStatus::Type::TimeStop);
  auto* draw = dynamic_cast<SkeletonDrawObject*>(c->GetInGameObjectData().GetDrawObject().get());
  ASSERT_NE(draw, nullptr);
  // A time scale of 0 is how a pause shows on the skeleton. The lambda reads it anew at each call,
  // so it can be used before and after the resume.
  const auto paused = [draw] { return draw->m_skeletonAnimation()->state()->timeScale == 0.f; };
  EXPECT_TRUE(paused());
  c->ResumeAnim();  // refused while paused by the status
  EXPECT_TRUE(paused());
  // A tick without the time stop lifts the pause by itself, with no call of ResumeAnim.
  c->Tick();
  EXPECT_FALSE(paused());
}

}  // namespace
