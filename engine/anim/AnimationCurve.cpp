/*
 * Keeps keys sorted by time, from the constructor and through AddKey, so that Evaluate can find
 * the neighbours of a time by binary search and blend them.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 == t0 ? 0.f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0.f, slope}, {t1, v1, slope, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
  return AnimationCurve({{t0, v, 0.f, 0.f}, {t1, v, 0.f, 0.f}});
}

int AnimationCurve::AddKey(Keyframe key) {
  // A key at an existing time goes after the ones already there.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  const auto inserted = keys_.insert(it, key);
  return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // A time strictly between the end keys has a key on both sides, so it and it - 1 are valid.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  const float dt = b.time - a.time;
  if (dt <= 0.f) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
  const float h10 = s3 - 2.f * s2 + s;
  const float h01 = -2.f * s3 + 3.f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the piece. Linear(0, 0, 2, 4) at
  // 0.5: s is 0.25 and the terms 0.5625 + 0.625 - 0.1875 give 1.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
