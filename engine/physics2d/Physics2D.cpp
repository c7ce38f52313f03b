/*
 * Keeps a list of colliders and answers point, ray and segment queries by testing the world shape
 * of each one that takes part, computed anew for the query. The same list feeds a step in the
 * loop's fixed update, which sweeps bounding boxes, compares the overlapping pairs with those of
 * the step before and reports the differences as trigger calls. Colliders join the list at Awake
 * and leave it at OnDestroy; disabling one only ends its contacts. Registering, unregistering and
 * switching a trigger all adjust the trigger count, which decides whether the step may return
 * early.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "engine/core/CoreInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/TriggerReceiver2D.h"

namespace engine {
namespace {

using detail::Shape2D;

constexpr const char* kSystemName = "engine.physics2d";

// a is the collider registered earlier, so a pair has one form and SamePair need not compare it
// swapped. Refs let a contact outlive its colliders.
struct Contact {
  Ref<Collider2D> a, b;
};

struct PhysicsState {
  std::vector<Ref<Collider2D>> colliders;  // registration order
  std::vector<Contact> contacts;           // trigger contacts found at the last fixed step
  // Entries of colliders that are triggers; never below the true count (an entry whose collider
  // died unregistered stays counted until a step drops it), so zero means no pair can touch.
  std::size_t triggers = 0;
};

// State without any setup, for code such as unregistering that must not install the step as a side
// effect; P() is the variant that does.
PhysicsState& Raw() { return ThreadStatic<PhysicsState>(); }

void Step();

PhysicsState& P() {
  // The reset is registered once per thread, but the system is looked up on each call, so a loop
  // that has lost it gets it back at the next registration or query.
  static thread_local bool registered = false;
  if (!registered) {
    registered = true;
    RegisterStaticReset([] { Raw() = PhysicsState{}; });
  }
  if (!PlayerLoop::HasSystem(kSystemName)) PlayerLoop::AddSystem(LoopPhase::FixedUpdate, kSystemName, Step);
  return Raw();
}

// ---- geometry ----

Vector2 ToLocal(const Shape2D& s, Vector2 p) {
  // Shifts to the box's center, then turns by minus its angle. For a box at the origin turned 90
  // degrees (cos 0, sin 1), the world point (0, 2) becomes (2, 0).
  const Vector2 d = p - s.center;
  return {d.x * s.cosA + d.y * s.sinA, -d.x * s.sinA + d.y * s.cosA};
}
// Turns without shifting, as a direction has no position. Length is kept, so a distance along the
// local ray equals the world distance.
Vector2 DirToLocal(const Shape2D& s, Vector2 d) { return {d.x * s.cosA + d.y * s.sinA, -d.x * s.sinA + d.y * s.cosA}; }

bool Contains(const Shape2D& s, Vector2 p) {
  // Comparing squares avoids a root; <= counts the rim as inside.
  if (s.circle) return (p - s.center).sqrMagnitude() <= s.radius * s.radius;
  const Vector2 l = ToLocal(s, p);
  return std::fabs(l.x) <= s.half.x && std::fabs(l.y) <= s.half.y;
}

// Distance along the unit direction d where the ray from o enters s, if within maxDist.
bool RayEnter(const Shape2D& s, Vector2 o, Vector2 d, float maxDist, float* t) {
  if (s.circle) {
    const Vector2 m = o - s.center;
    // With d of length 1 the rim is where t*t + 2*b*t + c = 0, and c <= 0 means the ray starts
    // inside. From (0, 0) along x to a circle at (4, 0.5) of radius 1: c = 15.25, b = -4, disc =
    // 0.75, hit = 4 - 0.866 = 3.134.
    const float c = m.sqrMagnitude() - s.radius * s.radius;
    if (c <= 0.f) {
      *t = 0.f;
      return true;
    }
    const float b = Vector2::Dot(m, d);
    if (b > 0.f) return false;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0.f) return false;
    // The smaller root is the entry; the larger one would be the exit.
    const float hit = -b - std::sqrt(disc);
    if (hit > maxDist) return false;
    *t = hit < 0.f ? 0.f : hit;
    return true;
  }
  const Vector2 lo = ToLocal(s, o);
  const Vector2 ld = DirToLocal(s, d);
  // For each axis the ray lies between the two faces during an interval of t, and tmin..tmax keeps
  // what the axes share. Starting at 0 makes a ray from inside report 0; ending at maxDist drops
  // boxes out of reach.
  float tmin = 0.f;
  float tmax = maxDist;
  const float oc[2] = {lo.x, lo.y};
  const float dc[2] = {ld.x, ld.y};
  const float hc[2] = {s.half.x, s.half.y};
  for (int i = 0; i < 2; ++i) {
    // A ray parallel to these faces stays between them or misses, and dividing by almost zero
    // would give infinities or NaN.
    if (std::fabs(dc[i]) < 1e-12f) {
      if (std::fabs(oc[i]) > hc[i]) return false;
      continue;
    }
    float t1 = (-hc[i] - oc[i]) / dc[i];
    float t2 = (hc[i] - oc[i]) / dc[i];
    // A ray running towards the negative side meets the positive face first.
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  *t = tmin;
  return true;
}

// Half-length of a box's projection on a unit axis.
float Projection(const Shape2D& box, Vector2 axis) {
  const Vector2 ux{box.cosA, box.sinA};
  const Vector2 uy{-box.sinA, box.cosA};
  // Half sizes (3, 0.1) turned 90 degrees give 3 * 0 + 0.1 * 1 = 0.1 on the world x axis.
  return box.half.x * std::fabs(Vector2::Dot(ux, axis)) + box.half.y * std::fabs(Vector2::Dot(uy, axis));
}

// Shapes that only touch count as overlapping in all three cases.
bool Overlaps(const Shape2D& a, const Shape2D& b) {
  if (a.circle && b.circle) {
    const float r = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= r * r;
  }
  if (a.circle != b.circle) {
    const Shape2D& c = a.circle ? a : b;
    const Shape2D& box = a.circle ? b : a;
    // Clamping the circle's center to the box gives the box's nearest point. With half sizes (1,
    // 1), a center at (-1.2, 0) gives (-1, 0); the squared gap 0.04 is within 0.25 for radius 0.5.
    const Vector2 l = ToLocal(box, c.center);
    const Vector2 nearest{std::clamp(l.x, -box.half.x, box.half.x), std::clamp(l.y, -box.half.y, box.half.y)};
    return (l - nearest).sqrMagnitude() <= c.radius * c.radius;
  }
  // Two boxes: separating axes are the four box axes.
  const Vector2 axes[4] = {{a.cosA, a.sinA}, {-a.sinA, a.cosA}, {b.cosA, b.sinA}, {-b.sinA, b.cosA}};
  const Vector2 d = b.center - a.center;
  // A gap on one axis is enough to prove the boxes apart.
  for (const Vector2& ax : axes)
    if (std::fabs(Vector2::Dot(d, ax)) > Projection(a, ax) + Projection(b, ax)) return false;
  return true;
}

struct Box {
  float minX, maxX, minY, maxY;
};
// Smallest upright box around the shape. Half sizes (3, 0.1) turned 90 degrees give ex = 0.1 and
// ey = 3.
Box Bounds(const Shape2D& s) {
  if (s.circle) return {s.center.x - s.radius, s.center.x + s.radius, s.center.y - s.radius, s.center.y + s.radius};
  const float ex = s.half.x * std::fabs(s.cosA) + s.half.y * std::fabs(s.sinA);
  const float ey = s.half.x * std::fabs(s.sinA) + s.half.y * std::fabs(s.cosA);
  return {s.center.x - ex, s.center.x + ex, s.center.y - ey, s.center.y + ey};
}

// ---- participants ----

struct Entry {
  // A raw pointer, so an Entry must not be used once callbacks may have destroyed colliders; the
  // step keeps Refs for that part.
  Collider2D* c;
  Shape2D shape;
  std::size_t order;
};

// Snapshot in registration order with the shapes worked out once, so later sorting and pair tests
// need not read transforms again. The step passes useMask false because contacts ignore layers.
std::vector<Entry> Participants(int layerMask, bool useMask) {
  auto& s = P();
  std::vector<Entry> out;
  out.reserve(s.colliders.size());
  for (std::size_t i = 0; i < s.colliders.size(); ++i) {
    Collider2D* c = s.colliders[i].get();
    if (!c || !c->takesPart()) continue;
    if (useMask && !Physics2D::InMask(c->gameObject()->layer(), layerMask)) continue;
    out.push_back({c, c->WorldShape(), i});
  }
  return out;
}

// ---- triggers ----

void Tell(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter) {
  Collider2D* s = self.get();
  if (!s || !other || !s->gameObject()) return;
  // Receivers are collected before the first call, since a callback may add or remove components
  // and change the list being walked.
  std::vector<Ref<Component>> receivers;
  for (Component* comp : s->gameObject()->components()) {
    if (comp->IsDestroyRequested() || !dynamic_cast<TriggerReceiver2D*>(comp)) continue;
    if (auto* b = dynamic_cast<Behaviour*>(comp); b && !b->enabled()) continue;
    receivers.emplace_back(comp);
  }
  for (const auto& r : receivers) {
    // Both handles are read again for each receiver: an earlier callback may have destroyed this
    // component or the other collider.
    Component* comp = r.get();
    Collider2D* o = other.get();
    if (!comp || !o || comp->IsDestroyRequested()) continue;
    auto* recv = dynamic_cast<TriggerReceiver2D*>(comp);
    detail::Guarded([&] {
      if (enter)
        recv->OnTriggerEnter2D(o);
      else
        recv->OnTriggerExit2D(o);
    });
  }
}

// If the first side's callback destroys either collider, the second Tell finds an empty handle and
// returns.
void TellPair(const Contact& c, bool enter) {
  Tell(c.a, c.b, enter);
  Tell(c.b, c.a, enter);
}

// Keys are compared without asking whether the colliders still live, so an old contact can be
// matched after a death.
bool SamePair(const Contact& x, const Contact& y) { return x.a.key() == y.a.key() && x.b.key() == y.b.key(); }

void Step() {
  // Run as the loop's system, which P() added: no need to look for it again on every step.
  auto& s = Raw();
  // Only a pair with a trigger makes a contact: without one there is nothing to find or end.
  if (s.triggers == 0 && s.contacts.empty()) return;
  // Dead entries must go first: the recount below calls isTrigger through each handle, and makes
  // the count exact again.
  std::erase_if(s.colliders, [](const Ref<Collider2D>& r) { return r == nullptr; });
  s.triggers = static_cast<std::size_t>(
      std::count_if(s.colliders.begin(), s.colliders.end(), [](const Ref<Collider2D>& r) { return r->isTrigger(); }));
  auto parts = Participants(0, false);
  std::vector<Box> boxes;
  boxes.reserve(parts.size());
  for (const auto& e : parts) boxes.push_back(Bounds(e.shape));
  std::vector<std::size_t> idx(parts.size());
  for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  // Sorts indices, not parts, by left edge.
  std::stable_sort(idx.begin(), idx.end(), [&](std::size_t x, std::size_t y) { return boxes[x].minX < boxes[y].minX; });

  // Sweep along x; pairs keep registration order inside (older collider first).
  std::vector<Contact> now;
  for (std::size_t i = 0; i < idx.size(); ++i) {
    const std::size_t p = idx[i];
    // Later boxes start no further left, so the first one beyond p's right edge ends the search.
    // If p spans -1 to 1, a box starting at -0.7 is tested and one at 1.5 stops the loop.
    for (std::size_t j = i + 1; j < idx.size() && boxes[idx[j]].minX <= boxes[p].maxX; ++j) {
      const std::size_t q = idx[j];
      if (!parts[p].c->isTrigger() && !parts[q].c->isTrigger()) continue;
      // A cheap test in y before the exact one.
      if (boxes[p].minY > boxes[q].maxY || boxes[q].minY > boxes[p].maxY) continue;
      if (!Overlaps(parts[p].shape, parts[q].shape)) continue;
      const Entry& first = parts[p].order < parts[q].order ? parts[p] : parts[q];
      const Entry& second = parts[p].order < parts[q].order ? parts[q] : parts[p];
      now.push_back({Ref<Collider2D>(first.c), Ref<Collider2D>(second.c)});
    }
  }
  std::vector<Contact> gone;
  for (const auto& old : s.contacts)
    if (std::none_of(now.begin(), now.end(), [&](const Contact& n) { return SamePair(n, old); })) gone.push_back(old);
  std::vector<Contact> fresh;
  for (const auto& n : now)
    if (std::none_of(s.contacts.begin(), s.contacts.end(), [&](const Contact& o) { return SamePair(n, o); }))
      fresh.push_back(n);
  // The list is replaced before callbacks run, so an EndContacts made from one works on the
  // current contacts, and the check below sees what it removed.
  s.contacts = now;
  for (const auto& c : gone) TellPair(c, false);
  for (const auto& c : fresh) {
    // An earlier callback may have ended this contact already.
    if (!std::any_of(s.contacts.begin(), s.contacts.end(), [&](const Contact& o) { return SamePair(c, o); })) continue;
    TellPair(c, true);
  }
}

struct HitOrder {
  bool operator()(const RaycastHit2D& x, const RaycastHit2D& y) const {
    // Hits equal in distance and depth stay in registration order through the stable sort.
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->depth() < y.collider->depth();
  }
};

}  // namespace

namespace detail {
void RegisterCollider(Collider2D* c) {
  // P() rather than Raw(), so that the first collider installs the step.
  auto& s = P();
  s.colliders.emplace_back(c);
  // Counts a flag set before registration, which TriggerChanged ignored.
  if (c->isTrigger()) ++s.triggers;
}
void UnregisterCollider(Collider2D* c) {
  auto& s = Raw();
  bool found = false;
  // A live collider's entry is the one with its own handle: found by comparing handles, with no
  // slot read per entry. It registers once (at Awake), so the search ends at its entry. Entries of
  // colliders that died unregistered (none takes part) are left for the step to drop.
  const Ref<Collider2D> self(c);
  if (self.get() == c) {
    const std::uint64_t key = self.key();
    const auto it =
        std::find_if(s.colliders.begin(), s.colliders.end(), [key](const Ref<Collider2D>& r) { return r.key() == key; });
    if (it != s.colliders.end()) {
      s.colliders.erase(it);
      found = true;
    }
  }
  // Reached when c's handle no longer resolves or matches no entry. Dead entries dropped here may
  // leave the count too high, never too low.
  if (!found) {
    std::erase_if(s.colliders, [&](const Ref<Collider2D>& r) {
      if (r.get() != c) return r == nullptr;
      found = true;
      return true;
    });
  }
  // Lowered only if an entry was removed; the check against zero keeps the unsigned count from
  // wrapping.
  if (found && c->isTrigger() && s.triggers > 0) --s.triggers;
}
// A registered collider that turns into a trigger or stops being one.
void TriggerChanged(Collider2D* c, bool nowTrigger) {
  auto& s = Raw();
  // An unregistered collider is not in the count, so its change must not alter it.
  if (std::none_of(s.colliders.begin(), s.colliders.end(), [c](const Ref<Collider2D>& r) { return r.get() == c; })) return;
  if (nowTrigger)
    ++s.triggers;
  else if (s.triggers > 0)
    --s.triggers;
}
// Ends the collider's contacts now, telling both sides.
void EndContacts(Collider2D* c) {
  auto& s = Raw();
  std::vector<Contact> ended;
  // Contacts leave the list before anyone is told: a callback may change the list, and no later
  // step may report the same exit again.
  std::erase_if(s.contacts, [&](const Contact& k) {
    if (k.a.get() != c && k.b.get() != c) return false;
    ended.push_back(k);
    return true;
  });
  for (const auto& k : ended) TellPair(k, false);
}
}  // namespace detail

bool Physics2D::InMask(int layer, int layerMask) {
  // Checked first, because shifting a 32-bit value by a negative amount or by 32 and more is
  // undefined.
  if (layer < 0 || layer > 31) return false;
  // Layer 5 in the mask 1 << 5: 32 >> 5 = 1, so it is in. The unsigned cast keeps the sign bit of
  // -1 an ordinary bit for layer 31.
  return (static_cast<std::uint32_t>(layerMask) >> layer) & 1u;
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Entry> hits;
  for (auto& e : Participants(layerMask, true))
    if (Contains(e.shape, point)) hits.push_back(e);
  // Equal depths keep registration order.
  std::stable_sort(hits.begin(), hits.end(), [](const Entry& x, const Entry& y) { return x.shape.depth < y.shape.depth; });
  std::vector<Ref<Collider2D>> out;
  out.reserve(hits.size());
  for (const auto& e : hits) out.emplace_back(e.c);
  return out;
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? Ref<Collider2D>() : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> out;
  const float len = direction.magnitude();
  // Written as !(len > 0) so that NaN is refused too.
  if (!(len > 0.f) || !std::isfinite(len) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) {
    Debug::LogError("Physics2D.RaycastAll: the direction is zero or not a finite vector; no hits");
    return out;
  }
  if (!(distance >= 0.f)) return out;  // negative or NaN: nothing to cross
  // RayEnter needs a unit direction; this also makes t a world distance whatever length the caller
  // passed.
  const Vector2 d = direction / len;
  for (auto& e : Participants(layerMask, true)) {
    float t = 0.f;
    if (!RayEnter(e.shape, origin, d, distance, &t)) continue;
    RaycastHit2D h;
    h.collider = Ref<Collider2D>(e.c);
    h.point = origin + d * t;
    h.distance = t;
    // The condition keeps a zero-length cast from dividing by zero. A hit at 1.5 on a cast of 5.5
    // gives about 0.27.
    h.fraction = std::isfinite(distance) && distance > 0.f ? t / distance : 0.f;
    out.push_back(h);
  }
  std::stable_sort(out.begin(), out.end(), HitOrder{});
  return out;
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) {
  const Vector2 d = end - start;
  if (d.sqrMagnitude() > 0.f) {
    // The segment's own length is the limit, so fraction runs from 0 at start to 1 at end.
    auto hits = RaycastAll(start, d, d.magnitude(), layerMask);
    return hits;
  }
  // A segment of no length crosses what contains its point.
  std::vector<RaycastHit2D> out;
  for (const auto& c : OverlapPointAll(start, layerMask)) out.push_back({c, start, 0.f, 0.f});
  return out;
}

// ---- colliders ----

detail::Shape2D Collider2D::WorldShape() const {
  detail::Shape2D s;
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const Vector3 c = t->TransformPoint(Vector3(offset_.x, offset_.y, 0.f));
  s.center = {c.x, c.y};
  s.depth = t->position().z;
  const float rad = t->rotationZ() * 3.14159265358979f / 180.f;
  s.cosA = std::cos(rad);
  s.sinA = std::sin(rad);
  // A mirrored transform has a negative scale; absolute values keep it from making the extents
  // negative.
  FillLocalShape(s, {std::fabs(scale.x), std::fabs(scale.y)});
  return s;
}

void Collider2D::SetIsTrigger(bool v) {
  // Without this return, setting the same value twice would count one trigger twice.
  if (v == isTrigger_) return;
  isTrigger_ = v;
  detail::TriggerChanged(this, v);
}

float Collider2D::depth() const { return transform()->position().z; }
Vector2 Collider2D::worldCenter() const { return WorldShape().center; }
bool Collider2D::OverlapPoint(Vector2 point) const { return Contains(WorldShape(), point); }

// A collider whose destruction is only requested is already left out.
bool Collider2D::takesPart() const {
  return isActiveAndEnabled() && !IsDestroyRequested() && gameObject() && !gameObject()->IsDestroyRequested();
}

void Collider2D::Awake() { detail::RegisterCollider(this); }
// The entry stays in the list, so enabling again needs no registration and keeps the old order.
void Collider2D::OnDisable() { detail::EndContacts(this); }
void Collider2D::OnDestroy() { detail::UnregisterCollider(this); }

void CircleCollider2D::FillLocalShape(detail::Shape2D& s, Vector2 absScale) const {
  s.circle = true;
  // The larger scale is used because the shape stays a circle: radius 0.5 under scale (1, 8)
  // becomes 4.
  s.radius = radius_ * std::max(absScale.x, absScale.y);
}

void BoxCollider2D::FillLocalShape(detail::Shape2D& s, Vector2 absScale) const {
  s.circle = false;
  // size_ is the full extent: (1, 1) under scale (1, 8) gives half sizes (0.5, 4).
  s.half = {size_.x * 0.5f * absScale.x, size_.y * 0.5f * absScale.y};
}

}  // namespace engine
