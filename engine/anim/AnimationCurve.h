#pragma once

#include <vector>

namespace engine {

// A curve of keys (time, value, in and out tangents) evaluated by cubic Hermite pieces between
// neighbouring keys; before the first key it holds the first value, after the last the last one.
// Without keys it answers 0.
class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // A flat line at v from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float v);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Inserts by time; answers the new key's index.
  int AddKey(Keyframe key);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
