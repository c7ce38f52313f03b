/*
 * Runs the draw object kinds in a stepped test world and checks when their animation end callbacks
 * fire, what pausing, stopping and destroying do, and how facing, scale, colour and time settings
 * reach the engine components. Tests wrap an object with the kind's Create, advance frames with
 * w.Step and compare callback counts before and after the expected end. The step counts fit about
 * 30 frames a second, so 20 steps cover roughly 0.67 s. A Ref that compares equal to null after
 * stepping means the object has been destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "engine/timeline/TimelineAsset.h"
#include "foundation/draw/MultiDrawObject.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/draw/SkeletonUIDrawObject.h"
#include "foundation/draw/SpriteDrawObject.h"
#include "foundation/draw/TimelineDrawObject.h"

namespace {

// Three lengths that end at different step counts: attack at about 15 steps, wait at 30 and win at
// 60. Only win carries the LOOP_START and LOOP_END events that a midway loop uses.
const char* kSkeleton = R"({"name": "u", "bones": [{"name": "root"}],
 "skins": [{"name": "default"}, {"name": "Skin_2"}],
 "animations": [{"name": "attack", "duration": 0.5}, {"name": "wait", "duration": 1.0},
  {"name": "win", "duration": 2.0, "events": [{"name": "LOOP_START", "time": 0.5}, {"name": "LOOP_END", "time": 1.5}]}]})";

class DrawObjectKindsTest : public ::testing::Test {
 protected:
  engine::Ref<SkeletonDrawObject> NewSkeleton() {
    auto obj = engine::GameObject::Create("unit");
    obj->AddComponent<engine::SkeletonAnimation>()->Load(kSkeleton);
    return SkeletonDrawObject::Create(obj);
  }
  // A burst that stops emitting after its duration; particles live 0.1 s more.
  engine::Ref<ParticleDrawObject> NewBurst() {
    auto obj = engine::GameObject::Create("burst");
    auto system = obj->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    system->main.duration = 0.2f;
    system->main.startLifetime = 0.1f;
    auto child = engine::GameObject::Create("spark", obj->transform());
    auto spark = child->AddComponent<engine::ParticleSystem>();
    spark->main.loop = false;
    spark->main.duration = 0.2f;
    spark->main.startLifetime = 0.1f;
    return ParticleDrawObject::Create(obj);
  }

  engine::testing::World w;
};

TEST_F(DrawObjectKindsTest, AParticleObjectEndsOnceWhenItsSystemsDie) {
  // Both settings must report the end once; only the first also destroys the object, which the
  // last check reads through the Ref.
  for (const bool endDestroy : {true, false}) {
    auto burst = NewBurst();
    ASSERT_NE(burst->MainSystem(), nullptr);
    EXPECT_EQ(burst->ChildSystems().size(), 1u);
    burst->SetEndDestroy(endDestroy);
    int calls = 0;
    burst->AddAnimationEndCall([&] { ++calls; });
    // 3 steps are about 0.1 s, inside the 0.2 s of emission; the 30 that follow pass the 0.3 s at
    // which the last particle dies.
    w.Step(3);
    EXPECT_EQ(calls, 0);
    w.Step(30);
    EXPECT_EQ(calls, 1) << "end destroy " << endDestroy;
    EXPECT_EQ(burst == nullptr, endDestroy);
  }
}

TEST_F(DrawObjectKindsTest, APausedParticleObjectNeitherRunsNorEnds) {
  auto burst = NewBurst();
  burst->PauseAnim();
  int calls = 0;
  burst->AddAnimationEndCall([&] { ++calls; });
  // 60 steps are about 2 s, far beyond the burst's 0.3 s, so a pause that let time run would show
  // as a call.
  w.Step(60);
  EXPECT_EQ(calls, 0);
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->MainSystem()->isPaused() || burst->MainSystem()->isStopped());
  burst->ResumeAnim();
  w.Step(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(DrawObjectKindsTest, StoppingAParticleObjectLetsItEndAndWithoutSystemEndsAtOnce) {
  auto burst = NewBurst();
  // With both systems looping the effect does not end by itself, so StopParticleSystem must bring
  // about the end checked below.
  for (auto* s : {burst->MainSystem().get(), burst->ChildSystems()[0].get()}) {
    s->main.loop = true;
  }
  w.Step(60);
  ASSERT_NE(burst, nullptr);
  burst->StopParticleSystem();
  // Particles already emitted live out their 0.1 s, about 3 steps, before the object goes. It goes
  // without SetEndDestroy having been called, so destroying at the end is the default.
  w.Step(10);
  EXPECT_EQ(burst, nullptr);
  // With no system there are no particles to wait for, so a single step is enough.
  auto empty = ParticleDrawObject::Create(engine::GameObject::Create("none"));
  empty->StopParticleSystem();
  w.Step(1);
  EXPECT_EQ(empty, nullptr);
}

TEST_F(DrawObjectKindsTest, ParticleColourAndLoopReachEverySystem) {
  auto burst = NewBurst();
  burst->SetColor(engine::Color::red());
  burst->SetLoopFlag(true);
  EXPECT_EQ(burst->ChildSystems()[0]->main.startColor, engine::Color::red());
  EXPECT_TRUE(burst->ChildSystems()[0]->main.loop);
  EXPECT_TRUE(burst->GetLoopFlag());
  EXPECT_EQ(burst->GetColor(), engine::Color::red());
}

TEST_F(DrawObjectKindsTest, AMissingAnimationReleasesTheWaitingCallbacks) {
  auto unit = NewSkeleton();
  unit->ChangeAnimation("wait", true, false);
  int calls = 0;
  unit->AddAnimationEndCall([&] { ++calls; });
  // An unknown name runs the pending callback at once instead of dropping it, so whoever waits for
  // the end is not left hanging. It also clears the current animation name.
  unit->ChangeAnimation("nothing", false, false);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(unit->CurrentAnimationName().has_value());
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "nothing"));
  // Without a current animation an end call is ignored.
  unit->AddAnimationEndCall([&] { ++calls; });
  w.Step(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(DrawObjectKindsTest, EndCallbacksRunOnceTheAnimationCompletes) {
  auto unit = NewSkeleton();
  unit->ChangeAnimation("attack", false, false);
  std::vector<int> order;
  unit->AddAnimationEndCall([&] { order.push_back(1); });
  unit->AddAnimationEndCall([&] { order.push_back(2); });
  // 10 steps are about 0.33 s of attack's 0.5 s; the next 10 pass its end.
  w.Step(10);
  EXPECT_TRUE(order.empty());
  w.Step(10);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  w.Step(30);
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(DrawObjectKindsTest, ACallbackThatStartsTheNextAnimationLeavesTheRestOfItsRound) {
  auto unit = NewSkeleton();
  unit->ChangeAnimation("attack", false, false);
  std::vector<std::string> seen;
  unit->AddAnimationEndCall([&] {
    seen.push_back("first");
    // Started inside a round, the new animation does not clear the list, so "second" still runs.
    // The callback added on the following line lies past the count taken at the round's start and
    // waits for the next end, about 15 steps later.
    unit->ChangeAnimation("attack", false, false);
    unit->AddAnimationEndCall([&] { seen.push_back("next round"); });
  });
  unit->AddAnimationEndCall([&] { seen.push_back("second"); });
  w.Step(20);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
  w.Step(20);
  EXPECT_EQ(seen.back(), "next round");
}

TEST_F(DrawObjectKindsTest, StartingAnAnimationFromOutsideDropsTheWaitingCallbacks) {
  auto unit = NewSkeleton();
  unit->ChangeAnimation("attack", false, false);
  int calls = 0;
  const int id = unit->AddAnimationEndCall([&] { ++calls; });
  EXPECT_NE(id, 0);
  // Outside a round a new animation drops what was waiting for the old one, unlike an unknown
  // name, which runs it.
  unit->ChangeAnimation("wait", false, false);
  w.Step(60);
  EXPECT_EQ(calls, 0);
  // A removed callback does not run either.
  unit->ChangeAnimation("attack", false, false);
  // Adds 10 rather than 1, so a total of 1 proves that just the other callback ran.
  const int removed = unit->AddAnimationEndCall([&] { calls += 10; });
  unit->AddAnimationEndCall([&] { ++calls; });
  unit->RemoveAnimationEndCall(removed);
  w.Step(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(DrawObjectKindsTest, AMidwayLoopPlaysItsOpeningOnceThenLoopsBetweenItsEvents) {
  auto unit = NewSkeleton();
  unit->ChangeAnimation("win", SkeletonDrawObject::LoopType::Midway, true);
  // 120 steps are about 4 s, twice the length of win, so the track must have jumped back from 1.5
  // to 0.5 more than once.
  w.Step(120);
  const auto entry = unit->m_skeletonAnimation()->state()->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  // The repeat is made by jumping between the events, so the track entry itself is not a looping
  // one.
  EXPECT_FALSE(entry->loop);
  EXPECT_EQ(unit->LoopStartTiming(), 0.5f);
  EXPECT_GE(entry->trackTime(), 0.5f);
  EXPECT_LE(entry->trackTime(), 1.5f + 1.f / 30.f);
}

TEST_F(DrawObjectKindsTest, SkeletonTimeScalePauseSkinAndShadow) {
  auto obj = engine::GameObject::Create("unit");
  obj->AddComponent<engine::SkeletonAnimation>()->Load(kSkeleton);
  auto shadow = engine::GameObject::Create("0", obj->transform());
  auto unit = SkeletonDrawObject::Create(obj);
  EXPECT_EQ(unit->GetSeparateObject(SkeletonDrawObject::SeparateShadowName), shadow);
  unit->ChangeTimeScale(2.f);
  unit->ChangeAnimation("wait", true, false);
  EXPECT_EQ(unit->m_skeletonAnimation()->state()->GetCurrent(0)->timeScale, 2.f);
  unit->PauseAnim();
  const float before = unit->m_skeletonAnimation()->state()->GetCurrent(0)->trackTime();
  w.Step(5);
  EXPECT_EQ(unit->m_skeletonAnimation()->state()->GetCurrent(0)->trackTime(), before);
  unit->ResumeAnim();
  EXPECT_EQ(unit->TimeScale(), 2.f);
  unit->ChangeSkin(2);
  ASSERT_NE(unit->m_skeletonAnimation()->skeleton()->skin(), nullptr);
  EXPECT_EQ(unit->m_skeletonAnimation()->skeleton()->skin()->name, "Skin_2");
  unit->ChangeShader("Gray");
  // A second change must not overwrite the remembered shader: restoring goes back to the one
  // before Gray, not to Gray.
  unit->ChangeShader("Other");
  unit->RestoreShader();
  EXPECT_EQ(unit->m_skeletonAnimation()->materialShader(), "");
}

// A separate object elsewhere follows the facing; a repeated facing skips the separate objects
// only while nothing they follow changed.
TEST_F(DrawObjectKindsTest, ASeparateObjectElsewhereFollowsTheFacingAndEachChangeOfWhatItFollows) {
  // One change that must defeat the shortcut for a repeated facing, with the x scale expected
  // afterwards.
  struct Case {
    const char* what;
    // Changes something between two calls of the same facing; answers the object to check.
    engine::Ref<engine::GameObject> (*change)(const engine::Ref<SkeletonDrawObject>& unit,
                                              const engine::Ref<engine::GameObject>& elsewhere);
    float expectedX;
  };
  const Case cases[] = {
      {"the art's scale changed",
       [](const engine::Ref<SkeletonDrawObject>& unit, const engine::Ref<engine::GameObject>& elsewhere) {
         // The art's x is -2 here, and the object elsewhere takes over that value: it goes from -1
         // to -2.
         unit->transform()->SetLocalScale({-2.f, 3.f, 1.f});
         return elsewhere;
       },
       -2.f},
      {"a separate object was added",
       [](const engine::Ref<SkeletonDrawObject>& unit, const engine::Ref<engine::GameObject>&) {
         auto added = engine::GameObject::Create("added");
         unit->SeparateObject()["c"] = added;
         return added;
       },
       -1.f},
      {"a child of the art moved elsewhere",
       [](const engine::Ref<SkeletonDrawObject>& unit, const engine::Ref<engine::GameObject>&) {
         engine::Transform* child = unit->transform()->Find("child");
         child->SetParent(nullptr, false);
         return engine::Ref<engine::GameObject>(child->gameObject());
       },
       -1.f},
  };
  for (const Case& c : cases) {
    auto unit = NewSkeleton();
    auto elsewhere = engine::GameObject::Create("shadow");
    auto child = engine::GameObject::Create("child", unit->transform());
    unit->SeparateObject()["a"] = elsewhere;
    unit->SeparateObject()["b"] = child;
    unit->LookAtRight(true);
    // The object elsewhere gets the mirrored scale itself, while the child keeps 1 because it is
    // mirrored through its parent; scaling it as well would turn it back.
    EXPECT_EQ(elsewhere->transform()->localScale().x, -1.f);
    EXPECT_EQ(child->transform()->localScale().x, 1.f);
    const engine::Ref<engine::GameObject> checked = c.change(unit, elsewhere);
    unit->LookAtRight(true);
    EXPECT_EQ(checked->transform()->localScale().x, c.expectedX) << c.what;
  }
}

TEST_F(DrawObjectKindsTest, AUISkeletonUsesItsStartingLoopAndResetsItsTimeScale) {
  auto obj = engine::GameObject::Create("ui");
  auto graphic = obj->AddComponent<engine::SkeletonUIGraphic>();
  graphic->Load(kSkeleton);
  graphic->startingLoop = true;
  auto ui = SkeletonUIDrawObject::Create(obj);
  graphic->state()->timeScale = 3.f;
  // Without a loop argument the graphic's startingLoop decides.
  ui->ChangeAnimation("wait");
  EXPECT_TRUE(graphic->state()->GetCurrent(0)->loop);
  EXPECT_EQ(graphic->state()->timeScale, 1.f);
  int calls = 0;
  ui->AddAnimationEndCall([&] { ++calls; });
  w.Step(40);
  EXPECT_EQ(calls, 1);
  ui->SetColor(engine::Color::blue());
  EXPECT_EQ(graphic->color(), engine::Color::blue());
}

TEST_F(DrawObjectKindsTest, ATimelineHeldHalfwayNeitherEndsNorDestroysUntilPlayedAgain) {
  auto obj = engine::GameObject::Create("sequence");
  auto timeline = TimelineDrawObject::Create(obj);
  std::string error;
  timeline->SetSequenceAsset(engine::TimelineAsset::Parse(R"({"name": "t", "duration": 3.0, "tracks": []})", &error));
  timeline->SetLoopType(engine::DirectorWrapMode::None);
  timeline->AddMode(TimelineDrawObject::AutoDestroy);
  // The hold lies at half of the 3 s sequence. After 90 steps, about 3 s, a timeline that was not
  // held would be at its end, where AutoDestroy applies.
  timeline->SetWaitHalfwayTiming(1.5f);
  int calls = 0;
  timeline->AddAnimationEndCall([&] { ++calls; });
  timeline->Play();
  w.Step(90);
  ASSERT_NE(timeline, nullptr);
  EXPECT_TRUE(timeline->IsStopHalfway());
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_NEAR(timeline->Director()->time(), 1.5, 1e-6);
  EXPECT_EQ(calls, 0);
  // The hold applies once: played again, the timeline runs to its end, calls back and destroys
  // itself.
  timeline->Play();
  w.Step(120);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timeline, nullptr);
}

TEST_F(DrawObjectKindsTest, ATimelineGoingBehindAccumulatesItsTime) {
  auto obj = engine::GameObject::Create("sequence");
  auto timeline = TimelineDrawObject::Create(obj);
  std::string error;
  timeline->SetSequenceAsset(engine::TimelineAsset::Parse(R"({"name": "t", "duration": 3.0, "tracks": []})", &error));
  timeline->AddMode(TimelineDrawObject::GoBehind);
  timeline->Play();
  w.Step(3);
  EXPECT_GT(obj->transform()->localPosition().z, 0.f);
  timeline->RemoveMode(TimelineDrawObject::GoBehind);
  const float z = obj->transform()->localPosition().z;
  w.Step(3);
  EXPECT_EQ(obj->transform()->localPosition().z, z);
}

TEST_F(DrawObjectKindsTest, DirectorSettingsWaitUntilTheObjectIsActive) {
  auto obj = engine::GameObject::Create("sequence");
  obj->SetActive(false);
  auto timeline = TimelineDrawObject::Create(obj);
  // The object is inactive, so the director keeps Hold until SetActive(true) applies the waiting
  // Loop.
  timeline->SetLoopType(engine::DirectorWrapMode::Loop);
  EXPECT_EQ(timeline->Director()->wrapMode(), engine::DirectorWrapMode::Hold);
  obj->SetActive(true);
  EXPECT_EQ(timeline->Director()->wrapMode(), engine::DirectorWrapMode::Loop);
}

TEST_F(DrawObjectKindsTest, AGroupCallsBackOnceAfterItsLastMember) {
  auto root = engine::GameObject::Create("group");
  std::vector<engine::Ref<SkeletonDrawObject>> members;
  const char* names[] = {"attack", "wait", "win"};
  for (const char* name : names) {
    auto child = engine::GameObject::Create(name, root->transform());
    child->AddComponent<engine::SkeletonAnimation>()->Load(kSkeleton);
  }
  auto group = MultiDrawObject::Create(root);
  ASSERT_EQ(group->GetGeneralDrawObjectList().size(), 3u);
  int index = 0;
  group->CallObjectAction([&](GeneralDrawObject& member) { member.ChangeAnimation(names[index++], false, false); });
  int calls = 0;
  group->AddAnimationEndCall([&] { ++calls; });
  // The members end at about 15, 30 and 60 steps. The checks at 20 and 40 steps follow one and two
  // finished members, and the group has called back by step 70.
  w.Step(20);
  EXPECT_EQ(calls, 0);
  w.Step(20);
  EXPECT_EQ(calls, 0);
  w.Step(30);
  EXPECT_EQ(calls, 1);
  w.Step(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(DrawObjectKindsTest, SpriteScaleFollowsTheDrawMode) {
  auto sprite = SpriteDrawObject::Create();
  EXPECT_EQ(sprite->GetSpriteBoundSize(), engine::Vector2());
  sprite->Renderer()->SetSprite("s", {3.f, 4.f});
  EXPECT_EQ(sprite->GetSpriteBoundSize(), engine::Vector2(3.f, 4.f));
  sprite->SetScale({2.f, 2.f, 1.f});
  EXPECT_EQ(sprite->transform()->localScale(), engine::Vector3(2.f, 2.f, 1.f));
  sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
  // In sliced mode SetScale writes the renderer's size; the transform keeps the 2, 2, 1 set
  // before.
  sprite->SetScale({5.f, 6.f, 1.f});
  EXPECT_EQ(sprite->Renderer()->size(), engine::Vector2(5.f, 6.f));
  EXPECT_EQ(sprite->transform()->localScale(), engine::Vector3(2.f, 2.f, 1.f));
}

}  // namespace
