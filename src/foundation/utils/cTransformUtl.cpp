/*
 * Changes single components of a transform's placement and maps points and rectangles between the
 * local spaces of two transforms. The setters read the whole vector, change part of it and write
 * it back. For rectangles, the corners are taken in the transform's own space and multiplied by a
 * relative matrix, which is itself built by probing the two transforms with four points.
 */
#include "foundation/utils/cTransformUtl.h"

#include <vector>

cMatrix4x4 cMatrix4x4::Identity() {
  cMatrix4x4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1.f;
  return r;
}

// The images of the axes become columns 0 to 2 and the origin becomes column 3, the translation.
// The axes must be directions, with the origin already subtracted.
cMatrix4x4 cMatrix4x4::FromBasis(engine::Vector3 origin, engine::Vector3 x, engine::Vector3 y, engine::Vector3 z) {
  cMatrix4x4 r;
  const engine::Vector3 columns[4] = {x, y, z, origin};
  for (int c = 0; c < 4; ++c) {
    r.m[0][c] = columns[c].x;
    r.m[1][c] = columns[c].y;
    r.m[2][c] = columns[c].z;
  }
  // The rest of the bottom row stays 0 from the initializer, which keeps the matrix affine.
  r.m[3][3] = 1.f;
  return r;
}

// On column vectors the right operand acts first: (a * b) applied to p is a applied to b applied
// to p.
cMatrix4x4 cMatrix4x4::operator*(const cMatrix4x4& o) const {
  cMatrix4x4 r;
  // The sums build up in r, which relies on its elements starting at 0.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) r.m[i][j] += m[i][k] * o.m[k][j];
  return r;
}

// Row 3 is left out and nothing is divided by w, so this holds for affine matrices, whose w stays
// 1.
engine::Vector3 cMatrix4x4::MultiplyPoint3x4(engine::Vector3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3], m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

void cTransformUtl::SetPositionXY(engine::Transform& transform, float x, float y) {
  engine::Vector3 p = transform.position();
  p.x = x;
  p.y = y;
  transform.SetPosition(p);
}

void cTransformUtl::SetPositionZ(engine::Transform& transform, float z) {
  engine::Vector3 p = transform.position();
  p.z = z;
  transform.SetPosition(p);
}

void cTransformUtl::AddPositionX(engine::Transform& transform, float x) {
  engine::Vector3 p = transform.position();
  p.x += x;
  transform.SetPosition(p);
}

void cTransformUtl::SetLocalPositionXY(engine::Transform& transform, engine::Vector3 position) {
  engine::Vector3 p = transform.localPosition();
  p.x = position.x;
  p.y = position.y;
  transform.SetLocalPosition(p);
}

void cTransformUtl::SetLocalPositionX(engine::Transform& transform, float x) {
  engine::Vector3 p = transform.localPosition();
  p.x = x;
  transform.SetLocalPosition(p);
}

void cTransformUtl::SetLocalPositionY(engine::Transform& transform, float y) {
  engine::Vector3 p = transform.localPosition();
  p.y = y;
  transform.SetLocalPosition(p);
}

void cTransformUtl::SetLocalPositionZ(engine::Transform& transform, float z) {
  engine::Vector3 p = transform.localPosition();
  p.z = z;
  transform.SetLocalPosition(p);
}

void cTransformUtl::AddLocalPositionZ(engine::Transform& transform, float z) {
  engine::Vector3 p = transform.localPosition();
  p.z += z;
  transform.SetLocalPosition(p);
}

void cTransformUtl::SetLocalScaleXY(engine::Transform& transform, float x, float y) {
  engine::Vector3 s = transform.localScale();
  s.x = x;
  s.y = y;
  transform.SetLocalScale(s);
}

void cTransformUtl::SetLocalScaleX(engine::Transform& transform, float x) {
  engine::Vector3 s = transform.localScale();
  s.x = x;
  transform.SetLocalScale(s);
}

void cTransformUtl::SetLocalScaleY(engine::Transform& transform, float y) {
  engine::Vector3 s = transform.localScale();
  s.y = y;
  transform.SetLocalScale(s);
}

void cTransformUtl::SetLocalScaleZ(engine::Transform& transform, float z) {
  engine::Vector3 s = transform.localScale();
  s.z = z;
  transform.SetLocalScale(s);
}

cMatrix4x4 cTransformUtl::GetRelativeMatrix(const engine::Transform& transform, const engine::Transform& other) {
  // Both placements are affine, so the images of the origin and the unit axes fix the matrix:
  // other's world-to-local after transform's local-to-world.
  const auto map = [&](engine::Vector3 local) { return other.InverseTransformPoint(transform.TransformPoint(local)); };
  // The image of the zero point is the pure translation; subtracting it from the images of the
  // unit points leaves the axis directions.
  const engine::Vector3 origin = map({0.f, 0.f, 0.f});
  return cMatrix4x4::FromBasis(origin, map({1.f, 0.f, 0.f}) - origin, map({0.f, 1.f, 0.f}) - origin,
                               map({0.f, 0.f, 1.f}) - origin);
}

void cTransformUtl::DestroyChildAll(engine::Transform& transform) {
  // Iterates over a local vector, so a change to the transform's own child list during the loop
  // cannot disturb it.
  const std::vector<engine::Transform*> children = transform.children();
  for (engine::Transform* child : children) engine::Destroy(child->gameObject());
}

thread_local std::array<engine::Vector3, 4> cRectTransformUtl::m_fourVectors{};

void cRectTransformUtl::GetLocalCorners(const engine::RectTransform& transform, const engine::Transform* targetTransform,
                                        std::array<engine::Vector3, 4>& fourCornersArray) {
  const engine::Rect r = transform.rect();
  // GetLocalRect relies on this order: index 0 is the minimum corner and index 2 the one
  // diagonally opposite.
  fourCornersArray = {engine::Vector3{r.xMin(), r.yMin(), 0.f}, engine::Vector3{r.xMin(), r.yMax(), 0.f},
                      engine::Vector3{r.xMax(), r.yMax(), 0.f}, engine::Vector3{r.xMax(), r.yMin(), 0.f}};
  // With a null target, or the transform itself, the corners stay in the transform's own space.
  if (targetTransform != nullptr && targetTransform != &transform) {
    MultiplyMatrix(fourCornersArray, cTransformUtl::GetRelativeMatrix(transform, *targetTransform));
  }
}

engine::Rect cRectTransformUtl::GetLocalRect(const engine::RectTransform& transform,
                                             const engine::Transform& targetTransform) {
  if (&targetTransform == &transform) return transform.rect();
  GetLocalCorners(transform, &targetTransform, m_fourVectors);
  // Reads one diagonal only, so under a relative rotation the result is not the bounding box of
  // the four corners.
  return engine::Rect::MinMaxRect(m_fourVectors[0].x, m_fourVectors[0].y, m_fourVectors[2].x, m_fourVectors[2].y);
}
