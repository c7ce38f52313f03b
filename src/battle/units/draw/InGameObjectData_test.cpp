/*
 * Exercises the wrapper between a battle object and its drawn art against real engine objects
 * instead of mocks. A typical test makes an art, hands it to SetupObject, calls the wrapper,
 * advances time and then reads the result from the art itself, its skeleton or its animation
 * state. Time moves in three ways that are not interchangeable: the wrapper's Action steps its
 * event dispatcher, a world step runs engine work such as fades and deferred destruction, and
 * Update on the skeleton plays the animation directly. The draw maker and GameSystem are shared by
 * the whole process, so the tests that rely on them set them first.
 */
#include "battle/units/draw/InGameObjectData.h"

#include <cstdint>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "foundation/draw/SpriteDrawObject.h"
#include "foundation/draw/art/BattleArt.h"

namespace {

using DT = InGameObjectData::DestroyType;

// Gives each test its own engine world, since gtest builds a new fixture object per test; objects
// made in one test are not meant to be used in another.
class InGameObjectDataTest : public ::testing::Test {
 protected:
  engine::testing::World w;
};

// The cast is unchecked, so pass only an art known to be a skeleton, such as one from
// MakeSkeletonArt; a sprite here would be undefined behaviour. The pointer does not own the art
// and is null once the handle no longer resolves.
SkeletonDrawObject* AsSkeleton(const engine::Ref<GeneralDrawObject>& art) {
  return static_cast<SkeletonDrawObject*>(art.get());
}

TEST_F(InGameObjectDataTest, WithoutArtItLooksRightAndDestroyCallsBack) {
  InGameObjectData data;
  EXPECT_TRUE(data.IsLookAtRight());
  // No dispatcher until an art is set up: what forwards to it answers and does nothing.
  data.SetupObject(nullptr);
  // Both overloads are asked, because each tests the made flag itself; as_const is what selects
  // the const one.
  EXPECT_EQ(data.GetInGameObjectEvent(), nullptr);
  EXPECT_EQ(std::as_const(data).GetInGameObjectEvent(), nullptr);
  data.SetTrackTime(1.f, false);
  data.Action();
  EXPECT_EQ(data.GetTrackTime(), 0.f);
  EXPECT_EQ(data.NowAnimStamp(), 0u);
  // Must cope with an empty art handle and an unmade dispatcher, as a tick may ask for the
  // prefetch before any art is set up.
  data.PrefetchHandleSlots();
  int calls = 0;
  // With no art there is nothing to wait for: the callback has to run inside the call, as no step
  // follows before the count is read.
  data.DestroyObject(
      DT::Instant, [&] { ++calls; }, nullptr);
  EXPECT_EQ(calls, 1);
}

// A figure made by the draw maker: the adapter reaches its skeleton through the rules' own view of
// it, animates it tick by tick, and forgets the skeleton once the figure is gone.
TEST_F(InGameObjectDataTest, TheMakersFigureAnimatesThroughTheAdapter) {
  // The maker has to be named before DressFigure, which otherwise yields no art. It is
  // process-wide state, hence the reset to null at the end of the test.
  BattleArtFactory::Set(std::make_unique<DrawObjectArtFactory>());
  auto obj = engine::GameObject::Create("unit");
  obj->AddComponent<engine::SkeletonAnimation>()->Load(battle_test::kSkeletonJson);
  const engine::Ref<BattleArt> art = BattleArtFactory::DressFigure(obj, "unit");
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->DrawnLook(), BattleArt::Look::Skeleton);
  InGameObjectData data;
  data.SetupObject(art);
  ASSERT_TRUE(data.IsSkeletonObject());
  ASSERT_NE(data.FigureAnimation(), nullptr);
  // Compares addresses: the wrapper must hand out the object's own component, so that changes made
  // through either are seen by both.
  EXPECT_EQ(data.FigureAnimation(), obj->GetComponent<engine::SkeletonAnimation>().get());
  data.ChangeAnimation("attack", InGameObjectData::LoopType::None);
  EXPECT_TRUE(data.CheckSameNowAnim("attack"));
  // Zero is reserved for having no animation state, so a playing art must give something else.
  const std::uint64_t stamp = data.NowAnimStamp();
  EXPECT_NE(stamp, 0u);
  const float before = data.GetTrackTime();
  data.Action();
  w.Step(1);
  EXPECT_GT(data.GetTrackTime(), before);
  data.ChangePetrifaction();
  data.ChangeNormal();
  data.ChangeTail();
  // Destroys at once, so no step is needed before the checks. The wrapper still stores its raw
  // skeleton pointer here; the answers turn to none because that pointer is read only while the
  // art's handle resolves.
  engine::DestroyImmediate(obj);
  EXPECT_FALSE(data.IsSkeletonObject());
  EXPECT_EQ(data.FigureAnimation(), nullptr);
  EXPECT_FALSE(data.CheckSameNowAnim("attack"));
  BattleArtFactory::Set(nullptr);
}

// Without a maker a figure is not made: a logged error, and an adapter set up with none stays
// inert.
TEST_F(InGameObjectDataTest, WithoutAMakerAFigureIsALoggedErrorAndNone) {
  // Clears the maker explicitly, so the outcome does not depend on which test ran before; the
  // captured log is emptied for the same reason.
  BattleArtFactory::Set(nullptr);
  engine::Debug::ClearCaptured();
  auto obj = engine::GameObject::Create("unit");
  obj->AddComponent<engine::SkeletonAnimation>()->Load(battle_test::kSkeletonJson);
  const engine::Ref<BattleArt> art = BattleArtFactory::DressFigure(obj, "unit 7");
  EXPECT_EQ(art, nullptr);
  bool logged = false;
  for (const engine::LogEntry& entry : engine::Debug::Captured()) {
    // The second argument of DressFigure is the name that ends up in the message, which lets a log
    // reader tell which figure failed.
    logged = logged || (entry.type == engine::LogType::Error &&
                        entry.message.find("no draw maker is named: the figure of unit 7") != std::string::npos);
  }
  EXPECT_TRUE(logged);
  EXPECT_EQ(BattleArtFactory::DressFigure(nullptr, "nothing"), nullptr);
  InGameObjectData data;
  // The null art is passed on as a caller would do it. Each call below must then do nothing,
  // including the petrified look and the tail, which otherwise reach into a skeleton.
  data.SetupObject(art);
  data.ChangeAnimation("attack", InGameObjectData::LoopType::Normal);
  data.LookAtRight(false);
  data.ChangePetrifaction();
  data.LateChangeTail();
  EXPECT_FALSE(data.CheckSameNowAnim("attack"));
  EXPECT_EQ(data.FigureAnimation(), nullptr);
  EXPECT_EQ(data.GetArtObject(), nullptr);
}

TEST_F(InGameObjectDataTest, SetupRaisesTheArtAndStartsADispatcher) {
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  // SetupObject itself moves the art to z 0.5; nothing else has touched the transform yet.
  EXPECT_FLOAT_EQ(art->transform()->localPosition().z, 0.5f);
  ASSERT_NE(data.GetInGameObjectEvent(), nullptr);
  EXPECT_TRUE(data.IsSkeletonObject());
  EXPECT_TRUE(data.IsEnableAnimation("attack"));
  data.ChangeAnimation("attack_twice", InGameObjectData::LoopType::None);
  EXPECT_TRUE(data.CheckSameNowAnim("attack_twice"));
  // The exact check refuses a name that is merely the beginning of the playing one, while the base
  // check accepts "attack" for "attack_twice". Callers must pick the one they mean.
  EXPECT_FALSE(data.CheckSameNowAnim("attack"));
  EXPECT_TRUE(data.CheckSameNowBaseAnim("attack"));
  data.LookAtRight(false);
  EXPECT_FALSE(data.IsLookAtRight());
}

TEST_F(InGameObjectDataTest, MidwayLoopArmsOnlyWhenTheDispatcherKnowsTheEvents) {
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  InGameObjectEvent* ev = data.GetInGameObjectEvent();
  // Without keyframe actions the dispatcher does not know "win"'s events: it plays once.
  data.ChangeAnimation("win", InGameObjectData::LoopType::Midway);
  EXPECT_FALSE(data.MidwayLoopArmed());
  // Once an action is registered its events are known and LOOP_START arms the loop.
  ASSERT_TRUE(ev->AddKeyframeAction(
      "win", InGameObjectEvent::EventType::LOOP_END, [](const engine::SkeletonEvent*) {}, false));
  // The loop is armed while the animation is being changed, so registering the action is not
  // enough by itself: "win" has to be started again afterwards.
  data.ChangeAnimation("win", InGameObjectData::LoopType::Midway);
  EXPECT_TRUE(data.MidwayLoopArmed());
  EXPECT_FLOAT_EQ(data.LoopStartTiming(), 0.5f);
  // The art's LOOP_END at 1.5 s sends the track back to 0.5 s.
  auto* skeleton = AsSkeleton(art)->m_skeletonAnimation();
  // One update of 1.6 s crosses LOOP_END at 1.5 s. The track lands on 0.5 s, not 0.6 s: the 0.1 s
  // of overshoot is dropped.
  skeleton->Update(1.6f);
  EXPECT_NEAR(skeleton->state()->GetCurrent(0)->trackTime(), 0.5f, 1e-4f);
}

TEST_F(InGameObjectDataTest, LoopEndWhileNotArmedDoesNothing) {
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  data.ChangeAnimation("win", InGameObjectData::LoopType::None);
  auto* skeleton = AsSkeleton(art)->m_skeletonAnimation();
  // The same 1.6 s as in the armed case, so LOOP_END is crossed here too; the track staying at 1.6
  // s shows that the event alone moves nothing.
  skeleton->Update(1.6f);
  EXPECT_NEAR(skeleton->state()->GetCurrent(0)->trackTime(), 1.6f, 1e-4f);
}

TEST_F(InGameObjectDataTest, DontRunsTheCallbackAndLeavesTheArt) {
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  int calls = 0;
  data.DestroyObject(
      DT::Dont, [&] { ++calls; }, nullptr);
  w.Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_NE(art, nullptr);
  // The art lives on but the wrapper has forgotten it, so whoever keeps the art must hold a handle
  // of their own.
  EXPECT_EQ(data.GetArtObject(), nullptr);
}

TEST_F(InGameObjectDataTest, SuitableWaitsForTheLostMotionOnASkeleton) {
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  int calls = 0;
  data.DestroyObject(
      DT::Suitable, [&] { ++calls; }, nullptr);
  // The lost motion starts within DestroyObject, before any tick has passed.
  EXPECT_EQ(AsSkeleton(art)->m_skeletonAnimation()->state()->GetCurrent(0)->animation()->name, "dead");
  // "dead" lasts 30 ticks: the leaving object keeps stepping the dispatcher.
  for (int i = 0; i < 30; ++i) data.Action();
  EXPECT_EQ(calls, 0);
  data.Action();
  EXPECT_EQ(calls, 1);
  // The callback comes before the art is gone: its destruction takes effect with the next world
  // step.
  w.Step(1);
  EXPECT_EQ(art, nullptr);
}

TEST_F(InGameObjectDataTest, SuitableFadesASpriteOverFifteenTicks) {
  auto obj = engine::GameObject::Create("sprite");
  obj->AddComponent<engine::SpriteRenderer>();
  // A sprite has no lost motion to play, so Suitable falls back to the fade for it.
  engine::Ref<GeneralDrawObject> sprite = SpriteDrawObject::Create(obj);
  InGameObjectData data;
  data.SetupObject(sprite);
  int calls = 0;
  data.DestroyObject(
      DT::Suitable, [&] { ++calls; }, nullptr);
  // Fifteen steps of fading; the sixteenth update sets the end colour and calls back.
  w.Step(15);
  EXPECT_EQ(calls, 0);
  w.Step(1);
  EXPECT_EQ(calls, 1);
  // The callback ran on step 16 and the art is gone after step 17, so a callback may still find
  // the art there.
  w.Step(1);
  EXPECT_EQ(sprite, nullptr);
}

TEST_F(InGameObjectDataTest, BossArtGoesAfterFiveSecondsThenItsOwner) {
  // Called for its effect of making the battle's system, which the boss's delayed removal depends
  // on; the next test shows the removal ending with it.
  GameSystem::Instance();
  auto owner = engine::GameObject::Create("boss");
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  int calls = 0;
  data.DestroyObject(
      DT::Boss, [&] { ++calls; }, owner);
  // For a boss the callback does not wait for the art: it has run before the first step.
  EXPECT_EQ(calls, 1);
  // Five seconds are 150 steps at 30 ticks a second, and the art is still there at the end of
  // them.
  w.Step(150);
  EXPECT_NE(art, nullptr);
  // The fade takes 15 steps, and two more leave room for its closing update and the deferred
  // destruction: 150 + 17 = 167 steps in all.
  w.Step(InGameObjectData::FadeDestroyTime + 2);
  EXPECT_EQ(art, nullptr);
  EXPECT_EQ(owner, nullptr);
}

TEST_F(InGameObjectDataTest, BossRemovalEndsWithTheBattle) {
  GameSystem::Instance();
  auto owner = engine::GameObject::Create("boss");
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  data.DestroyObject(DT::Boss, nullptr, owner);
  // Stops well inside the 150 steps of waiting, so the battle closes while the removal is still
  // pending.
  w.Step(60);
  GameSystem::Instance()->Clear();  // the battle closes
  GameSystem::Instance();           // and the next one starts
  // Together with the 60 before, far more than the 167 a removal needs. Art and owner both
  // remaining shows that the new battle does not take over the old one's pending work.
  w.Step(300);
  EXPECT_NE(art, nullptr);
  EXPECT_NE(owner, nullptr);
}

TEST_F(InGameObjectDataTest, BossRemovalSurvivesAnOwnerThatIsAlreadyGone) {
  GameSystem::Instance();
  auto owner = engine::GameObject::Create("boss");
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  data.DestroyObject(DT::Boss, nullptr, owner);
  // Owner and art are both destroyed while the removal is still waiting, so it later wakes up to
  // two empty handles.
  engine::Destroy(owner);
  engine::Destroy(engine::Ref<engine::GameObject>(art->gameObject()));
  // More than the 167 steps of wait and fade, so the removal has had its whole course before the
  // log is checked.
  w.Step(200);
  EXPECT_EQ(owner, nullptr);
  EXPECT_FALSE(w.HasLog(engine::LogType::Error, ""));
}

TEST_F(InGameObjectDataTest, PetrifiedLookAndTail) {
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  auto* skeleton = AsSkeleton(art)->m_skeletonAnimation();
  data.ChangePetrifaction();
  EXPECT_EQ(skeleton->materialShader(), InGameObjectData::GrayscaleShaderName);
  data.ChangeNormal();
  EXPECT_EQ(skeleton->materialShader(), "");
  // The tail is read only after an animation change and an update: the attachment has to hold
  // through both, not just at the moment of the call.
  data.LateChangeTail();
  data.ChangeAnimation("wait", InGameObjectData::LoopType::Normal);
  skeleton->Update(0.1f);
  EXPECT_EQ(skeleton->skeleton()->FindSlot("En_Tail")->attachment, "En_Tail2");
}

// The wrapper hands a facing the art already has only when handing it would write something.
TEST_F(InGameObjectDataTest, ARepeatedFacingReachesTheArtWhenItWouldWriteSomething) {
  struct Case {
    // Printed when a check fails, as the loop would otherwise not tell which case it was in.
    const char* what;
    // Runs between two facings to the right; answers the object whose x scale is checked then.
    engine::Ref<engine::GameObject> (*between)(InGameObjectData& data, const engine::Ref<GeneralDrawObject>& art);
    // The sign carries the facing, negative for right, and the size comes from the art's own
    // scale.
    float expectedX;
  };
  const Case cases[] = {
      {"nothing",
       [](InGameObjectData&, const engine::Ref<GeneralDrawObject>& art) {
         return engine::Ref<engine::GameObject>(art->gameObject());
       },
       -1.f},
      {"a separate object added to the art",
       [](InGameObjectData&, const engine::Ref<GeneralDrawObject>& art) {
         auto added = engine::GameObject::Create("added");
         // The edit raises the count of separate object edits, so it no longer equals the one the
         // wrapper remembered. The second facing therefore goes through and turns the new object
         // as well.
         AsSkeleton(art)->SeparateObject()["added"] = added;
         return added;
       },
       -1.f},
      {"a separate object added to another art",
       [](InGameObjectData&, const engine::Ref<GeneralDrawObject>& art) {
         // Counted on: the wrapper asks its own art again, which keeps its facing.
         auto other = battle_test::MakeSkeletonArt("other");
         AsSkeleton(other)->SeparateObject()["added"] = engine::GameObject::Create("added");
         return engine::Ref<engine::GameObject>(art->gameObject());
       },
       -1.f},
      {"the scale of an art with a separate object changed",
       [](InGameObjectData& data, const engine::Ref<GeneralDrawObject>& art) {
         auto follower = engine::GameObject::Create("follower");
         AsSkeleton(art)->SeparateObject()["follower"] = follower;
         // Brings the follower in line first, with the edits already counted. The scale change
         // after it alters no count, so a wrapper that trusted the count alone would skip the next
         // facing and leave the follower at -1 instead of -2.
         data.LookAtRight(true);
         art->transform()->SetLocalScale({-2.f, 1.f, 1.f});
         return follower;
       },
       -2.f},
      {"a new art",
       [](InGameObjectData& data, const engine::Ref<GeneralDrawObject>&) {
         auto fresh = battle_test::MakeSkeletonArt("fresh");
         // Setup must drop the remembered facing: right was given to the old art, and the new one
         // has not been told yet.
         data.SetupObject(fresh);
         return engine::Ref<engine::GameObject>(fresh->gameObject());
       },
       -1.f},
  };
  for (const Case& c : cases) {
    // Art and wrapper are new for each case, so no remembered facing carries over from the one
    // before.
    auto art = battle_test::MakeSkeletonArt();
    InGameObjectData data;
    data.SetupObject(art);
    data.LookAtRight(true);
    const engine::Ref<engine::GameObject> checked = c.between(data, art);
    data.LookAtRight(true);
    EXPECT_EQ(checked->transform()->localScale().x, c.expectedX) << c.what;
    EXPECT_TRUE(data.IsLookAtRight()) << c.what;
    // The opposite facing must get through whatever the case left behind, or the shortcut would
    // freeze the art's direction.
    data.LookAtRight(false);
    EXPECT_FALSE(data.IsLookAtRight()) << c.what;
  }
}

TEST_F(InGameObjectDataTest, TheAnimationStampIsTheArtsUntilTheArtIsGone) {
  auto art = battle_test::MakeSkeletonArt();
  InGameObjectData data;
  data.SetupObject(art);
  const engine::AnimationState* state = AsSkeleton(art)->m_skeletonAnimation()->state();
  ASSERT_NE(state, nullptr);
  const std::uint64_t first = data.NowAnimStamp();
  EXPECT_EQ(first, state->entryStamp());
  data.ChangeAnimation("attack", InGameObjectData::LoopType::None);
  // A change of animation must move the stamp, because callers may keep an answer of
  // CheckSameNowAnim for as long as it stays the same.
  EXPECT_NE(data.NowAnimStamp(), first);
  EXPECT_EQ(data.NowAnimStamp(), state->entryStamp());
  // A reload gives the art's animation another state: the stamp follows it.
  engine::SkeletonAnimation* animation = AsSkeleton(art)->m_skeletonAnimation();
  ASSERT_TRUE(animation->Load(battle_test::kSkeletonJson));
  ASSERT_NE(animation->state(), state);
  // No second SetupObject is made: the mirror bound at setup is handed from the old state to its
  // replacement.
  EXPECT_EQ(data.NowAnimStamp(), animation->state()->entryStamp());
  data.ChangeAnimation("attack", InGameObjectData::LoopType::None);
  EXPECT_EQ(data.NowAnimStamp(), animation->state()->entryStamp());
  // Another wrapper over the same art: both keep telling the stamp.
  InGameObjectData second;
  // Binding a second mirror must not push out the first, so one state has to serve several
  // wrappers.
  second.SetupObject(art);
  // Goes straight to the state, past both wrappers, so the new stamp can reach them only through
  // their mirrors.
  animation->state()->ClearTracks();
  EXPECT_EQ(data.NowAnimStamp(), animation->state()->entryStamp());
  EXPECT_EQ(second.NowAnimStamp(), animation->state()->entryStamp());
  // The art's animation loses its state, then gets one again.
  animation->Initialize(nullptr);
  EXPECT_EQ(data.NowAnimStamp(), 0u);
  ASSERT_TRUE(animation->Load(battle_test::kSkeletonJson));
  EXPECT_EQ(data.NowAnimStamp(), animation->state()->entryStamp());
  EXPECT_EQ(second.NowAnimStamp(), animation->state()->entryStamp());
  engine::Destroy(engine::Ref<engine::GameObject>(art->gameObject()));
  w.Step(1);
  EXPECT_EQ(data.NowAnimStamp(), 0u);
  EXPECT_EQ(second.NowAnimStamp(), 0u);

  InGameObjectData forgetting;
  auto kept = battle_test::MakeSkeletonArt("kept");
  forgetting.SetupObject(kept);
  EXPECT_NE(forgetting.NowAnimStamp(), 0u);
  // Here the art and its state live on, so the 0 comes from the wrapper letting go, not from
  // anything being destroyed.
  forgetting.DestroyObject(DT::Dont, nullptr, nullptr);
  EXPECT_NE(kept, nullptr);
  EXPECT_EQ(forgetting.NowAnimStamp(), 0u);
}

// The wrapper's calls capture it alone: once it is gone, or set up with another art, the old art's
// events must reach none of them (the sanitizers catch a call into a freed wrapper).
TEST_F(InGameObjectDataTest, AnArtsEventsReachNoCallOfAWrapperGoneOrSetUpAgain) {
  auto art = battle_test::MakeSkeletonArt();
  auto* skeleton = AsSkeleton(art)->m_skeletonAnimation();
  // Registers the action first, since Midway arms only for known events. A failed assertion
  // returns from this lambda alone; the test itself would carry on.
  const auto armMidwayLoop = [](InGameObjectData& data) {
    ASSERT_TRUE(data.GetInGameObjectEvent()->AddKeyframeAction(
        "win", InGameObjectEvent::EventType::LOOP_END, [](const engine::SkeletonEvent*) {}, false));
    data.ChangeAnimation("win", InGameObjectData::LoopType::Midway);
    ASSERT_TRUE(data.MidwayLoopArmed());
  };
  {
    auto data = std::make_unique<InGameObjectData>();
    data->SetupObject(art);
    armMidwayLoop(*data);
    // One handler sits on the art's state while the wrapper lives; this is the baseline that makes
    // the count of 0 after the scope meaningful.
    EXPECT_EQ(skeleton->state()->Event.Count(), 1u);
  }
  // The wrapper declares no destructor, so the unhooking happens as its members are destroyed, the
  // dispatcher held in place among them.
  EXPECT_EQ(skeleton->state()->Event.Count(), 0u);
  // Past LOOP_END at 1.5 s: an armed loop would have sent the track back to 0.5 s.
  skeleton->Update(1.6f);
  EXPECT_NEAR(skeleton->state()->GetCurrent(0)->trackTime(), 1.6f, 1e-4f);

  auto first = battle_test::MakeSkeletonArt();
  auto* firstSkeleton = AsSkeleton(first)->m_skeletonAnimation();
  InGameObjectData data;
  data.SetupObject(first);
  armMidwayLoop(data);
  // Replacing the art must unhook from the old one during setup, as the old art stays alive and
  // can still play its events.
  data.SetupObject(battle_test::MakeSkeletonArt());
  EXPECT_EQ(firstSkeleton->state()->Event.Count(), 0u);
  firstSkeleton->Update(1.6f);
  EXPECT_NEAR(firstSkeleton->state()->GetCurrent(0)->trackTime(), 1.6f, 1e-4f);

  // The art destroyed before the wrapper: its state, still held, loses the handler with the wrapper
  // and plays on without reaching it.
  auto lastArt = battle_test::MakeSkeletonArt();
  std::shared_ptr<engine::AnimationState> held;
  {
    InGameObjectData last;
    last.SetupObject(lastArt);
    armMidwayLoop(last);
    // Shares ownership of the state, so it outlives the art destroyed below and can still be asked
    // for its handlers.
    held = AsSkeleton(lastArt)->m_skeletonAnimation()->state()->shared_from_this();
    ASSERT_EQ(held->Event.Count(), 1u);
    // Reverses the usual order: the art goes first and the wrapper at the closing brace, so the
    // unhooking cannot rely on the art's handle still resolving.
    engine::DestroyImmediate(lastArt->gameObject());
  }
  EXPECT_EQ(held->Event.Count(), 0u);
  // Starts "win" afresh so that the 1.6 s update crosses LOOP_END once more, now with no wrapper
  // left to send the track back.
  ASSERT_NE(held->SetAnimation(0, "win", false), nullptr);
  held->Update(1.6f);
  EXPECT_NEAR(held->GetCurrent(0)->trackTime(), 1.6f, 1e-4f);
}

}  // namespace
