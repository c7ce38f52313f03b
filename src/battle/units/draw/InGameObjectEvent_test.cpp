#include "battle/units/draw/InGameObjectEvent.h"

#include <gtest/gtest.h>

#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/draw/InGameObjectData.h"

namespace {

using ET = InGameObjectEvent::EventType;

const std::vector<ET> kAttackTypes = {ET::ATTACK_START, ET::ATTACK_READY, ET::ATTACK_TRIGGER, ET::ATTACK_WAIT,
                                      ET::ATTACK_END};

class InGameObjectEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.SetupObject(battle_test::MakeSkeletonArt());
    ev = data.GetInGameObjectEvent();
  }
  // Registers the division 10/10/5/10 and a hit callback that records its tick.
  void DivideAttack() {
    frames = {10, 10, 5, 10};
    ASSERT_TRUE(ev->AddAnimDivideData("attack", &kAttackTypes, &frames));
    ASSERT_TRUE(ev->AddKeyframeAction(
        "attack", ET::ATTACK_HIT, [this](const engine::SkeletonEvent*) { hits.push_back(step); }, false));
  }
  // One tick; step counts the steps since the animation change (1 is the first).
  void Tick() {
    ++step;
    data.Action();
  }
  engine::TrackEntry* Track() const { return ev->GetSkeletonAnimation()->state()->GetCurrent(0).get(); }

  engine::testing::World w;
  InGameObjectData data;
  InGameObjectEvent* ev = nullptr;
  std::vector<int> frames;
  std::vector<int> hits;
  int step = 0;
};

TEST_F(InGameObjectEventTest, KeyframesAreRetimedIntoTheTickGrid) {
  DivideAttack();
  data.ChangeAnimation("attack", InGameObjectData::LoopType::None);
  const auto* division = ev->CurrentDivideData();
  ASSERT_NE(division, nullptr);
  // ATTACK_START keeps its natural tick 15; the others follow the data's segment lengths.
  std::vector<int> keyframeTicks;
  int sum = InGameObjectEvent::GetGameFrame(division->originalKeyframe[0]);
  for (size_t i = 0; i < division->keyframeName.size(); ++i) {
    if (i > 0) sum += division->actionFrame[i - 1];
    keyframeTicks.push_back(sum);
  }
  EXPECT_EQ(keyframeTicks, (std::vector<int>{15, 25, 35, 40, 50}));
  EXPECT_EQ(ev->MotionEndFrame(), 50.f);
  // 35 + (1.75 - 1.5) x 5 / 0.5 = 37.5, truncated.
  ASSERT_EQ(ev->CurrentKeyframeActions()->size(), 1u);
  EXPECT_EQ((*ev->CurrentKeyframeActions())[0].actionFrame, 37);
}

TEST_F(InGameObjectEventTest, HitFiresOnItsTickAndTheSegmentPlaysAtItsSpeed) {
  DivideAttack();
  data.ChangeAnimation("attack", InGameObjectData::LoopType::None);
  float scaleAfterTick35 = 0.f;
  float trackAfterTick35 = 0.f;
  while (step < 50) {
    Tick();
    if (ev->PrevFrame() == 35.f) {  // the step whose window was (34, 35]
      scaleAfterTick35 = Track()->timeScale;
      trackAfterTick35 = Track()->trackTime();
    }
  }
  // The step whose window holds tick 37 is the 38th (tick t fires on step t + 1).
  EXPECT_EQ(hits, (std::vector<int>{38}));
  EXPECT_FLOAT_EQ(trackAfterTick35, 1.5f);
  EXPECT_FLOAT_EQ(scaleAfterTick35, 3.f);
}

TEST_F(InGameObjectEventTest, CompletionRunsOnTheStepTheCounterReachesTheEnd) {
  struct Case {
    float scale;
    int step;
  };
  for (const Case c : {Case{1.f, 51}, Case{2.f, 26}}) {
    SCOPED_TRACE(c.scale);
    InGameObjectData d;
    d.SetupObject(battle_test::MakeSkeletonArt());
    InGameObjectEvent* e = d.GetInGameObjectEvent();
    std::vector<int> f{10, 10, 5, 10};
    ASSERT_TRUE(e->AddAnimDivideData("attack", &kAttackTypes, &f));
    d.ChangeAnimation("attack", InGameObjectData::LoopType::None);
    e->SetTimeScale(c.scale);
    std::vector<int> completions;
    int n = 0;
    e->AddCompleteCheck([&] { completions.push_back(n); }, true);
    for (n = 1; n <= 80; ++n) e->Action();
    EXPECT_EQ(completions, (std::vector<int>{c.step}));
  }
}

TEST_F(InGameObjectEventTest, DivisionIsRefusedWhenItDoesNotFit) {
  const std::vector<ET> five = kAttackTypes;
  std::vector<int> fiveFrames{10, 10, 5, 10, 10};
  EXPECT_FALSE(ev->AddAnimDivideData("attack", &five, &fiveFrames));
  EXPECT_FALSE(ev->AddAnimDivideData("attack", nullptr, &fiveFrames));
  // "wait" has none of the keyframe events.
  std::vector<int> four{10, 10, 5, 10};
  EXPECT_FALSE(ev->AddAnimDivideData("wait", &kAttackTypes, &four));
  EXPECT_FALSE(ev->AddAnimDivideData("no_such", &kAttackTypes, &four));
  // Nothing was stored: a proper division of "attack" is still accepted, once.
  EXPECT_TRUE(ev->AddAnimDivideData("attack", &kAttackTypes, &four));
  EXPECT_FALSE(ev->AddAnimDivideData("attack", &kAttackTypes, &four));
}

TEST_F(InGameObjectEventTest, NegativeFrameCountTakesTheNaturalLength) {
  frames = {-1, 10, 5, 10};
  ASSERT_TRUE(ev->AddAnimDivideData("attack", &kAttackTypes, &frames));
  EXPECT_EQ(frames[0], 15);  // 0.5 s
  data.ChangeAnimation("attack", InGameObjectData::LoopType::None);
  EXPECT_EQ(ev->CurrentDivideData()->actionFrame[0], 15);
  EXPECT_EQ(ev->MotionEndFrame(), 55.f);
}

TEST_F(InGameObjectEventTest, HitKeyframesAreRegisteredPerEventOrAtTickZero) {
  int calls = 0;
  auto count = [&calls](const engine::SkeletonEvent*) { ++calls; };
  EXPECT_TRUE(ev->AddKeyframeAction("attack_twice", ET::ATTACK_HIT, count, false));
  EXPECT_FALSE(ev->AddKeyframeAction("attack_twice", ET::ATTACK_HIT, count, false));
  EXPECT_TRUE(ev->AddKeyframeAction("wait", ET::ATTACK_HIT, count, false));

  data.ChangeAnimation("attack_twice", InGameObjectData::LoopType::None);
  ASSERT_EQ(ev->CurrentKeyframeActions()->size(), 2u);
  EXPECT_EQ((*ev->CurrentKeyframeActions())[0].actionFrame, 15);
  EXPECT_EQ((*ev->CurrentKeyframeActions())[1].actionFrame, 30);

  data.ChangeAnimation("wait", InGameObjectData::LoopType::Normal);
  ASSERT_EQ(ev->CurrentKeyframeActions()->size(), 1u);
  EXPECT_EQ((*ev->CurrentKeyframeActions())[0].actionFrame, 0);
  // Tick 0 fires on the first step after the change and not again in later plays of the loop.
  for (int i = 0; i < 100; ++i) ev->Action();
  EXPECT_EQ(calls, 1);
}

TEST_F(InGameObjectEventTest, EachAnimationKeepsItsOwnActionsWhateverOthersAreAddedOrRemoved) {
  auto none = [](const engine::SkeletonEvent*) {};
  // More names than the room made with the first, with and without events in the art.
  const std::vector<std::pair<std::string, std::size_t>> named = {{"attack_twice", 2}, {"wait", 1},    {"extra_1", 1},
                                                                  {"attack", 1},       {"extra_2", 1}, {"extra_3", 1}};
  for (const auto& [name, count] : named) ASSERT_TRUE(ev->AddKeyframeAction(name, ET::ATTACK_HIT, none, false)) << name;
  ASSERT_TRUE(ev->AddKeyframeAction("extra_2", ET::ATTACK_HIT, none, true));
  const auto sizeOf = [this](const std::string& name) {
    ev->ChangeAnimationState(name);
    return ev->CurrentKeyframeActions() != nullptr ? ev->CurrentKeyframeActions()->size() : 0u;
  };
  for (const auto& [name, count] : named) EXPECT_EQ(sizeOf(name), name == "extra_2" ? 2u : count) << name;
  ev->RemoveKeyframeActionByAnimName("wait");
  EXPECT_EQ(sizeOf("wait"), 0u);
  EXPECT_EQ(sizeOf("attack_twice"), 2u);
  EXPECT_EQ(sizeOf("extra_3"), 1u);
  EXPECT_TRUE(ev->AddKeyframeAction("wait", ET::ATTACK_HIT, none, false));
  EXPECT_EQ(sizeOf("wait"), 1u);
  EXPECT_EQ(sizeOf("no_such"), 0u);
}

TEST_F(InGameObjectEventTest, EveryMatchingEventKeepsACallOfItsOwn) {
  // One registration over an animation with several matching events: each action runs the call,
  // the first ones as well as the last.
  std::vector<std::string> calls;
  ASSERT_TRUE(ev->AddKeyframeAction(
      "attack_twice", ET::ATTACK_HIT,
      [&calls](const engine::SkeletonEvent* e) { calls.push_back(e != nullptr ? e->name : "none"); }, false));
  data.ChangeAnimation("attack_twice", InGameObjectData::LoopType::None);
  const auto* actions = ev->CurrentKeyframeActions();
  ASSERT_NE(actions, nullptr);
  ASSERT_EQ(actions->size(), 2u);
  for (const auto& action : *actions) {
    ASSERT_TRUE(static_cast<bool>(action.callAction));
    ASSERT_NE(action.skeletonEvent, nullptr);
    action.callAction(action.skeletonEvent.get());
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"ATTACK_HIT_1", "ATTACK_HIT_2"}));
}

TEST_F(InGameObjectEventTest, KeyframeActionsHoldTheClipsOwnEventsPastTheArt) {
  // The actions point at the clip's events, not copies, and keep them alive with the skeleton
  // data when the art is destroyed first.
  std::vector<std::string> calls;
  ASSERT_TRUE(ev->AddKeyframeAction(
      "attack_twice", ET::ATTACK_HIT,
      [&calls](const engine::SkeletonEvent* e) { calls.push_back(e != nullptr ? e->name : "none"); }, false));
  data.ChangeAnimation("attack_twice", InGameObjectData::LoopType::None);
  const engine::SkeletonAnimationData* clip = ev->FindSkeletonClip("attack_twice");
  ASSERT_NE(clip, nullptr);
  const std::vector<InGameObjectEvent::KeyframeAction> held = *ev->CurrentKeyframeActions();
  ASSERT_EQ(held.size(), 2u);
  std::vector<const engine::SkeletonEvent*> matching;
  for (const auto& event : clip->events)
    if (event.name.starts_with("ATTACK_HIT_")) matching.push_back(&event);
  ASSERT_EQ(matching.size(), 2u);
  EXPECT_EQ(held[0].skeletonEvent.get(), matching[0]);
  EXPECT_EQ(held[1].skeletonEvent.get(), matching[1]);

  engine::DestroyImmediate(ev->GetSkeletonAnimation()->gameObject());
  for (const auto& action : held) action.callAction(action.skeletonEvent.get());
  EXPECT_EQ(calls, (std::vector<std::string>{"ATTACK_HIT_1", "ATTACK_HIT_2"}));
}

TEST_F(InGameObjectEventTest, StartCallsSeeEveryEventOfTheNewAnimationOnceEvenIfOneChangesItAgain) {
  // Registering a keyframe action stores the animation's events; the start calls read them.
  ASSERT_TRUE(ev->AddKeyframeAction(
      "attack_twice", ET::ATTACK_HIT, [](const engine::SkeletonEvent*) {}, false));
  std::vector<std::string> seen;
  ev->AddNextStartAnimationEvent([&](const engine::SkeletonEvent* e) {
    seen.push_back(e->name);
    if (seen.size() == 1) data.ChangeAnimation("wait", InGameObjectData::LoopType::Normal);
  });
  ev->AddNextStartAnimationEvent([&](const engine::SkeletonEvent* e) { seen.push_back("second " + e->name); });
  data.ChangeAnimation("attack_twice", InGameObjectData::LoopType::None);
  EXPECT_EQ(seen, (std::vector<std::string>{"ATTACK_HIT_1", "ATTACK_HIT_2", "second ATTACK_HIT_1", "second ATTACK_HIT_2"}));
  data.ChangeAnimation("attack_twice", InGameObjectData::LoopType::None);
  EXPECT_EQ(seen.size(), 4u);  // used up by the first change
}

TEST_F(InGameObjectEventTest, CompletionCallbacksWithoutDeleteFlagRunEveryPlay) {
  data.ChangeAnimation("wait", InGameObjectData::LoopType::Normal);  // 30 ticks
  int once = 0, every = 0, changes = 0;
  ev->AddCompleteCheck([&] { ++once; }, true);
  ev->AddCompleteCheck([&] { ++every; }, false);
  ev->AddChangeCheck([&] { ++changes; }, false);
  // Plays complete on step 31, then every 32 steps (a step to 0 and 31 more).
  for (int i = 0; i < 31 + 32 * 2; ++i) ev->Action();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(every, 3);
  data.ChangeAnimation("attack", InGameObjectData::LoopType::None);
  EXPECT_EQ(changes, 1);
  for (int i = 0; i < 200; ++i) ev->Action();
  EXPECT_EQ(every, 3);  // the change dropped it
}

// Ends without an end call still restart the count, and a change check waits for the change
// however many ends pass, whether or not it is to be dropped after running.
TEST_F(InGameObjectEventTest, EndsWithoutEndCallsRestartTheCountAndKeepTheChangeChecks) {
  data.ChangeAnimation("wait", InGameObjectData::LoopType::Normal);  // 30 ticks
  int dropped = 0, kept = 0;
  ev->AddChangeCheck([&] { ++dropped; }, true);
  ev->AddChangeCheck([&] { ++kept; }, false);
  std::vector<int> restarts;
  for (int i = 1; i <= 31 * 3; ++i) {
    ev->Action();
    if (ev->CurrentFrame() == 0.f) restarts.push_back(i);
  }
  EXPECT_EQ(restarts, (std::vector<int>{31, 62, 93}));  // 30 ticks and the step to 0
  EXPECT_EQ(dropped + kept, 0);
  data.ChangeAnimation("attack", InGameObjectData::LoopType::None);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(kept, 1);
}

TEST_F(InGameObjectEventTest, SeekPutsTheCounterOnTheKeyframe) {
  DivideAttack();
  std::vector<float> ready;
  ASSERT_TRUE(ev->AddKeyframeAction(
      "attack", ET::ATTACK_READY, [&](const engine::SkeletonEvent*) { ready.push_back(ev->CurrentFrame()); }, true));
  data.ChangeAnimation("attack", InGameObjectData::LoopType::None);
  for (int i = 0; i < 40; ++i) ev->Action();
  ready.clear();
  ev->Seek(ET::ATTACK_READY, true);
  EXPECT_EQ(ev->CurrentFrame(), 25.f);
  EXPECT_EQ(ev->PrevFrame(), 24.f);
  EXPECT_FLOAT_EQ(Track()->trackTime(), 1.0f);
  ev->Action();
  EXPECT_EQ(ready, (std::vector<float>{25.f}));
}

TEST_F(InGameObjectEventTest, EventNamesAndFrames) {
  EXPECT_EQ(InGameObjectEvent::GetEventName(ET::None), "");
  EXPECT_EQ(InGameObjectEvent::GetEventName(ET::ATTACK_HIT), "ATTACK_HIT_");
  EXPECT_EQ(InGameObjectEvent::GetEventName(ET::SP_ACTION), "ACTION_");
  EXPECT_EQ(InGameObjectEvent::GetEventName(ET::Max), "");
  EXPECT_EQ(InGameObjectEvent::GetGameFrame(1.75f), 52);
  EXPECT_EQ(InGameObjectEvent::GetGameFrame(1e30f), 2147483647);  // saturated
}

}  // namespace
