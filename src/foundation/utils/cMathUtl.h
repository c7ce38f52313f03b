#pragma once

#include "engine/core/Vector3.h"

// Plane geometry on x and y, and the cubic bezier.
class cMathUtl {
 public:
  // The start point for a segment of 0.00001 or shorter, else the clamped projection.
  static engine::Vector3 NearestPointOnLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);
  static engine::Vector3 NearestPointOnLine(engine::Vector3 point, engine::Vector3 lineStart,
                                            engine::Vector3 normalizedLineVector, float lineLength);
  static float SqrDistanceToLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 normalizedLineVector,
                                 float lineLength);
  static engine::Vector3 CubicBezier(engine::Vector3 start, engine::Vector3 control1, engine::Vector3 control2,
                                     engine::Vector3 end, float t);
  // The engine's float comparison.
  static bool Approximately(float a, float b);

  static constexpr float MinLineLength = 0.00001f;
};
