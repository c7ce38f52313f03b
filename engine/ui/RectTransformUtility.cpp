/*
 * Converts points between screen, world and rectangle space, and edits a rectangle through its
 * offsets or size. The screen queries build on one another: the containment test uses the
 * local-point conversion, which goes through ScreenToWorldPoint. The setters work out a new size
 * delta and anchored position from the current anchors and pivot, and leave the pivot alone. No
 * state is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

std::array<Vector3, 4> RectTransformUtility::GetLocalCorners(const RectTransform& rt) {
  const Rect r = rt.rect();
  return {Vector3{r.xMin(), r.yMin()}, Vector3{r.xMin(), r.yMax()}, Vector3{r.xMax(), r.yMax()},
          Vector3{r.xMax(), r.yMin()}};
}

std::array<Vector3, 4> RectTransformUtility::GetWorldCorners(const RectTransform& rt) {
  auto c = GetLocalCorners(rt);
  for (auto& p : c) p = rt.TransformPoint(p);
  return c;
}

// Takes the extremes of all four corners, because after a rotation corner 0 need not be the lowest
// or leftmost. The result for a rotated rectangle is therefore larger than the rectangle itself.
Rect RectTransformUtility::GetWorldRect(const RectTransform& rt) {
  const auto c = GetWorldCorners(rt);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
  return cam ? Vector2(cam->WorldToScreenPoint(world)) : Vector2(world);
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const Camera* cam, Vector2 screen) {
  return cam ? cam->ScreenToWorldPoint(Vector3(screen)) : Vector3(screen);
}

Vector2 RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen,
                                                                 const Camera* cam) {
  // Only rotation about z exists, so the plane's depth does not change the x, y answer.
  return rt.InverseTransformPoint(ScreenToWorldPoint(cam, screen));
}

Vector3 RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen,
                                                                 const Camera* cam) {
  Vector3 w = ScreenToWorldPoint(cam, screen);
  // The converted point's depth is replaced by the rectangle's own, so the result lies at the
  // depth of rt.
  w.z = rt.position().z;
  return w;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* cam) {
  // Testing in local space follows the rotated outline, not its world bounding box.
  return rt.rect().Contains(ScreenPointToLocalPointInRectangle(rt, screen, cam));
}

Vector2 RectTransformUtility::GetOffsetMin(const RectTransform& rt) {
  const Vector2 s = rt.sizeDelta();
  const Vector2 p = rt.pivot();
  return rt.anchoredPosition() - Vector2::Scale(s, p);
}

Vector2 RectTransformUtility::GetOffsetMax(const RectTransform& rt) {
  const Vector2 s = rt.sizeDelta();
  const Vector2 p = rt.pivot();
  return rt.anchoredPosition() + Vector2::Scale(s, Vector2::one() - p);
}

void RectTransformUtility::SetOffsetMin(RectTransform& rt, Vector2 v) {
  const Vector2 offset = v - GetOffsetMin(rt);
  rt.SetSizeDelta(rt.sizeDelta() - offset);
  // Shifting by the part of the offset beyond the pivot holds the max corner still. With pivot .5,
  // raising min x by 10 shrinks the width by 10 and moves the anchored position by 5, so the right
  // edge moves 5 - 5 = 0.
  rt.SetAnchoredPosition(rt.anchoredPosition() + Vector2::Scale(offset, Vector2::one() - rt.pivot()));
}

void RectTransformUtility::SetOffsetMax(RectTransform& rt, Vector2 v) {
  const Vector2 offset = v - GetOffsetMax(rt);
  rt.SetSizeDelta(rt.sizeDelta() + offset);
  rt.SetAnchoredPosition(rt.anchoredPosition() + Vector2::Scale(offset, rt.pivot()));
}

void RectTransformUtility::SetSizeWithCurrentAnchors(RectTransform& rt, int axis, float size) {
  float parentSize = 0.f;
  // Without a RectTransform parent the parent size stays 0, and the size delta becomes the
  // requested size.
  if (auto* p = dynamic_cast<const RectTransform*>(rt.parent())) parentSize = axis == 0 ? p->rect().width : p->rect().height;
  Vector2 sd = rt.sizeDelta();
  const float span = axis == 0 ? rt.anchorMax().x - rt.anchorMin().x : rt.anchorMax().y - rt.anchorMin().y;
  (axis == 0 ? sd.x : sd.y) = size - parentSize * span;
  rt.SetSizeDelta(sd);
}

void RectTransformUtility::Stretch(RectTransform& rt) {
  rt.SetAnchorMin({0.f, 0.f});
  rt.SetAnchorMax({1.f, 1.f});
  rt.SetSizeDelta({});
  rt.SetAnchoredPosition({});
}

}  // namespace engine
