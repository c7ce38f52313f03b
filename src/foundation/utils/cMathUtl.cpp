/*
 * Finds nearest points and squared distances on segments in the x-y plane, and evaluates cubic
 * curves. The endpoint overload derives a direction and length for the other overload, which
 * SqrDistanceToLine also uses.
 */
#include "foundation/utils/cMathUtl.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vector3;

namespace {

Vector3 Flat(Vector3 v) { return {v.x, v.y, 0.f}; }

}  // namespace

bool cMathUtl::Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude; the tiny floor keeps 0 equal to 0 under the
  // strict comparison.
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.f);
}

Vector3 cMathUtl::NearestPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  const Vector3 line = Flat(lineEnd - lineStart);
  const float length = line.magnitude();
  // Must precede the division by length below.
  if (length <= MinLineLength) return lineStart;
  return NearestPointOnLine(point, lineStart, line * (1.f / length), length);
}

Vector3 cMathUtl::NearestPointOnLine(Vector3 point, Vector3 lineStart, Vector3 normalizedLineVector, float lineLength) {
  if (lineLength <= MinLineLength) return lineStart;
  // The dot product is a distance along the segment only if the direction has unit length;
  // clamping keeps the result between the ends.
  const float along = std::clamp(Vector3::Dot(Flat(point - lineStart), Flat(normalizedLineVector)), 0.f, lineLength);
  return lineStart + normalizedLineVector * along;
}

float cMathUtl::SqrDistanceToLine(Vector3 point, Vector3 lineStart, Vector3 normalizedLineVector, float lineLength) {
  const Vector3 d = Flat(point - NearestPointOnLine(point, lineStart, normalizedLineVector, lineLength));
  return Vector3::Dot(d, d);
}

Vector3 cMathUtl::CubicBezier(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end, float t) {
  // Near 0 the tolerance is almost nil, so 0.0000001 is evaluated, while 0.9999995 snaps to end.
  if (Approximately(t, 0.f)) return start;
  if (Approximately(t, 1.f)) return end;
  const float u = 1.f - t;
  return start * (u * u * u) + control1 * (3.f * u * u * t) + control2 * (3.f * u * t * t) + end * (t * t * t);
}
