/*
 * Moves a bound transform along the straight line between two others, which code can choose at run
 * time. A clip holds only the names of its two ends; the names are looked up on the director when
 * the behaviour is built. DoSetData writes new names into the clip and puts the transforms on the
 * director under them, so it has to run before that build to take effect.
 */
#include "foundation/widgets/timeline/cTimelineTransformTween.h"

#include <algorithm>

#include "engine/crypto/Hex.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/timeline/PlayableDirector.h"

namespace {

// Takes a reference to a transform, or to a game object, whose own transform is used. Anything
// else gives null, and the tween then does not move its target.
engine::Ref<engine::Transform> Resolve(engine::PlayableDirector& director, const std::string& name) {
  if (name.empty()) return nullptr;
  engine::Ref<engine::Object> obj = director.GetReferenceValue(name);
  if (auto* t = dynamic_cast<engine::Transform*>(obj.get())) return engine::Ref<engine::Transform>(t);
  if (auto* go = dynamic_cast<engine::GameObject*>(obj.get())) return engine::Ref<engine::Transform>(go->transform());
  return nullptr;
}

// A fresh random identifier as text, so no two calls share a name.
std::string NewReferenceName() { return engine::crypto::HexEncode(engine::crypto::RandomBytes(16)); }

}  // namespace

void cTimelineTransformTweenBehaviour::ProcessFrame(const engine::Playable& playable, engine::Object*) {
  if (Target == nullptr || Start == nullptr || End == nullptr) return;
  const float d = static_cast<float>(playable.duration);
  // A clip of no length goes straight to the end. At 0.25 s of a 1 s clip t is 0.25, so an x going
  // from 0 to 100 is set to 25.
  const float t = d > 0.f ? std::clamp(static_cast<float>(playable.localTime) / d, 0.f, 1.f) : 1.f;
  // Both ends are read again each frame, so the path follows them if they move during the clip.
  Target->SetPosition(engine::Vector3::Lerp(Start->position(), End->position(), t));
}

void cTimelineTransformTweenProxyRegister::DoSetData(cTimelineTransformTweenClip& clip, engine::Ref<engine::Transform> start,
                                                     engine::Ref<engine::Transform> end) {
  // References are kept by name, so reusing a name would also repoint whatever else resolves it on
  // that director.
  clip.startLocation = NewReferenceName();
  clip.endLocation = NewReferenceName();
  if (m_timeline == nullptr) return;
  m_timeline->SetReferenceValue(clip.startLocation, start);
  m_timeline->SetReferenceValue(clip.endLocation, end);
}

void RegisterTimelineTransformTween() {
  cTimelineClipAssets::RegisterKind(cTimelineTransformTweenClip::TrackTypeName,
                                    [](const engine::TimelineClip& clip) -> std::shared_ptr<cTimelineClipAsset> {
                                      auto made = std::make_shared<cTimelineTransformTweenClip>();
                                      made->startLocation = clip.values.value("startLocation", std::string());
                                      made->endLocation = clip.values.value("endLocation", std::string());
                                      return made;
                                    });
  engine::PlayableRegistry::RegisterTrack(
      cTimelineTransformTweenClip::TrackTypeName, [](const engine::PlayableBuildContext& ctx) {
        auto behaviour = std::make_unique<cTimelineTransformTweenBehaviour>();
        auto clip = cTimelineClipAssets::Get<cTimelineTransformTweenClip>(ctx.director.playableAsset(), ctx.clip,
                                                                          cTimelineTransformTweenClip::TrackTypeName);
        behaviour->Target = cTimelineClipAssets::BoundAs<engine::Transform>(ctx.binding);
        // Target, Start and End may each still be null after this; ProcessFrame checks all three
        // before moving anything.
        if (clip != nullptr) {
          behaviour->Start = Resolve(ctx.director, clip->startLocation);
          behaviour->End = Resolve(ctx.director, clip->endLocation);
        }
        return behaviour;
      });
}
