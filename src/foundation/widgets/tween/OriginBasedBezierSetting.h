#pragma once

#include "engine/core/Transform.h"
#include "foundation/widgets/tween/cTweener.h"

// Turns a start and an end point into a bezier tween whose controls lie along the start-to-end
// direction turned by the given angles.
struct OriginBasedBezierSetting {
  float Control1Distance = 0.f;
  float Control1Rotation = 0.f;
  float Control2Distance = 0.f;
  float Control2Rotation = 0.f;
  float Duration = 0.f;

  cTweener& SetupTween(cTweener& tweener, engine::Ref<engine::Transform> target, engine::Vector3 start, engine::Vector3 end,
                       bool isWorldPosition) const;
};
