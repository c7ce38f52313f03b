/*
 * Converts the end points to the target's parent space when asked, places both controls relative
 * to the start, and hands the path to the tweener, which the caller must still replay.
 */
#include "foundation/widgets/tween/OriginBasedBezierSetting.h"

#include <cmath>

cTweener& OriginBasedBezierSetting::SetupTween(cTweener& tweener, engine::Ref<engine::Transform> target,
                                               engine::Vector3 start, engine::Vector3 end, bool isWorldPosition) const {
  if (isWorldPosition && target != nullptr && target->parent() != nullptr) {
    start = target->parent()->InverseTransformPoint(start);
    end = target->parent()->InverseTransformPoint(end);
  }
  const engine::Vector3 d = (end - start).normalized();
  // Moving from (0, 0) to (100, 0), a rotation of 90 and a distance of 10 put the control at (0,
  // 10).
  const engine::Vector3 control1 = start + cTweener::RotateZ(d, Control1Rotation) * Control1Distance;
  const engine::Vector3 control2 = start + cTweener::RotateZ(d, Control2Rotation) * Control2Distance;
  return tweener.SetupForBezier(target, start, control1, control2, end, Duration, std::nullopt, std::nullopt);
}
