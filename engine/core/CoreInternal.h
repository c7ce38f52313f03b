#pragma once

// Engine-internal plumbing shared by the core sources. Not for game code.

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LentList.h"
#include "engine/core/StaticReset.h"

namespace engine::detail {

// Runs an engine-called hook; an exception is logged and does not escape into the loop.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

// Runs the list's items a batch at a time until none are left: what run adds to the list makes the
// next batch. The batch's room is kept in spare, so a drain allocates nothing once both have grown.
template <class T, class F>
void DrainInBatches(std::vector<T>& list, std::vector<T>& spare, F&& run) {
  while (!list.empty()) {
    std::vector<T> batch = std::move(spare);
    batch.swap(list);
    run(batch);
    batch.clear();
    if (spare.capacity() < batch.capacity()) spare = std::move(batch);
  }
}

struct Lifecycle {
  static void Activate(Component* c);
  static void Deactivate(Component* c);
  // After c's idle hooks changed (the bits in changed): its entries in the loops follow.
  static void MarkIdleHooks(Component* c, std::uint8_t changed);
  // An idle component about to leave the loop catches up first, while it still counts as in it.
  static void EndIdleHooks(Component* c);
  static void ApplyHierarchyActivity(GameObject* g);
  static void RecomputeActivityFlags(GameObject* g);
  static void SetSceneRecursive(GameObject* g, int handle);
  static void DestroyGameObjectNow(GameObject* g);
  static void DestroyComponentNow(Component* c);
  static void MarkDestroyRequested(GameObject* g);
  static Component* Attach(GameObject* g, std::unique_ptr<Component> c);
  static void RunPendingStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static std::uint64_t UpdatePassesBy(const Component* c);
  static void FlushDeferred();
  static inline thread_local constinit int buildDepth = 0;
  static void Reset();
  static bool Awoken(const Component* c) { return c->awoken_; }
  static std::uint8_t IdleHooksOf(const Component* c) { return c->idleHooks_; }
  static void CopyFrameHooks(const Component& from, Component& to) { to.frameHooks_ = from.frameHooks_; }
  static int& SceneHandleOf(GameObject* g) { return g->sceneHandle_; }
  static int& LoopPlaceOf(Component* c, int phase) { return c->loopIndex_[phase]; }
  static Transform*& ParentOf(Transform* t) { return t->parent_; }
  static std::vector<Transform*>& ChildrenOf(Transform* t) { return t->children_; }
  static void CancelDestroyToken(Object* o);
  static void MarkDestroying(Object* o) {
    o->destroying_ = true;
    o->destroyRequested_ = true;
  }
  static bool Destroying(const Object* o) { return o->destroying_; }
};

// Appends child to t's children. A parent mostly gains several in a row (the parts of an object
// being put together): the first makes room for a few, so the list does not grow one by one.
inline void AppendChild(Transform* t, Transform* child) {
  std::vector<Transform*>& children = Lifecycle::ChildrenOf(t);
  if (children.capacity() == 0) children.reserve(4);
  children.push_back(child);
}

// After a change to the components or children of t's object (see HierarchyStamp): a new stamp for t
// and everything above it. Null does nothing.
void TouchHierarchy(const Transform* t);
inline void TouchHierarchy(const GameObject* g) {
  if (g != nullptr) TouchHierarchy(g->transform());
}
// After an object with children got another parent (see AncestryRevision).
void TouchAncestry();

// Scene bookkeeping used by GameObject.
int SceneForNewObject();
void SceneAddRoot(int handle, GameObject* g);
void SceneRemoveRoot(int handle, GameObject* g);
void SceneMoveRoot(int handle, GameObject* g, int index);  // index clamped
int DontDestroyOnLoadHandle();
// Roots of every loaded scene, then of the kept-objects scene.
void ForEachSceneRoots(const std::function<void(const std::vector<GameObject*>&)>& visit);
void ResetScenes();

// A core state of the calling thread (give each its own T): made on first use, after the thread's
// core reset is registered, which returns it to its start.
template <class T>
struct CoreSlot {
  CoreSlot() { RegisterCoreState(); }
  T state;
};
template <class T>
T& CoreStatic() {
  return ThreadStatic<CoreSlot<T>>().state;
}

void ResetTime();
void ResetApplication();
void ResetDebug();
void ResetLoop();
void ResetMainThread();
void ResetObjects();  // after every object is gone

}  // namespace engine::detail
