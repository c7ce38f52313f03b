/*
 * Plays a curve over a clip's length and passes value and progress to a receiver. FromValues reads
 * the curve, the builders put it into a behaviour, and the behaviour turns playback callbacks into
 * enter, update and exit calls. m_isEnter pairs each enter with one exit, whichever of pause or
 * graph stop comes first.
 */
#include "foundation/widgets/timeline/cTimelineFloatTween.h"

#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

void cTimelineFloatTweenReceiver::OnUpdate(float value, float progress) {
  onUpdate.Invoke(value);
  onProgress.Invoke(progress);
}

std::shared_ptr<cTimelineFloatTweenClip> cTimelineFloatTweenClip::FromValues(const engine::TimelineClip& clip) {
  auto made = std::make_shared<cTimelineFloatTweenClip>();
  // A missing curve, or one without a usable key, leaves the clip's default curve in place.
  auto it = clip.values.find("curve");
  if (it == clip.values.end() || !it->is_array()) return made;
  std::vector<engine::AnimationCurve::Keyframe> keys;
  for (const auto& k : *it) {
    if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_number()) continue;
    engine::AnimationCurve::Keyframe key{k[0].get<float>(), k[1].get<float>()};
    // A key is [time, value] or [time, value, in, out]. Tangents are taken only as a pair, so a
    // third number alone is ignored.
    if (k.size() >= 4 && k[2].is_number() && k[3].is_number()) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
    }
    keys.push_back(key);
  }
  if (!keys.empty()) made->m_curve = engine::AnimationCurve(std::move(keys));
  return made;
}

void cTimelineFloatTweenBehaviour::Update(const engine::Playable& playable) {
  if (m_receiver == nullptr) return;
  const double d = playable.duration;
  // Progress is the share of the clip played: 0.5 of 2 seconds gives 0.25. A clip of no length
  // stays at 0 instead of dividing by zero.
  const float t = d != 0.0 ? static_cast<float>(playable.localTime / d) : 0.f;
  m_receiver->OnUpdate(m_curve.Evaluate(t), t);
}

void cTimelineFloatTweenBehaviour::OnBehaviourPlay(const engine::Playable&) {
  if (m_isEnter) return;
  m_isEnter = true;
  if (m_receiver != nullptr) m_receiver->OnEnter();
}

void cTimelineFloatTweenBehaviour::ProcessFrame(const engine::Playable& playable, engine::Object*) { Update(playable); }

void cTimelineFloatTweenBehaviour::OnBehaviourPause(const engine::Playable& playable) {
  if (!m_isEnter) return;
  // A pause of the whole timeline leaves the clip playing: that is no exit.
  const engine::PlayableDirector* director = playable.director;
  if (director != nullptr && !director->isPlaying() && director->playableGraphValid()) return;
  m_isEnter = false;
  // One last update before the exit gives the receiver the value at the position where the clip
  // ended.
  Update(playable);
  if (m_receiver != nullptr) m_receiver->OnExit();
}

// Ends a clip that is still entered when the graph stops, such as one whose pause was ignored
// above. No final value is sent here.
void cTimelineFloatTweenBehaviour::OnGraphStop(const engine::Playable&) {
  if (!m_isEnter) return;
  m_isEnter = false;
  if (m_receiver != nullptr) m_receiver->OnExit();
}

void RegisterTimelineFloatTween() {
  auto kind = [](const engine::TimelineClip& clip) -> std::shared_ptr<cTimelineClipAsset> {
    return cTimelineFloatTweenClip::FromValues(clip);
  };
  cTimelineClipAssets::RegisterKind(cTimelineFloatTweenClip::TypeName, kind);
  cTimelineClipAssets::RegisterKind(cTimelineFloatTweenClip::TrackTypeName, kind);
  auto build = [](const engine::PlayableBuildContext& ctx, bool withReceiver) {
    auto behaviour = std::make_unique<cTimelineFloatTweenBehaviour>();
    // The track's type name is the fallback, so clips that name no type still get their curve.
    if (auto clip = cTimelineClipAssets::Get<cTimelineFloatTweenClip>(ctx.director.playableAsset(), ctx.clip,
                                                                      cTimelineFloatTweenClip::TrackTypeName)) {
      behaviour->SetCurve(clip->m_curve);
    }
    // Only the track builder takes a receiver from the binding. Without one, the behaviour's
    // updates do nothing.
    if (withReceiver) {
      behaviour->SetReceiver(cTimelineClipAssets::BoundAs<cTimelineFloatTweenReceiver>(ctx.binding));
    }
    return behaviour;
  };
  engine::PlayableRegistry::RegisterTrack(cTimelineFloatTweenClip::TrackTypeName,
                                          [build](const engine::PlayableBuildContext& ctx) { return build(ctx, true); });
  engine::PlayableRegistry::RegisterClip(cTimelineFloatTweenClip::TypeName,
                                         [build](const engine::PlayableBuildContext& ctx) { return build(ctx, false); });
}
