/*
 * Drives a pinch target from a start scale to an end scale over a clip. The registration turns
 * authored values into typed clips, and its builder copies their scales into a behaviour and
 * attaches the pinch target that it finds on the track's binding. While the clip runs, each
 * prepared frame sends one interpolated scale.
 */
#include "foundation/widgets/timeline/cTimelineScalableComponentCtrl.h"

#include <algorithm>

#include "engine/timeline/PlayableDirector.h"

// Null when nothing was bound; both callers then send nothing.
cManualPinchTarget* cTimelineScalableComponetCtrl::Scalable() const {
  return dynamic_cast<cManualPinchTarget*>(ScalableObject.get());
}

void cTimelineScalableComponetCtrl::PrepareFrame(const engine::Playable& playable) {
  cManualPinchTarget* target = Scalable();
  if (target == nullptr) return;
  const float d = static_cast<float>(playable.duration);
  // A clip of no length counts as finished, which avoids dividing by zero. From 1 to 2, at 0.25 s
  // of 1 s, f is 0.25 and the scale sent is 1.25.
  const float f = d > 0.f ? std::clamp(static_cast<float>(playable.localTime) / d, 0.f, 1.f) : 1.f;
  target->OnManualPinchAction(StartScaleValue + (EndScaleValue - StartScaleValue) * f);
}

void cTimelineScalableComponetCtrl::OnBehaviourPause(const engine::Playable&) {
  // The last frame may fall short of the clip's end, so the end scale is sent outright.
  if (cManualPinchTarget* target = Scalable()) target->OnManualPinchAction(EndScaleValue);
}

void RegisterTimelineScalableComponentCtrl() {
  auto kind = [](const engine::TimelineClip& clip) -> std::shared_ptr<cTimelineClipAsset> {
    auto made = std::make_shared<cTimelineScalableComponentCtrlClip>();
    made->startScaleValue = clip.values.value("startScaleValue", 0.f);
    made->endScaleValue = clip.values.value("endScaleValue", 0.f);
    return made;
  };
  cTimelineClipAssets::RegisterKind(cTimelineScalableComponentCtrlClip::TypeName, kind);
  cTimelineClipAssets::RegisterKind(cTimelineScalableComponentCtrlClip::TrackTypeName, kind);
  auto build = [](const engine::PlayableBuildContext& ctx, bool withTarget) {
    auto behaviour = std::make_unique<cTimelineScalableComponetCtrl>();
    // The scales are copied at build time, so a later SetData changes the clip but not this
    // behaviour.
    if (auto clip = cTimelineClipAssets::Get<cTimelineScalableComponentCtrlClip>(
            ctx.director.playableAsset(), ctx.clip, cTimelineScalableComponentCtrlClip::TrackTypeName)) {
      behaviour->StartScaleValue = clip->startScaleValue;
      behaviour->EndScaleValue = clip->endScaleValue;
    }
    if (withTarget && ctx.binding != nullptr) {
      if (auto* target = dynamic_cast<cManualPinchTarget*>(ctx.binding)) {
        behaviour->ScalableObject = engine::Ref<engine::Object>(ctx.binding);
        (void)target;
      } else if (auto* go = dynamic_cast<engine::GameObject*>(ctx.binding)) {
        // The first component that is a pinch target is used; further ones receive nothing.
        for (engine::Component* c : go->components()) {
          if (dynamic_cast<cManualPinchTarget*>(c) != nullptr) {
            behaviour->ScalableObject = engine::Ref<engine::Object>(c);
            break;
          }
        }
      }
    }
    return behaviour;
  };
  engine::PlayableRegistry::RegisterTrack(cTimelineScalableComponentCtrlClip::TrackTypeName,
                                          [build](const engine::PlayableBuildContext& ctx) { return build(ctx, true); });
  // Built by clip type, the behaviour gets no target from the binding, so it sends nothing until
  // ScalableObject is set.
  engine::PlayableRegistry::RegisterClip(cTimelineScalableComponentCtrlClip::TypeName,
                                         [build](const engine::PlayableBuildContext& ctx) { return build(ctx, false); });
}
