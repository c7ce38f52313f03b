/*
 * Tests the timeline kinds by loading small JSON timelines into a director, advancing it by hand
 * and checking what the receivers, targets and markers were sent. Each test makes its own
 * TimelineFixture, so no director or registration carries over from the last one. Where a test
 * needs bindings, references or changed clip values, it sets them before Play, so that they are in
 * place when the clips start to run.
 */
#include "foundation/widgets/timeline/cTimelineKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/widgets/timeline/cTimelineEvent.h"
#include "foundation/widgets/timeline/cTimelineFloatTween.h"
#include "foundation/widgets/timeline/cTimelineGeneralMarker.h"
#include "foundation/widgets/timeline/cTimelineScalableComponentCtrl.h"
#include "foundation/widgets/timeline/cTimelineTransformTween.h"

namespace {

// The member order matters: the world comes first, so it exists before the game object and the
// director and is destroyed after their references. The kinds are registered in the constructor
// body, after the world is up, since a world reset clears registrations.
struct TimelineFixture {
  engine::testing::World world;
  engine::Ref<engine::GameObject> go = engine::GameObject::Create("Effect");
  engine::Ref<engine::PlayableDirector> director = go->AddComponent<engine::PlayableDirector>();
  TimelineFixture() { RegisterTimelineKinds(); }
  // A failed ASSERT here ends only Load; the test that called it goes on.
  void Load(const char* json) { ASSERT_TRUE(director->LoadPlayableAsset(json)); }
};

TEST(TimelineFloatTweenTest, ProgressFollowsTheClipAndExitComesOnceAtItsEnd) {
  TimelineFixture f;
  f.Load(R"({"duration": 3, "tracks": [{"name": "Fade", "type": "cTimelineFloatTweenTrack",
      "clips": [{"name": "in", "start": 0, "duration": 2, "values": {"curve": [[0, 0, 0, 2], [1, 2, 2, 0]]}}]}]})");
  auto receiver = f.go->AddComponent<cTimelineFloatTweenReceiver>();
  std::vector<std::string> calls;
  std::vector<float> values, progress;
  receiver->onEnter.Add([&] { calls.push_back("enter"); });
  receiver->onExit.Add([&] { calls.push_back("exit"); });
  receiver->onUpdate.Add([&](float v) { values.push_back(v); });
  receiver->onProgress.Add([&](float p) { progress.push_back(p); });
  ASSERT_TRUE(f.director->SetGenericBinding("Fade", receiver));
  f.director->Play();
  f.director->Advance(0.5);
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 0.25f);
  EXPECT_FLOAT_EQ(values.back(), 0.5f);  // the curve at 0.25

  f.director->Pause();  // the whole timeline pauses: the clip still counts as playing
  EXPECT_EQ(calls, (std::vector<std::string>{"enter"}));
  f.director->Resume();
  f.director->Advance(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter"}));
  // The clock stands at 1.0 and the next step takes it to 2.2, past the clip's end at 2 but short
  // of the timeline's end at 3. The exit therefore comes from the clip ending, not from the
  // timeline stopping.
  const size_t updates = values.size();
  f.director->Advance(1.2);  // past the clip's end
  EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(values.size(), updates + 1);  // the last update before the exit
}

TEST(TimelineFloatTweenTest, AStopWhilePausedStillSendsTheExit) {
  TimelineFixture f;
  f.Load(R"({"duration": 3, "tracks": [{"name": "Fade", "type": "cTimelineFloatTweenTrack",
      "clips": [{"name": "in", "start": 0, "duration": 2}]}]})");
  auto receiver = f.go->AddComponent<cTimelineFloatTweenReceiver>();
  std::vector<std::string> calls;
  receiver->onEnter.Add([&] { calls.push_back("enter"); });
  receiver->onExit.Add([&] { calls.push_back("exit"); });
  ASSERT_TRUE(f.director->SetGenericBinding("Fade", receiver));
  f.director->Play();
  f.director->Advance(0.5);
  f.director->Pause();
  f.director->Stop();
  EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit"}));
  // A second run on the same director checks that the exit sent above left the clip ready to enter
  // again.
  f.director->Play();
  f.director->Advance(0.5);
  f.director->Stop();  // a plain stop: one exit, not two
  EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit", "enter", "exit"}));
}

TEST(TimelineEventTest, StartListsRunOnPlayAndEndListsWhenTheTimelineStops) {
  TimelineFixture f;
  // Both clips start at 0.5 with the key "Show", so reaching 0.6 runs that list twice. Only clip a
  // has an end key that names a list in m_endEvents, which is why one hide is expected.
  f.Load(R"({"duration": 2, "tracks": [{"name": "Events", "type": "events", "clips": [
      {"name": "a", "type": "cTimelineEventRegister", "start": 0.5, "duration": 0.5,
       "values": {"key": "Show", "endKey": "Hide", "proxyRegister": "Events"}},
      {"name": "b", "type": "cTimelineEventRegister", "start": 0.5, "duration": 0.5,
       "values": {"key": "Show", "endKey": "Nothing", "proxyRegister": "Events"}}]}]})");
  auto proxy = f.go->AddComponent<cTimelineEventProxyRegister>();
  int shows = 0, hides = 0;
  proxy->m_events.push_back({"Show"});
  proxy->m_events.back().m_event->Add([&] { ++shows; });
  proxy->m_endEvents.push_back({"Hide"});
  proxy->m_endEvents.back().m_event->Add([&] { ++hides; });
  // The clips find the proxy through this name, which must match their "proxyRegister" value.
  f.director->SetReferenceValue("Events", proxy);
  f.director->Play();
  f.director->Advance(0.6);
  EXPECT_EQ(shows, 2);
  // The clock is now at 1.2: both clips ended at 1.0, but the timeline runs until 2.
  f.director->Advance(0.6);  // the clips end: the end lists wait for the timeline
  EXPECT_EQ(hides, 0);
  f.director->Stop();
  EXPECT_EQ(hides, 1);  // the clip whose end key matches nothing invoked only its start list
}

// A pinch target that records the scales it is sent, in order, so that a test can read the first
// one and search the rest.
class Pinch : public engine::Cloneable<Pinch>, public cManualPinchTarget {
 public:
  std::vector<float> scales;
  void OnManualPinchAction(float scale) override { scales.push_back(scale); }
};

TEST(TimelineProxyRegisterTest, AMissingTrackKeepsNothingAndTheFirstMatchingClipTakesTheValues) {
  TimelineFixture f;
  // Names repeat on purpose: two tracks are called "Zoom" and the first holds two clips called
  // "z", so the lookup has to settle on the first of each.
  f.Load(R"({"duration": 2, "tracks": [
      {"name": "Zoom", "type": "cTimelineScalableComponentCtrlTrack",
       "clips": [{"name": "z", "start": 0, "duration": 1, "values": {"startScaleValue": 1, "endScaleValue": 2}},
                 {"name": "z", "start": 1, "duration": 1, "values": {"startScaleValue": 5, "endScaleValue": 6}}]},
      {"name": "Zoom", "type": "cTimelineScalableComponentCtrlTrack",
       "clips": [{"name": "z", "start": 0, "duration": 1}]}]})");
  auto reg = f.go->AddComponent<cTimelineScalableComponentCtrlProxyRegister>();
  reg->m_timeline = f.director;
  reg->m_clipName = "z";
  reg->m_trackName = "Nope";
  reg->SetData(3.f, 4.f);
  EXPECT_EQ(reg->GetClip(), nullptr);
  reg->m_trackName = "Zoom";  // searched again on the next call
  reg->SetData(3.f, 4.f);
  auto clip = reg->GetClip();
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->startScaleValue, 3.f);
  EXPECT_FLOAT_EQ(clip->endScaleValue, 4.f);

  // The same-named second clip and the second track keep their values.
  const auto& track = f.director->playableAsset()->tracks()[0];
  // GetClip stops at the first match, so the second clip is fetched from the asset directly. Its 5
  // is the authored start value, untouched by the 3 and 4 given to SetData.
  auto second =
      cTimelineClipAssets::Get<cTimelineScalableComponentCtrlClip>(f.director->playableAsset(), track.clips[1], track.type);
  EXPECT_FLOAT_EQ(second->startScaleValue, 5.f);

  // Both tracks share the name, so the binding reaches both; the first one's pinches are checked.
  auto pinch = f.go->AddComponent<Pinch>();
  // The binding is the game object, not the component: the track searches the object's components
  // for a pinch target, so Pinch has to be added before the behaviours are built.
  f.director->SetGenericBinding("Zoom", f.go);
  f.director->Play();
  f.director->Advance(0.5);
  ASSERT_FALSE(pinch->scales.empty());
  // The first track sends 3 + (4 - 3) * 0.5 = 3.5. The second track's clip names no scales, so it
  // sends 0 to the same target; reading the front picks out the first track.
  EXPECT_FLOAT_EQ(pinch->scales.front(), 3.5f);  // the changed values, half-way
  pinch->scales.clear();
  // At 1.1 the first clip is over and has sent its end scale of 4, while the next clip on that
  // track has begun at 5. The 4 can lie anywhere among these, so it is searched for.
  f.director->Advance(0.6);
  EXPECT_NE(std::find(pinch->scales.begin(), pinch->scales.end(), 4.f), pinch->scales.end());  // end of the clip
}

TEST(TimelineProxyRegisterTest, ATransformTweenGetsFreshReferenceNamesEachCall) {
  TimelineFixture f;
  f.Load(R"({"duration": 1, "tracks": [{"name": "Move", "type": "cTimelineTransformTweenTrack",
      "clips": [{"name": "m", "start": 0, "duration": 1}]}]})");
  auto reg = f.go->AddComponent<cTimelineTransformTweenProxyRegister>();
  reg->m_timeline = f.director;
  reg->m_trackName = "Move";
  reg->m_clipName = "m";
  auto a = engine::GameObject::Create("A");
  auto b = engine::GameObject::Create("B");
  b->transform()->SetPosition({100, 0, 0});
  reg->SetData(engine::Ref<engine::Transform>(a->transform()), engine::Ref<engine::Transform>(b->transform()));
  // Kept as a copy, because the next SetData writes a new name into the same clip.
  const std::string first = reg->GetClip()->startLocation;
  reg->SetData(engine::Ref<engine::Transform>(a->transform()), engine::Ref<engine::Transform>(b->transform()));
  EXPECT_NE(reg->GetClip()->startLocation, first);
  EXPECT_NE(reg->GetClip()->startLocation, reg->GetClip()->endLocation);
  auto mover = engine::GameObject::Create("Mover");
  f.director->SetGenericBinding("Move", mover);
  f.director->Play();
  f.director->Advance(0.5);
  // Half-way through the 1 s clip, x lies midway between 0 and 100. The bound object is a plain
  // game object, and its transform is what moves.
  EXPECT_NEAR(mover->transform()->position().x, 50.f, 1e-3f);
}

// The count is static because a new marker object is made for each notification and freed after
// its action, so a member would be lost with it.
class CountMarker : public cTimelineGeneralMarker {
 public:
  static inline int count = 0;
  void Action(cTimelineGeneralMarkerReceiver&) override { ++count; }
};

TEST(TimelineGeneralMarkerTest, OnlyGeneralMarkersRunTheirAction) {
  TimelineFixture f;
  cTimelineGeneralMarker::RegisterKind("count",
                                       [](const engine::TimelineMarker&) { return std::make_unique<CountMarker>(); });
  // The second marker names no registered kind, so Create returns null for it and the count stays
  // at 1 although both times are passed.
  f.Load(R"({"duration": 1, "tracks": [{"name": "M", "type": "signal", "markers": [
      {"time": 0.1, "type": "count"}, {"time": 0.2, "name": "Other"}]}]})");
  f.go->AddComponent<cTimelineGeneralMarkerReceiver>();
  // A static outlives the test, so it is reset here in case the test runs more than once in a
  // process.
  CountMarker::count = 0;
  f.director->Play();
  f.director->Advance(0.5);
  EXPECT_EQ(CountMarker::count, 1);
}

}  // namespace
