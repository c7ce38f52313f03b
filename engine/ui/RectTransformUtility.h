#pragma once

#include <array>
#include <optional>

#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Camera.h"

namespace engine {

// Conversions between screen points, world points and a RectTransform's local space. A null
// camera means the screen-pixel space of overlay canvases (world x, y = screen x, y).
class RectTransformUtility {
 public:
  // Corners in the rectangle's local space / in world space: bottom left, top left, top right,
  // bottom right.
  static std::array<Vector3, 4> GetLocalCorners(const RectTransform& rt);
  static std::array<Vector3, 4> GetWorldCorners(const RectTransform& rt);
  // The world-space bounding rectangle of the corners.
  static Rect GetWorldRect(const RectTransform& rt);

  static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
  static Vector3 ScreenToWorldPoint(const Camera* cam, Vector2 screen);
  static Vector2 ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam);
  static Vector3 ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam);
  static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* cam);

  // Offsets of the rectangle's corners from its anchor corners.
  static Vector2 GetOffsetMin(const RectTransform& rt);
  static Vector2 GetOffsetMax(const RectTransform& rt);
  static void SetOffsetMin(RectTransform& rt, Vector2 v);
  static void SetOffsetMax(RectTransform& rt, Vector2 v);
  // Makes the rectangle this wide (axis 0) or tall (axis 1) with the current anchors.
  static void SetSizeWithCurrentAnchors(RectTransform& rt, int axis, float size);
  // Anchors to all four corners of the parent with no offsets.
  static void Stretch(RectTransform& rt);
};

}  // namespace engine
