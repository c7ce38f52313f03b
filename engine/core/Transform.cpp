/*
 * World placement is worked out on demand here by walking parent links, with no cached result.
 * Reading a world value folds in the local values from the transform up to its root, while a
 * setter first brings the world value into the parent's space and stores the local result.
 * Hierarchy edits must keep the parent link, the parent's child list and the scene's root list in
 * agreement. The RectTransform part replaces only the local position step, so the same walks serve
 * both types.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/CoreInternal.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/core/LentList.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
constexpr float kDegToRad = static_cast<float>(std::numbers::pi / 180.0);

Vector3 RotateZ(Vector3 p, float degrees) {
  if (degrees == 0.f) return p;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
// A zero scale has no inverse, so that axis collapses to 0 instead of spreading infinities or NaN
// through later placements.
float SafeDiv(float a, float b) { return b == 0.f ? 0.f : a / b; }

// The count is never reset, so a stamp never comes back.
thread_local constinit uint64_t tLastHierarchyStamp = 0;
uint64_t& LastStamp() { return tLastHierarchyStamp; }
}  // namespace

// Stamps are handed out on first request. The counter is incremented before use, so 0 stays free
// to mean none yet. It is per thread, so stamps compare meaningfully only within one thread.
uint64_t HierarchyStamp(const Transform& t) {
  if (t.hierarchyStamp_ == 0) t.hierarchyStamp_ = ++LastStamp();
  return t.hierarchyStamp_;
}

namespace detail {

void TouchHierarchy(const Transform* t) {
  if (t == nullptr) return;
  const uint64_t stamp = ++LastStamp();
  for (; t != nullptr; t = t->parent_) t->hierarchyStamp_ = stamp;
}

}  // namespace detail

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  GameObject* g = gameObject();
  // IsChildOf also matches the transform itself. A cycle would make the loops over parent_
  // endless.
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("SetParent: '" + g->name() + "' cannot become a child of its own descendant");
    return false;
  }
  if (parent && parent->IsDestroyRequested()) {
    Debug::LogError("SetParent: the new parent of '" + g->name() + "' is being destroyed");
    return false;
  }
  Vector3 wpos, weuler, wscale;
  // World values must be read while the old parent is still linked.
  if (worldPositionStays) {
    wpos = position();
    weuler = eulerAngles();
    wscale = lossyScale();
  }
  int& sceneHandle = detail::Lifecycle::SceneHandleOf(g);
  if (parent_) {
    std::erase(parent_->children_, this);
    // Stamp the old ancestors before parent_ is overwritten, as they are reached through it.
    detail::TouchHierarchy(parent_);
  } else {
    detail::SceneRemoveRoot(sceneHandle, g);
  }
  parent_ = parent;
  if (!children_.empty()) detail::TouchAncestry();
  if (parent) {
    detail::AppendChild(parent, this);
    detail::TouchHierarchy(parent);
    const int target = detail::Lifecycle::SceneHandleOf(parent->gameObject());
    if (target != sceneHandle) detail::Lifecycle::SetSceneRecursive(g, target);
  } else {
    detail::SceneAddRoot(sceneHandle, g);
  }
  // The new link must be in place by now, since these setters convert through parent_. A world
  // scale of 1 under a parent scaled by 2 is stored as 0.5; a parent axis scaled by 0 stores 0.
  if (worldPositionStays) {
    SetPosition(wpos);
    SetEulerAngles(weuler);
    const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    localScale_ = {SafeDiv(wscale.x, ps.x), SafeDiv(wscale.y, ps.y), SafeDiv(wscale.z, ps.z)};
  }
  // Activity depends on the object's own flag and the new parent's state, so it is worked out
  // again after the move and applied only when it differs.
  const bool active = g->activeSelf() && (!parent || parent->gameObject()->activeInHierarchy());
  if (active != g->activeInHierarchy()) detail::Lifecycle::ApplyHierarchyActivity(g);
  return true;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  int index = 0;
  const GameObject* self = gameObject();
  for (const auto& r : gameObject()->scene().GetRootGameObjects()) {
    if (r.get() == self) return index;
    ++index;
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    // Roots are ordered in their scene's root list.
    GameObject* g = gameObject();
    detail::SceneMoveRoot(detail::Lifecycle::SceneHandleOf(g), g, index);
    return;
  }
  auto& list = parent_->children_;
  auto it = std::find(list.begin(), list.end(), this);
  list.erase(it);
  // The clamp uses the list without this transform, so its size means the last place. In x, y, z,
  // moving x to 99 leaves y, z, clamps to 2 and gives y, z, x.
  const int target = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + target, this);
  detail::TouchHierarchy(parent_);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    // The first match in sibling order is taken and not revisited: with two children named A,
    // "A/B" looks only below the first one.
    for (const Transform* c : t->children_)
      if (c->gameObject()->name() == part && !c->IsDestroyRequested()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
  }
  // A path that is empty or only slashes never leaves this transform and finds nothing.
  return t == this ? nullptr : const_cast<Transform*>(t);
}

void Transform::Walk(const std::function<void(Transform&)>& visit) {
  // A snapshot per level, so a visitor may re-parent or create objects; each level's list is lent
  // and kept for the next walk.
  visit(*this);
  if (children_.empty()) return;
  struct SpareWalkSnapshots : SpareLists<Ref<Transform>> {};
  LentList<Ref<Transform>> lent(ThreadStatic<SpareWalkSnapshots>());
  std::vector<Ref<Transform>>& kids = lent.Get();
  kids.assign(children_.begin(), children_.end());
  for (auto& k : kids)
    if (Transform* t = k.get()) t->Walk(visit);
}

// Scale, then turn, then move: with scale 2, 90 degrees and position {10, 0, 0}, the point {1, 0,
// 0} becomes {2, 0, 0}, {0, 2, 0} and {10, 2, 0}. FromParent undoes these in the opposite order.
Vector3 Transform::ToParent(Vector3 p, bool translate) const {
  p = RotateZ(Vector3::Scale(p, localScale_), localEuler_.z);
  return translate ? p + LocalPos() : p;
}

Vector3 Transform::FromParent(Vector3 p, bool translate) const {
  if (translate) p -= LocalPos();
  p = RotateZ(p, -localEuler_.z);
  // Most transforms keep the unit scale, and a division by one is the value itself.
  if (localScale_.x == 1.f && localScale_.y == 1.f && localScale_.z == 1.f) return p;
  return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  for (const Transform* t = this; t; t = t->parent_) p = t->ToParent(p, true);
  return p;
}

Vector3 Transform::TransformVector(Vector3 v) const {
  for (const Transform* t = this; t; t = t->parent_) v = t->ToParent(v, false);
  return v;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // From the root down, as the recursion below: a loop over the chain, without a call per level
  // for the common depths.
  constexpr int kDepth = 16;
  // Only the entries below depth are read: no clearing of the whole array on every call.
  const Transform* chain[kDepth];
  int depth = 0;
  const Transform* t = this;
  for (; t != nullptr && depth < kDepth; t = t->parent_) chain[depth++] = t;
  // Beyond 16 levels, t is the first ancestor that did not fit. It must convert the point before
  // the kept entries do, so 17 levels take one recursive call.
  if (t != nullptr) p = t->InverseTransformPoint(p);
  while (depth > 0) p = chain[--depth]->FromParent(p, true);
  return p;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  if (parent_) v = parent_->InverseTransformVector(v);
  return FromParent(v, false);
}

Vector3 Transform::position() const {
  const Vector3 local = LocalPos();
  return parent_ ? parent_->TransformPoint(local) : local;
}

void Transform::SetPosition(Vector3 world) { StoreLocal(parent_ ? parent_->InverseTransformPoint(world) : world); }

// Angles are plain sums and are not wrapped: 350 under 20 reads 370.
Vector3 Transform::eulerAngles() const {
  Vector3 e;
  for (const Transform* t = this; t; t = t->parent_) e += t->localEuler_;
  return e;
}

void Transform::SetEulerAngles(Vector3 world) { localEuler_ = parent_ ? world - parent_->eulerAngles() : world; }

void Transform::SetRotationZ(float degrees) { localEuler_.z = parent_ ? degrees - parent_->eulerAngles().z : degrees; }

Vector3 Transform::lossyScale() const {
  Vector3 s = Vector3::one();
  for (const Transform* t = this; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

void Transform::CopyPlacementTo(Transform& other) const {
  other.StoreLocalPosition(LocalPositionValue());
  other.localEuler_ = localEuler_;
  other.localScale_ = localScale_;
}

// ---- RectTransform ----

Rect RectTransform::rect() const {
  // Without a RectTransform parent the anchors span nothing and the size is sizeDelta alone. Under
  // a 200 by 100 parent, anchors 0 to 1 and a sizeDelta of {-20, -10} give 180 by 90.
  Vector2 parentSize;
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) parentSize = p->rect().size();
  const Vector2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  auto* p = dynamic_cast<const RectTransform*>(parent());
  if (!p) return {};
  const Rect pr = p->rect();
  // pr is measured from the parent's pivot, as positions in its space are. For a centred 200 by
  // 100 parent and both anchors at {1, 1} this is {100, 50}.
  return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vector3 RectTransform::LocalPositionValue() const {
  const Vector2 ref = AnchorReference();
  return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, Transform::LocalPositionValue().z};
}

void RectTransform::StoreLocalPosition(Vector3 p) {
  const Vector2 ref = AnchorReference();
  anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
  // The base keeps p for its z, which LocalPositionValue reads back; x and y are derived again
  // from the anchors.
  Transform::StoreLocalPosition(p);
}

void RectTransform::CopyPlacementTo(Transform& other) const {
  // The base call must come first: a RectTransform target computes an anchored position there from
  // its old anchors, which the copied fields below then replace.
  Transform::CopyPlacementTo(other);
  if (auto* r = dynamic_cast<RectTransform*>(&other)) {
    r->anchorMin_ = anchorMin_;
    r->anchorMax_ = anchorMax_;
    r->pivot_ = pivot_;
    r->sizeDelta_ = sizeDelta_;
    r->anchoredPosition_ = anchoredPosition_;
  }
}

}  // namespace engine
