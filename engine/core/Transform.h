#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class Transform;
uint64_t HierarchyStamp(const Transform& t);
namespace detail {
void TouchHierarchy(const Transform* t);
}

// Placement in the hierarchy: local position, Euler angles (only z turns the placement; x and y
// are kept as data) and scale, relative to the parent. Children are ordered.
class alignas(64) Transform : public Component {
 public:
  Transform() { receivesUpdates_ = false; }

  // Hierarchy
  Transform* parent() const { return parent_; }
  Transform* root();
  // Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
  // A null parent makes the object a root of its scene. Refuses cycles (logs an error).
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // null when out of range
  const std::vector<Transform*>& children() const { return children_; }
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  // A direct child by name, or a descendant by slash path ("A/B/C"); inactive ones included.
  Transform* Find(std::string_view nameOrPath) const;
  // Depth first, parent before children, this transform included, inactive objects included.
  void Walk(const std::function<void(Transform&)>& visit);

  // Local placement
  Vector3 localPosition() const { return LocalPos(); }
  void SetLocalPosition(Vector3 p) { StoreLocal(p); }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  float localRotationZ() const { return localEuler_.z; }
  void SetLocalRotationZ(float degrees) { localEuler_.z = degrees; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  // World placement
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 eulerAngles() const;  // sum of the angles along the chain
  void SetEulerAngles(Vector3 world);
  float rotationZ() const { return eulerAngles().z; }
  void SetRotationZ(float degrees);
  Vector3 lossyScale() const;

  void Translate(Vector3 delta) { StoreLocal(LocalPos() + delta); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformVector(Vector3 local) const;         // rotation and scale, no translation
  Vector3 InverseTransformVector(Vector3 world) const;  // rotation and scale, no translation

  // Copies the placement data (not the hierarchy) into another transform.
  virtual void CopyPlacementTo(Transform& other) const;

  // Asks for the line that placement reads and writes (the parent link, the local placement), for
  // an access soon after: it is not the object's first line. Changes nothing.
  void PrefetchPlacement() const { __builtin_prefetch(&parent_); }
  void PrefetchPlacementForWrite() const { __builtin_prefetch(&parent_, 1); }

 protected:
  // A RectTransform derives its local position from its anchors and anchored position, so it
  // follows its parent's rectangle; a plain transform stores it.
  virtual Vector3 LocalPositionValue() const { return localPosition_; }
  virtual void StoreLocalPosition(Vector3 p) { localPosition_ = p; }

 private:
  friend class GameObject;
  friend struct detail::Lifecycle;
  friend uint64_t HierarchyStamp(const Transform& t);
  friend void detail::TouchHierarchy(const Transform* t);
  Vector3 LocalPos() const { return derivedLocalPosition_ ? LocalPositionValue() : localPosition_; }
  void StoreLocal(Vector3 p) {
    if (derivedLocalPosition_)
      StoreLocalPosition(p);
    else
      localPosition_ = p;
  }
  Vector3 ToParent(Vector3 p, bool translate) const;
  Vector3 FromParent(Vector3 p, bool translate) const;

  std::vector<Transform*> children_;
  // See HierarchyStamp: 0 until asked for or changed.
  mutable uint64_t hierarchyStamp_ = 0;
  // What a walk up the chain reads, kept on one cache line (the class is line aligned).
  Transform* parent_ = nullptr;
  Vector3 localPosition_;
  Vector3 localScale_ = Vector3::one();
  Vector3 localEuler_;

 protected:
  // Set by a type that overrides the two above; a plain transform's chains skip the virtual calls.
  bool derivedLocalPosition_ = false;
};

}  // namespace engine
