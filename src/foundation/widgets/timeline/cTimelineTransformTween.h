#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/timeline/Playable.h"
#include "foundation/widgets/timeline/cTimelineClipAssets.h"
#include "foundation/widgets/timeline/cTimelineProxyRegisterBase.h"

// A clip that moves the track's bound transform from a start to an end location over the clip;
// both locations are named references that the director resolves ("startLocation" and
// "endLocation" in the clip's values).
class cTimelineTransformTweenClip : public cTimelineClipAsset {
 public:
  static constexpr const char* TrackTypeName = "cTimelineTransformTweenTrack";

  std::string startLocation;
  std::string endLocation;
};

class cTimelineTransformTweenBehaviour : public engine::PlayableBehaviour {
 public:
  engine::Ref<engine::Transform> Target;
  engine::Ref<engine::Transform> Start;
  engine::Ref<engine::Transform> End;
  void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
};

// Points a transform tween clip at two transforms: each call gives the clip's references fresh
// unique names and registers the transforms under them on the director.
class cTimelineTransformTweenProxyRegister
    : public cTimelineProxyRegisterBase<cTimelineTransformTweenClip, engine::Ref<engine::Transform>> {
 protected:
  void DoSetData(cTimelineTransformTweenClip& clip, engine::Ref<engine::Transform> start,
                 engine::Ref<engine::Transform> end) override;
};

void RegisterTimelineTransformTween();
