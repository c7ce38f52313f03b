/*
 * Tests the staged motions and attacks by running their routines in a small character world
 * without a real battle loop. RunHeld takes the place of the held battle: it advances the given
 * units' animations and the world until the routine ends, and returns the frame count. Zero frames
 * means that the routine ended as it was started, which is how missing units are recognised.
 */
#include "battle/talents/actions/motion/TalentActionMotionFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

using chara_test::CharacterWorld;
using chara_test::NowPlaying;
using chara_test::TestCharacter;
using State = CharacterState::Type;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using talents_test::Params;

// The parameters are one list each, {{404}, {4}} being p0 = 404 and p1 = 4.
template <class A>
std::shared_ptr<A> Make(const std::vector<std::vector<int>>& params) {
  auto action = std::make_shared<A>();
  action->Setup(1, Params(params), nullptr, TriggerTiming::Passive, BuffParamData::BuffTiming::Normal, RangeType::None,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

class TalentMotionActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    // A fixed seed keeps the random rolls the same from run to run.
    GameRandom::Init(7);
  }
  void TearDown() override {
    GameSystem::Instance()->Clear();
    DamageCalcManager::Instance()->Clear();
  }
  // Steps a held battle frame by frame (the held units' animations step on their own) until the
  // routine ends; the frames it took, or -1 when it did not end.
  int RunHeld(engine::Routine routine, const std::vector<engine::Ref<TestCharacter>>& units,
              const std::function<void()>& eachFrame = {}) {
    // Takes the routine over; the first end check comes before any step, so a routine that
    // finishes at once returns 0.
    auto runner = CoroutineRunner::Run(std::move(routine));
    for (int frame = 0; frame < 300; ++frame) {
      if (runner == nullptr || !runner->IsRunning()) return frame;
      if (eachFrame) eachFrame();
      // Nothing else drives the animations here. Without this call the end of a motion would not
      // be reached and the result would be -1.
      for (const auto& unit : units)
        if (unit != nullptr) unit->ActionAnimInCaseOfInvalidPause();
      world.w.world.Step(1);
    }
    return -1;
  }

  CharacterWorld world;
};

TEST_F(TalentMotionActionTest, AStagedMotionPlaysOnceAndTheFormerStateLoopsAgain) {
  auto c = world.Make();
  ASSERT_EQ(c->ActionState(), State::Wait);
  // Puts the unit in the state of a held battle, so that only the pause exemption can make it
  // move.
  c->PauseAnim();
  bool sawAttack = false;
  // Starts true and is combined with and, so a single frame without the flag fails the test;
  // sawAttack needs just one frame with the attack.
  bool heldAnimating = true;
  const int frames =
      RunHeld(TalentActionChangeMotion::CallChangeAnimation(engine::Ref<Character>(c.get()), State::Attacking), {c}, [&] {
        sawAttack = sawAttack || NowPlaying(*c) == "attack";
        heldAnimating = heldAnimating && c->InvalidPauseAnimFlag();
      });
  EXPECT_GT(frames, 1);
  EXPECT_TRUE(sawAttack);
  EXPECT_TRUE(heldAnimating);
  // Back in its wait loop and paused with the rest of the held battle.
  EXPECT_EQ(NowPlaying(*c), "wait");
  EXPECT_FALSE(c->InvalidPauseAnimFlag());
  EXPECT_EQ(c->ActionState(), State::Wait);
}

TEST_F(TalentMotionActionTest, AUnitWithoutArtEndsItsStagedMotionAtOnce) {
  // No figure is cached for this resource: no end notice would ever come.
  world.row.resource = chara_test::kResourceId + 1;
  auto c = world.Make();
  ASSERT_EQ(c->GetInGameObjectData().GetDrawObject(), nullptr);
  EXPECT_LE(RunHeld(TalentActionChangeMotion::CallChangeAnimation(engine::Ref<Character>(c.get()), State::Attacking), {c}),
            1);
  EXPECT_FALSE(c->InvalidPauseAnimFlag());
}

TEST_F(TalentMotionActionTest, StagedActionsOnMissingUnitsReleaseTheBattleAtOnce) {
  const std::vector<std::shared_ptr<TalentAction>> actions = {
      Make<TalentActionChangeEnemyMotion>({{404}, {4}}),
      Make<TalentActionChangePlayerMotion>({{404}, {4}}),
      Make<TalentActionAttackPlayerToEnemy>({{404}, {404}}),
      Make<TalentActionAttackEnemyToPlayer>({{404}, {404}}),
  };
  auto data = std::make_shared<MainPhaseFunctionData>();
  for (const auto& action : actions) {
    SCOPED_TRACE(action->ClassName());
    EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
    auto& events = GameSystem::Instance()->GetMainPhaseEvent();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(RunHeld(events.front().Func()(data), {}), 0);
    // Empties the queue so that the next action is again the only one in it.
    GameSystem::Instance()->ClearMainPhaseEvent();
  }
  // Without both parameters the action is never set up.
  EXPECT_FALSE(Make<TalentActionChangeEnemyMotion>({{1}})->Execute(nullptr, nullptr, nullptr, nullptr));
}

// The attack routine is called directly with both units, so the ids 1 and 2 are not looked up;
// they only satisfy the required parameter count.
TEST_F(TalentMotionActionTest, AStagedAttackTurnsTheAttackerAndHitsTheBlockerOnce) {
  auto attacker = world.Make();
  auto blocker = world.Make();
  blocker->SetPosition({-2.f, 0.f, 0.f}, false);
  // Faces away from the blocker at x = -2, so the turn to the left can be seen.
  attacker->SetLookAtRight(true, true);
  auto action = Make<TalentActionAttackEnemyToPlayer>({{1}, {2}});
  const int frames = RunHeld(
      action->CallAttackFunction(engine::Ref<Character>(attacker.get()), engine::Ref<Character>(blocker.get())), {attacker});
  EXPECT_GT(frames, 1);
  EXPECT_FALSE(attacker->IsLookAtRight());
  EXPECT_EQ(action->Attacker().get(), attacker.get());
  EXPECT_EQ(action->Blocker().get(), blocker.get());
  // Damage is collected first and applied here; the life check would be too early without this
  // call.
  DamageCalcManager::Instance()->Action();
  EXPECT_LT(blocker->Life(), blocker->MaxLife());
  EXPECT_EQ(NowPlaying(*attacker), "wait");
}

}  // namespace
