#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;

namespace detail {
struct Lifecycle;
struct HostAccess;
}  // namespace detail

// Something attached to a GameObject. The hooks run in this order: Awake (once, when the object
// is first active), OnEnable, Start (once, before the first FixedUpdate/Update), then each frame
// FixedUpdate (per fixed step), Update, LateUpdate; OnDisable when disabled or deactivated;
// OnDestroy at destruction. A component whose destroy was asked for runs no further hooks except
// OnDisable/OnDestroy at the destruction itself.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  // Kept here (set on attach, moved when a RectTransform replaces the transform): a hook reads
  // it without loading its object.
  Transform* transform() const { return transform_; }

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

  // Instantiate copies components through this hook; the default cannot copy (Instantiate logs an
  // error and skips the component). Derive from Cloneable<> to get a copy-constructor clone.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // After a tree is copied, each copy may redirect its Refs into the new tree.
  virtual void OnCloned(const CloneMap&) {}

 protected:
  Component() = default;
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The frame hooks as bits (frameHooks_, idle hooks).
  static constexpr std::uint8_t kFixedUpdateHook = 0b001;
  static constexpr std::uint8_t kUpdateHook = 0b010;
  static constexpr std::uint8_t kLateUpdateHook = 0b100;
  // Hooks with nothing to do for now: the loops pass them over without calling, and the
  // component keeps its place in each phase's order. For hooks that mostly return at once. The
  // loops keep the marks in their own lists, so an idle hook is passed over without loading this.
  void SetIdleFrameHooks(std::uint8_t hooks);
  // Run while a hook is idle, when the loops stop passing over the component (it is disabled, or
  // its destroy is asked for), before it leaves them.
  virtual void OnIdleHooksEnding() {}

  // Engine components without per-frame work (Transform) leave the update lists.
  bool receivesUpdates_ = true;
  bool enabled_ = true;

 private:
  friend class GameObject;
  friend struct detail::Lifecycle;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  // The frame hooks (FixedUpdate, Update, LateUpdate: bits 0-2) the component's type may have
  // overridden; set from the type when it is added, all when unknown. Each phase calls only the
  // components that have its hook, each from its own list.
  std::uint8_t frameHooks_ = 0b111;
  std::uint8_t idleHooks_ = 0;
  int loopIndex_[3] = {-1, -1, -1};
};

// A component that can be switched on and off and hosts routines.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Runs the routine's first step now; later steps are driven by the player loop. Ends when this
  // behaviour is disabled, its object deactivated or destroyed. Returns an empty handle (and logs
  // an error) when this behaviour is not active and enabled.
  RoutineHandle StartRoutine(Routine routine);
  // The same; a failure that ends the routine (also in a nested routine) is handed to
  // onFailure once the routine has stopped, for callers that keep the error.
  RoutineHandle StartRoutine(Routine routine, std::function<void(std::exception_ptr)> onFailure);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  int RunningRoutineCount() const;

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}

 private:
  friend struct detail::Lifecycle;
  friend struct detail::HostAccess;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

// Gives a component type a clone hook that uses its copy constructor.
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }

 protected:
  using Base::Base;
};

// Maps objects of an original tree to their copies, for OnCloned.
class CloneMap {
 public:
  // Each original once: a tree's objects are each copied once.
  void Add(const Object* original, Object* copy) {
    pairs_.emplace_back(original, copy);
    sorted_ = false;
  }
  Object* Find(const Object* original) const;
  // The copy's counterpart of r when r points into the copied tree, otherwise r itself.
  template <class T>
  Ref<T> operator()(const Ref<T>& r) const {
    T* p = r.get();
    if (!p) return r;
    Object* c = Find(p);
    return c ? Ref<T>(static_cast<T*>(c)) : r;
  }

 private:
  // Pairs as added, put in order of the original at the first look-up after an addition: a copy
  // maps some dozens of objects, which a flat list holds in a few blocks where a hash map takes
  // one per pair.
  mutable std::vector<std::pair<const Object*, Object*>> pairs_;
  mutable bool sorted_ = true;
};

}  // namespace engine
