#pragma once

#include "engine/timeline/Playable.h"
#include "foundation/widgets/timeline/cTimelineClipAssets.h"
#include "foundation/widgets/timeline/cTimelineProxyRegisterBase.h"

// What the scalable-control track drives: the map's pinch-zoom component takes a manual pinch to
// a scale (clamped to its own bounds, zooming about the screen centre).
class cManualPinchTarget {
 public:
  virtual ~cManualPinchTarget() = default;
  virtual void OnManualPinchAction(float scale) = 0;
};

// The clip: start and end scale from the clip's "startScaleValue" and "endScaleValue".
class cTimelineScalableComponentCtrlClip : public cTimelineClipAsset {
 public:
  static constexpr const char* TypeName = "cTimelineScalableComponentCtrlClip";
  static constexpr const char* TrackTypeName = "cTimelineScalableComponentCtrlTrack";

  float startScaleValue = 0.f;
  float endScaleValue = 0.f;
};

class cTimelineScalableComponetCtrl : public engine::PlayableBehaviour {
 public:
  engine::Ref<engine::Object> ScalableObject;
  cManualPinchTarget* Scalable() const;
  float StartScaleValue = 0.f;
  float EndScaleValue = 0.f;

  // Pinches to start + (end - start) * (local time / duration, clamped to 0..1).
  void PrepareFrame(const engine::Playable& playable) override;
  // Pinches to the end scale.
  void OnBehaviourPause(const engine::Playable& playable) override;
};

class cTimelineScalableComponentCtrlProxyRegister
    : public cTimelineProxyRegisterBase<cTimelineScalableComponentCtrlClip, float> {
 protected:
  void DoSetData(cTimelineScalableComponentCtrlClip& clip, float start, float end) override {
    clip.startScaleValue = start;
    clip.endScaleValue = end;
  }
};

void RegisterTimelineScalableComponentCtrl();
