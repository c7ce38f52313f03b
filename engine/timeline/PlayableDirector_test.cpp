/*
 * Drives a director through a small shared timeline and checks what its clips, markers, bindings
 * and clock do over stepped frames. The fixture builds an object with the director and a signal
 * receiver plus a child panel, loads the timeline and then binds two tracks. Playback is started
 * inside the tests, and world.Step moves the clock by 1/30 s per frame, so 30 steps cover the
 * one-second timeline at normal speed. Results come back through the ping and stop counters and
 * through a log filled by the custom clip behaviour. The last tests build their own objects for
 * the animation track and asset parsing.
 */
#include "engine/timeline/PlayableDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/timeline/SignalReceiver.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {
namespace {

// The step counts in the tests depend on these times: the panel shows from 0.2 to 0.7, the fade
// clip runs from 0.25 to 0.75, and the markers sit at 0.1 and 0.5.
constexpr const char* kTimeline = R"({
  "name": "toast",
  "duration": 1.0,
  "tracks": [
    {"name": "Show", "type": "activation", "clips": [{"start": 0.2, "duration": 0.5}]},
    {"name": "Signals", "type": "signal", "markers": [{"time": 0.5, "name": "Ping"}]},
    {"name": "Fade", "type": "fade", "clips": [{"name": "in", "start": 0.25, "duration": 0.5, "values": {"from": 0.0, "to": 1.0}}]},
    {"name": "Sound", "type": "signal", "markers": [{"time": 0.1, "type": "se", "values": {"se": 12}}]}
  ]
})";

struct Log {
  std::vector<std::string> calls;
  std::vector<double> localTimes;
  Object* bound = nullptr;
  float to = 0.f;
};

class FadeBehaviour : public PlayableBehaviour {
 public:
  // Storing the clip's "to" value here shows that authored values reach the factory before any
  // frame runs.
  FadeBehaviour(Log* log, float to) : log_(log) { log_->to = to; }
  void OnGraphStart(const Playable&) override { log_->calls.push_back("graphStart"); }
  void OnGraphStop(const Playable&) override { log_->calls.push_back("graphStop"); }
  void OnBehaviourPlay(const Playable&) override { log_->calls.push_back("play"); }
  void OnBehaviourPause(const Playable&) override { log_->calls.push_back("pause"); }
  void ProcessFrame(const Playable& p, Object* data) override {
    log_->localTimes.push_back(p.localTime);
    // The duration is that of the clip (0.5), not of the whole timeline (1.0).
    EXPECT_DOUBLE_EQ(p.duration, 0.5);
    log_->bound = data;
  }

 private:
  Log* log_;
};

class SoundReceiver : public Behaviour, public INotificationReceiver {
 public:
  std::vector<int> played;
  void OnNotify(PlayableDirector&, const TimelineMarker& m) override {
    // Ping markers arrive here too, so the type is checked; a marker without "se" would record 0.
    if (m.type == "se") played.push_back(m.values.value("se", 0));
  }
};

struct DirectorTest : ::testing::Test {
  testing::World world;
  Log log;
  Ref<GameObject> go;
  Ref<GameObject> panel;
  Ref<PlayableDirector> director;
  Ref<SignalReceiver> receiver;
  int pings = 0;
  int stops = 0;

  void SetUp() override {
    Log* l = &log;
    // The factory captures this fixture's log, and gtest makes a new fixture for each test, so the
    // registration has to be repeated here.
    PlayableRegistry::RegisterTrack("fade", [l](const PlayableBuildContext& ctx) {
      l->bound = ctx.binding;
      return std::make_unique<FadeBehaviour>(l, ctx.clip.values.value("to", 0.f));
    });
    go = GameObject::Create("toast");
    panel = GameObject::Create("panel", go->transform());
    // Starting inactive makes the activation clip visible as a change and gives the stop a state
    // to return to.
    panel->SetActive(false);
    director = go->AddComponent<PlayableDirector>();
    receiver = go->AddComponent<SignalReceiver>();
    receiver->Reaction("Ping").Add([this] { ++pings; });
    // The asset must come before the bindings, since binding a track the asset lacks answers
    // false.
    ASSERT_TRUE(director->LoadPlayableAsset(kTimeline));
    ASSERT_TRUE(director->SetGenericBinding("Show", panel));
    ASSERT_TRUE(director->SetGenericBinding("Fade", panel));
    director->stopped.Add([this](PlayableDirector&) { ++stops; });
  }
};

TEST_F(DirectorTest, MissingTrackBindingAnswersFalse) {
  EXPECT_FALSE(director->SetGenericBinding("Nope", panel));
  EXPECT_EQ(director->FindTrack("Nope"), nullptr);
  EXPECT_EQ(director->GetGenericBinding("Nope"), nullptr);
  EXPECT_NE(director->FindTrack("Show"), nullptr);
  EXPECT_TRUE(director->GetGenericBinding("Show") == panel);
}

TEST_F(DirectorTest, NamedReferencesResolveAndFollowACopy) {
  director->SetReferenceValue("start", panel);
  EXPECT_TRUE(director->GetReferenceValue("start") == panel);
  EXPECT_EQ(director->GetReferenceValue("end"), nullptr);
  auto copy = Instantiate(go);
  auto copied = copy->GetComponent<PlayableDirector>();
  ASSERT_NE(copied, nullptr);
  auto copiedPanel = copy->transform()->Find("panel");
  ASSERT_NE(copiedPanel, nullptr);
  // The panel is a child of the copied object, so the copied reference must lead to the new panel,
  // not the original.
  EXPECT_EQ(copied->GetReferenceValue("start").get(), copiedPanel->gameObject());
  director->SetReferenceValue("start", nullptr);  // a null value removes the name
  EXPECT_EQ(director->GetReferenceValue("start"), nullptr);
}

TEST_F(DirectorTest, MarkerReachesItsReceiverOnce) {
  director->Play();
  // Two seconds is twice the timeline; the default Hold mode keeps the time at the end, so the
  // marker is not passed again.
  world.Step(60);
  EXPECT_EQ(pings, 1);
}

TEST_F(DirectorTest, TypedMarkerReachesAnyReceiverComponent) {
  auto sounds = go->AddComponent<SoundReceiver>();
  director->Play();
  // Ten steps reach 0.33 s, past the sound marker at 0.1.
  world.Step(10);
  EXPECT_EQ(sounds->played, (std::vector<int>{12}));
}

TEST_F(DirectorTest, LoopFiresTheMarkerEveryCycle) {
  director->SetWrapMode(DirectorWrapMode::Loop);
  director->Play();
  world.Step(75);  // 2.5 s
  // Pings fall at 0.5, 1.5 and 2.5 s, the third on the last frame stepped; 2.5 s less two full
  // cycles leaves the time at 0.5.
  EXPECT_EQ(pings, 3);
  EXPECT_TRUE(director->isPlaying());
  EXPECT_NEAR(director->time(), 0.5, 1e-3);
}

TEST_F(DirectorTest, NoneStopsAtTheEndWithTheStoppedEvent) {
  director->SetWrapMode(DirectorWrapMode::None);
  director->Play();
  // 29 steps reach 0.967 s, just short of the end; the two further steps go past it even if
  // rounding leaves step 30 slightly below 1.0.
  world.Step(29);
  EXPECT_TRUE(director->isPlaying());
  EXPECT_EQ(stops, 0);
  world.Step(2);
  EXPECT_FALSE(director->isPlaying());
  EXPECT_EQ(stops, 1);
  EXPECT_DOUBLE_EQ(director->time(), 0.0);
  EXPECT_FALSE(director->playableGraphValid());
  EXPECT_FALSE(panel->activeSelf());  // activation returns to its first state
}

TEST_F(DirectorTest, HoldKeepsTheLastFrame) {
  director->SetWrapMode(DirectorWrapMode::Hold);
  director->Play();
  world.Step(60);
  EXPECT_TRUE(director->isPlaying());
  // An exact comparison fits here because the time is held at the duration rather than summed
  // beyond it.
  EXPECT_DOUBLE_EQ(director->time(), 1.0);
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(pings, 1);
}

TEST_F(DirectorTest, ActivationTrackShowsTheObjectInsideItsClip) {
  director->Play();
  // Steps add up across the calls: 3, 9 and 24 frames, which is before, inside and after the clip.
  world.Step(3);  // 0.1 s
  EXPECT_FALSE(panel->activeSelf());
  world.Step(6);  // 0.3 s
  EXPECT_TRUE(panel->activeSelf());
  world.Step(15);  // 0.8 s
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DirectorTest, CustomBehaviourGetsPlayFramesAndPauseStop) {
  director->Play();
  // Play builds the graph at once, but the clip's own "play" waits until the time reaches 0.25.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"graphStart"}));
  EXPECT_TRUE(log.bound == panel.get());
  EXPECT_FLOAT_EQ(log.to, 1.f);
  world.Step(9);  // 0.3 s
  ASSERT_FALSE(log.localTimes.empty());
  // Local time counts from the clip's start: 0.3 - 0.25 = 0.05, and 0.4 - 0.25 = 0.15 after
  // resuming.
  EXPECT_NEAR(log.localTimes.back(), 0.05, 1e-4);
  EXPECT_TRUE(log.bound == panel.get());
  director->Pause();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"graphStart", "play", "pause"}));
  const std::size_t frames = log.localTimes.size();
  world.Step(5);
  EXPECT_EQ(log.localTimes.size(), frames);
  EXPECT_NEAR(director->time(), 0.3, 1e-4);
  director->Resume();
  world.Step(3);  // 0.4 s
  EXPECT_NEAR(log.localTimes.back(), 0.15, 1e-4);
  director->Stop();
  // Stopping inside a clip pauses its behaviour before the graph stop, so each "play" is matched
  // by a "pause".
  EXPECT_EQ(log.calls, (std::vector<std::string>{"graphStart", "play", "pause", "play", "pause", "graphStop"}));
  EXPECT_EQ(stops, 1);
}

TEST_F(DirectorTest, LeavingTheClipPausesTheBehaviour) {
  director->Play();
  world.Step(27);  // 0.9 s: past the clip's end at 0.75
  EXPECT_EQ(log.calls, (std::vector<std::string>{"graphStart", "play", "pause"}));
  // Frames beyond the clip must not reach the behaviour with a local time outside its 0.5 s.
  for (double t : log.localTimes) {
    EXPECT_GE(t, 0.0);
    EXPECT_LE(t, 0.5);
  }
}

TEST_F(DirectorTest, UnscaledGameTimeAdvancesWhileTimeScaleIsZero) {
  Time::SetTimeScale(0.f);
  director->Play();
  world.Step(6);
  EXPECT_DOUBLE_EQ(director->time(), 0.0);
  director->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
  world.Step(6);
  // Only the six unscaled frames count (6/30 = 0.2); the six spent at scale zero are not made up.
  EXPECT_NEAR(director->time(), 0.2, 1e-5);
}

TEST_F(DirectorTest, SpeedScalesTheClock) {
  director->SetSpeed(2.0);
  director->Play();
  world.Step(3);
  // Three frames of 1/30 s at speed 2 give 0.2.
  EXPECT_NEAR(director->time(), 0.2, 1e-5);
}

TEST_F(DirectorTest, EvaluateProcessesTheCurrentTimeWithoutMarkers) {
  // This lands exactly on the Ping marker, which still must not fire; the fade clip's local time
  // is 0.5 - 0.25 = 0.25.
  director->SetTime(0.5);
  director->Evaluate();
  EXPECT_TRUE(panel->activeSelf());
  ASSERT_EQ(log.localTimes.size(), 1u);
  EXPECT_NEAR(log.localTimes[0], 0.25, 1e-9);
  EXPECT_EQ(pings, 0);
  EXPECT_FALSE(director->isPlaying());
}

TEST_F(DirectorTest, StoppingFromAMarkerCallbackEndsTheFrame) {
  // Runs after the counting callback added in SetUp, so the ping is counted before the director
  // stops in the middle of its own frame.
  receiver->Reaction("Ping").Add([this] { director->Stop(); });
  director->Play();
  world.Step(30);
  EXPECT_EQ(pings, 1);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(director->isPlaying());
}

TEST_F(DirectorTest, DestroyingFromAMarkerCallbackIsSafe) {
  // Destroys the director and the receiver while the marker is still being delivered by them; the
  // Ref must then compare equal to null.
  receiver->Reaction("Ping").Add([this] { DestroyImmediate(go); });
  director->Play();
  world.Step(30);
  EXPECT_TRUE(director == nullptr);
}

TEST_F(DirectorTest, CloneKeepsBindingsInsideTheCopy) {
  auto copy = Instantiate(go);
  auto d = copy->GetComponent<PlayableDirector>();
  ASSERT_TRUE(d);
  Ref<Object> bound = d->GetGenericBinding("Show");
  ASSERT_TRUE(bound);
  // The name matches but the object differs: the binding moved to the copy's own child.
  EXPECT_FALSE(bound == panel);
  EXPECT_EQ(bound->name(), "panel");
}

TEST(DirectorAnimationTrack, ClipPlaysTheAnimatorState) {
  testing::World world;
  auto go = GameObject::Create("fx");
  auto animator = go->AddComponent<Animator>();
  ASSERT_TRUE(animator->LoadController(R"({"layers": [{"states": [{"name": "Idle"}, {"name": "Burst", "length": 2.0}]}]})"));
  auto director = go->AddComponent<PlayableDirector>();
  ASSERT_TRUE(director->LoadPlayableAsset(
      R"({"tracks": [{"name": "Anim", "type": "animation", "clips": [{"start": 0.1, "duration": 1, "values": {"state": "Burst"}}]}]})"));
  ASSERT_TRUE(director->SetGenericBinding("Anim", animator));
  director->Play();
  // Two steps reach 0.067 s, before the clip at 0.1, so the first state still plays; four reach
  // 0.133 s, inside it.
  world.Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  world.Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Burst"));
}

TEST(DirectorAsset, BadTimelinesAreRefused) {
  testing::World world;
  std::string error;
  EXPECT_EQ(TimelineAsset::Parse(R"({"tracks": [{"name": "a"}]})", &error), nullptr);
  EXPECT_NE(error.find("needs a type"), std::string::npos);
  EXPECT_EQ(TimelineAsset::Parse(R"({"tracks": [{"name": "a", "type": "x", "clips": [{"start": -1}]}]})", &error), nullptr);
  EXPECT_NE(error.find("must not be negative"), std::string::npos);
  auto go = GameObject::Create("d");
  auto director = go->AddComponent<PlayableDirector>();
  EXPECT_FALSE(director->LoadPlayableAsset("not json"));
  // The failed load left no asset, so Play has nothing to start.
  director->Play();
  EXPECT_FALSE(director->isPlaying());
  EXPECT_TRUE(world.HasLog(LogType::Error, "invalid timeline"));
}

TEST(DirectorAsset, DurationDefaultsToTheLatestClipOrMarker) {
  auto a = TimelineAsset::Parse(
      R"({"tracks": [{"name": "s", "type": "signal", "markers": [{"time": 2.5, "name": "x"}]},
                     {"name": "c", "type": "custom", "clips": [{"start": 1, "duration": 1}]}]})",
      nullptr);
  ASSERT_TRUE(a);
  // The marker at 2.5 outlasts the clip ending at 1 + 1 = 2.
  EXPECT_DOUBLE_EQ(a->duration(), 2.5);
}

}  // namespace
}  // namespace engine
