#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// A 4x4 affine matrix on column vectors (row r, column c), for mapping points between spaces.
struct cMatrix4x4 {
  std::array<std::array<float, 4>, 4> m{};

  static cMatrix4x4 Identity();
  // The matrix with these images of the origin and the three unit axes.
  static cMatrix4x4 FromBasis(engine::Vector3 origin, engine::Vector3 x, engine::Vector3 y, engine::Vector3 z);
  cMatrix4x4 operator*(const cMatrix4x4& o) const;
  // As a point: with the translation.
  engine::Vector3 MultiplyPoint3x4(engine::Vector3 p) const;
};

// Partial setters of placements (the other components keep their values) and hierarchy helpers.
class cTransformUtl {
 public:
  static void SetPositionXY(engine::Transform& transform, engine::Vector3 position) {
    SetPositionXY(transform, position.x, position.y);
  }
  static void SetPositionXY(engine::Transform& transform, engine::Vector2 position) {
    SetPositionXY(transform, position.x, position.y);
  }
  static void SetPositionXY(engine::Transform& transform, float x, float y);
  static void SetPositionZ(engine::Transform& transform, float z);
  static void AddPositionX(engine::Transform& transform, float x);
  static void SetLocalPositionXY(engine::Transform& transform, engine::Vector3 position);
  static void SetLocalPositionXY(engine::Transform& transform, engine::Vector2 position) {
    SetLocalPositionXY(transform, engine::Vector3{position.x, position.y, 0.f});
  }
  static void SetLocalPositionX(engine::Transform& transform, float x);
  static void SetLocalPositionY(engine::Transform& transform, float y);
  static void SetLocalPositionZ(engine::Transform& transform, float z);
  static void AddLocalPositionZ(engine::Transform& transform, float z);
  static void SetLocalScaleXY(engine::Transform& transform, float x, float y);
  static void SetLocalScaleXY(engine::Transform& transform, float scale) { SetLocalScaleXY(transform, scale, scale); }
  static void SetLocalScaleX(engine::Transform& transform, float x);
  static void SetLocalScaleY(engine::Transform& transform, float y);
  static void SetLocalScaleZ(engine::Transform& transform, float z);

  // Maps points of transform's local space into other's local space.
  static cMatrix4x4 GetRelativeMatrix(const engine::Transform& transform, const engine::Transform& other);
  // The caller knows the transform is a rectangle transform.
  static engine::RectTransform& ToRect(engine::Transform& transform) {
    return static_cast<engine::RectTransform&>(transform);
  }
  // Destroys the object of every direct child.
  static void DestroyChildAll(engine::Transform& transform);

  // Calls action(handler, state) for every component of kind THandler on every ancestor of
  // self, nearest ancestor first, components in their order; self's own object is skipped.
  template <class THandler, class TState, class TAction>
  static void DoParentEventSystemHandler(const engine::Transform& self, TState& state, TAction&& action) {
    for (engine::Transform* t = self.parent(); t != nullptr; t = t->parent()) {
      for (engine::Component* component : t->gameObject()->components()) {
        if (auto* handler = dynamic_cast<THandler*>(component)) action(*handler, state);
      }
    }
  }
};

// Rectangle-transform geometry between spaces.
class cRectTransformUtl {
 public:
  // The four local corners (bottom-left, top-left, top-right, bottom-right), mapped into
  // targetTransform's space when it is another transform.
  static void GetLocalCorners(const engine::RectTransform& transform, const engine::Transform* targetTransform,
                              std::array<engine::Vector3, 4>& fourCornersArray);
  // The rectangle from corner 0 to corner 2 in targetTransform's space; the own rectangle when
  // both are the same.
  static engine::Rect GetLocalRect(const engine::RectTransform& transform, const engine::Transform& targetTransform);
  // Replaces every point by the matrix applied to it as a point.
  template <std::size_t N>
  static void MultiplyMatrix(std::array<engine::Vector3, N>& positions, const cMatrix4x4& matrix) {
    for (engine::Vector3& p : positions) p = matrix.MultiplyPoint3x4(p);
  }

 private:
  // Scratch of GetLocalRect, one per thread.
  static thread_local std::array<engine::Vector3, 4> m_fourVectors;
};
