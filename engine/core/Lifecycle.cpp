#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/CoreInternal.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/core/LentList.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeCast.h"
#include "engine/core/UpdatePasses.h"

namespace engine {
namespace detail {
namespace {

constexpr int kPhases = 3;  // FixedUpdate, Update, LateUpdate: the bits of Component::frameHooks_

// A component's place in a phase's list: its address, with the low bit set while its hook of that
// phase is idle and the next one until it has started, so that the loop passes it over without
// loading it. A hole is 0.
using LoopEntry = std::uintptr_t;
constexpr LoopEntry kIdleMark = 1;
constexpr LoopEntry kNotStartedMark = 2;
constexpr LoopEntry kMarks = kIdleMark | kNotStartedMark;
static_assert(alignof(Component) > kMarks);

LoopEntry EntryOf(Component* c, int phase, bool started) {
  return reinterpret_cast<LoopEntry>(c) | ((Lifecycle::IdleHooksOf(c) >> phase) & kIdleMark) |
         (started ? 0 : kNotStartedMark);
}
Component* ComponentOf(LoopEntry e) { return reinterpret_cast<Component*>(e & ~kMarks); }

bool Runs(LoopEntry e) { return e != 0 && !(e & kMarks); }

struct LoopLists {
  // Per phase, the enabled components with that hook, in enable order.
  std::vector<LoopEntry> updating[kPhases];
  // Per phase, a bit per place of the list, set for the entries the loop calls: most entries rest,
  // and the loop finds the few that run from these words without reading the others.
  std::vector<std::uint64_t> running[kPhases];
  std::size_t holes[kPhases] = {};
  int iterating = 0;
  std::vector<Ref<Component>> startQueue;
  // The starts being run; kept with its room, like the queue, so queueing a start allocates nothing
  // once both have grown.
  std::vector<Ref<Component>> startBatch;
  bool starting = false;
  std::vector<Ref<Component>> deferred;       // activations held by ObjectBuildScope
  std::vector<Ref<Component>> deferredSpare;  // room for the next batch (see DrainInBatches)
  // Per phase, the place of the component being called by the running pass.
  std::size_t at[kPhases] = {};
  // Update passes begun, whether one is running, and their frame times.
  std::uint64_t updatePasses = 0;
  bool updateRunning = false;
  std::vector<UpdatePassTimes> passTimes;
  std::vector<void (*)()> onPassTimesFull;
};

LoopLists& L() { return ThreadStatic<LoopLists>(); }

constexpr std::size_t kWordBits = 64;

void MarkRunning(int phase, std::size_t i, LoopEntry e) {
  std::uint64_t& word = L().running[phase][i / kWordBits];
  const std::uint64_t bit = std::uint64_t{1} << (i % kWordBits);
  word = Runs(e) ? (word | bit) : (word & ~bit);
}

// Every change of an entry goes through these two, so the running bits follow the list.
void PutEntry(int phase, std::size_t i, LoopEntry e) {
  L().updating[phase][i] = e;
  MarkRunning(phase, i, e);
}

std::size_t PushEntry(int phase, LoopEntry e) {
  auto& l = L();
  const std::size_t i = l.updating[phase].size();
  l.updating[phase].push_back(e);
  if (i % kWordBits == 0) l.running[phase].push_back(0);
  MarkRunning(phase, i, e);
  return i;
}

// The first place from `from` on, below n, whose entry runs; n when none does.
std::size_t NextRunning(const std::vector<std::uint64_t>& running, std::size_t from, std::size_t n) {
  if (from >= n) return n;
  std::size_t w = from / kWordBits;
  std::uint64_t word = running[w] & (~std::uint64_t{0} << (from % kWordBits));
  const std::size_t words = (n + kWordBits - 1) / kWordBits;
  while (word == 0) {
    if (++w >= words) return n;
    word = running[w];
  }
  return std::min(w * kWordBits + static_cast<std::size_t>(std::countr_zero(word)), n);
}

// A hole costs the loop nothing (its bit is clear), so a list keeps its holes until they are half
// of it. Then the live entries move down and each component is told its new place, so that a place
// once given is always exact and no change of an entry has to search for it.
void Compact() {
  auto& l = L();
  if (l.iterating > 0) return;
  for (int k = 0; k < kPhases; ++k) {
    auto& u = l.updating[k];
    if (l.holes[k] == 0 || 2 * l.holes[k] < u.size()) continue;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
      if (u[i] == 0) continue;
      if (kept != i) {
        u[kept] = u[i];
        Lifecycle::LoopPlaceOf(ComponentOf(u[kept]), k) = static_cast<int>(kept);
      }
      ++kept;
    }
    u.resize(kept);
    auto& running = l.running[k];
    running.assign((u.size() + kWordBits - 1) / kWordBits, 0);
    for (std::size_t i = 0; i < u.size(); ++i)
      if (Runs(u[i])) running[i / kWordBits] |= std::uint64_t{1} << (i % kWordBits);
    l.holes[k] = 0;
  }
}

// While one is held, the lists keep their holes: a change that deactivates many components then
// compacts once, and no entry moves under a pass that walks the list.
class HeldCompaction {
 public:
  HeldCompaction() { ++L().iterating; }
  ~HeldCompaction() {
    --L().iterating;
    Compact();
  }
  HeldCompaction(const HeldCompaction&) = delete;
  HeldCompaction& operator=(const HeldCompaction&) = delete;
};

void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (Transform* c : g->transform()->children()) CollectSubtree(c->gameObject(), out);
}

// Scratch lists of a destroy, lent so that destroying a tree allocates nothing once they have
// grown; a hook that destroys another tree meanwhile takes lists of its own.
struct SpareDestroyObjects : SpareLists<GameObject*> {};
struct SpareDestroyObjectRefs : SpareLists<Ref<GameObject>> {};
struct SpareDestroyComponentRefs : SpareLists<Ref<Component>> {};
SpareLists<GameObject*>& SpareObjects() { return ThreadStatic<SpareDestroyObjects>(); }
SpareLists<Ref<GameObject>>& SpareObjectRefs() { return ThreadStatic<SpareDestroyObjectRefs>(); }
SpareLists<Ref<Component>>& SpareComponentRefs() { return ThreadStatic<SpareDestroyComponentRefs>(); }

// Objects are destroyed and disabled on most frames, with a component of many kinds each: the
// casts to Behaviour remember that many kinds.
constexpr std::size_t kBehaviourCastTypes = 16;

bool Skip(const Component* c) { return c->IsDestroyRequested() || c->gameObject()->IsDestroyRequested(); }
// In the frame loops: a destroy asked for an object marks each of its components at once, and an
// object being destroyed takes no new component, so the component's own mark says the same
// without loading its object.
bool SkipInLoop(const Component* c) { return c->IsDestroyRequested(); }

// Only grows, and is compared on the thread that took it.
thread_local constinit std::uint64_t tAncestryRevision = 0;
std::uint64_t& Ancestry() { return tAncestryRevision; }

}  // namespace

void TouchAncestry() { ++Ancestry(); }

void Lifecycle::Activate(Component* c) {
  if (buildDepth > 0) {
    L().deferred.emplace_back(c);
    return;
  }
  Ref<Component> alive(c);
  GameObject* g = c->gameObject_;
  if (Skip(c) || !g->activeInHierarchy_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    Guarded([&] { c->Awake(); });
    if (!alive || Skip(c) || !g->activeInHierarchy_) return;
  }
  if (!c->enabled_ || c->enabledState_) return;
  c->enabledState_ = true;
  if (c->receivesUpdates_) {
    for (int k = 0; k < kPhases; ++k) {
      if (!(c->frameHooks_ & (1u << k))) continue;
      c->loopIndex_[k] = static_cast<int>(PushEntry(k, EntryOf(c, k, c->started_)));
    }
  }
  Guarded([&] { c->OnEnable(); });
  if (alive && c->enabledState_ && !c->started_ && !c->startQueued_ && c->receivesUpdates_) {
    c->startQueued_ = true;
    L().startQueue.push_back(alive);
  }
}

namespace {
// Where c's entry in the phase's list is, or the list's size when it is not there. Entries move
// only in a compaction, which updates the places it changes.
std::size_t PlaceOf(const Component* c, int phase, int index) {
  const auto& u = L().updating[phase];
  const auto i = static_cast<std::size_t>(index);
  return i < u.size() && ComponentOf(u[i]) == c ? i : u.size();
}
}  // namespace

void Lifecycle::MarkIdleHooks(Component* c, std::uint8_t changed) {
  for (int k = 0; k < kPhases; ++k) {
    if (!(changed & (1u << k)) || c->loopIndex_[k] < 0) continue;
    auto& u = L().updating[k];
    const std::size_t i = PlaceOf(c, k, c->loopIndex_[k]);
    if (i < u.size()) PutEntry(k, i, EntryOf(c, k, c->started_));
  }
}

void Lifecycle::Deactivate(Component* c) {
  if (!c->enabledState_) return;
  EndIdleHooks(c);
  if (!c->enabledState_) return;
  c->enabledState_ = false;
  auto& l = L();
  for (int k = 0; k < kPhases; ++k) {
    if (c->loopIndex_[k] < 0) continue;
    auto& u = l.updating[k];
    const std::size_t i = PlaceOf(c, k, c->loopIndex_[k]);
    if (i < u.size()) {
      PutEntry(k, i, 0);
      ++l.holes[k];
    }
    c->loopIndex_[k] = -1;
  }
  if (auto* b = CastByType<Behaviour, Component, kBehaviourCastTypes>(c)) b->StopAllRoutines();
  Guarded([&] { c->OnDisable(); });
  Compact();
}

void Lifecycle::RecomputeActivityFlags(GameObject* g) {
  Transform* p = g->transform_->parent_;
  g->activeInHierarchy_ = g->activeSelf_ && (!p || p->gameObject_->activeInHierarchy_);
  for (Transform* c : g->transform_->children_) RecomputeActivityFlags(c->gameObject_);
}

namespace {

// Lists for one activity change, kept for the next: hooks may change activity again while one is
// applied, so each nesting depth has its own.
struct ActivityLists {
  std::vector<GameObject*> changed;
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Component>> comps;
};

class ActivityScratch {
 public:
  ActivityScratch() {
    auto& pool = Pool();
    if (Depth() == pool.size()) pool.push_back(std::make_unique<ActivityLists>());
    lists_ = pool[Depth()++].get();
  }
  ~ActivityScratch() {
    lists_->changed.clear();
    lists_->objects.clear();
    lists_->comps.clear();
    --Depth();
  }
  ActivityScratch(const ActivityScratch&) = delete;
  ActivityScratch& operator=(const ActivityScratch&) = delete;
  ActivityLists& lists() { return *lists_; }

 private:
  struct Pooled {
    std::vector<std::unique_ptr<ActivityLists>> pool;
    std::size_t depth = 0;
  };
  static std::vector<std::unique_ptr<ActivityLists>>& Pool() { return ThreadStatic<Pooled>().pool; }
  static std::size_t& Depth() { return ThreadStatic<Pooled>().depth; }
  ActivityLists* lists_;
};

}  // namespace

void Lifecycle::ApplyHierarchyActivity(GameObject* root) {
  ActivityScratch scratch;
  std::vector<GameObject*>& changed = scratch.lists().changed;
  auto walk = [&](auto& self, GameObject* g, bool parentActive) -> void {
    const bool a = g->activeSelf_ && parentActive;
    if (a != g->activeInHierarchy_) {
      g->activeInHierarchy_ = a;
      changed.push_back(g);
    }
    for (Transform* c : g->transform_->children_) self(self, c->gameObject_, a);
  };
  Transform* p = root->transform_->parent_;
  walk(walk, root, !p || p->gameObject_->activeInHierarchy_);
  std::vector<Ref<GameObject>>& objects = scratch.lists().objects;
  objects.assign(changed.begin(), changed.end());
  std::vector<Ref<Component>>& comps = scratch.lists().comps;
  HeldCompaction held;
  for (auto& ref : objects) {
    GameObject* g = ref.get();
    if (!g) continue;
    comps.assign(g->components_.begin(), g->components_.end());
    for (auto& cr : comps) {
      Component* c = cr.get();
      if (!c) continue;
      if (g->activeInHierarchy_)
        Activate(c);
      else
        Deactivate(c);
    }
  }
}

void Lifecycle::SetSceneRecursive(GameObject* g, int handle) {
  g->sceneHandle_ = handle;
  for (Transform* c : g->transform_->children_) SetSceneRecursive(c->gameObject_, handle);
}

void Lifecycle::EndIdleHooks(Component* c) {
  if (c->idleHooks_ != 0 && c->enabledState_ && !c->destroyRequested_) Guarded([&] { c->OnIdleHooksEnding(); });
}

void Lifecycle::MarkDestroyRequested(GameObject* root) {
  LentList<GameObject*> lent(SpareObjects());
  std::vector<GameObject*>& all = lent.Get();
  CollectSubtree(root, all);
  for (GameObject* g : all) {
    g->destroyRequested_ = true;
    for (Component* c : g->components_) {
      EndIdleHooks(c);
      c->destroyRequested_ = true;
      if (auto* b = CastByType<Behaviour, Component, kBehaviourCastTypes>(c)) b->StopAllRoutines();
    }
    TouchHierarchy(g);
  }
}

void Lifecycle::DestroyGameObjectNow(GameObject* root) {
  // Hooks may add children to the dying tree; run until every object in it has had its hooks.
  LentList<GameObject*> lentAll(SpareObjects());
  std::vector<GameObject*>& all = lentAll.Get();
  LentList<Ref<GameObject>> lentFresh(SpareObjectRefs());
  std::vector<Ref<GameObject>>& fresh = lentFresh.Get();
  LentList<Ref<Component>> lentComps(SpareComponentRefs());
  std::vector<Ref<Component>>& comps = lentComps.Get();
  HeldCompaction held;
  for (;;) {
    all.clear();
    CollectSubtree(root, all);
    fresh.clear();
    for (GameObject* g : all)
      if (!g->destroying_) fresh.emplace_back(g);
    if (fresh.empty()) break;
    for (auto& r : fresh) {
      r->destroying_ = true;
      r->destroyRequested_ = true;
      for (Component* c : r->components_) {
        c->destroying_ = true;
        c->destroyRequested_ = true;
      }
      TouchHierarchy(r.get());
    }
    // A child added, moved or destroyed anywhere in the tree (or a component) gives its root a new
    // stamp: with the same one after the hooks, the tree is still `all`, every object of it marked.
    const std::uint64_t marked = HierarchyStamp(*root->transform_);
    for (auto& r : fresh) {
      if (!r) continue;
      comps.assign(r->components_.begin(), r->components_.end());
      for (auto& c : comps)
        if (c) Deactivate(c.get());
    }
    for (auto& r : fresh) {
      if (!r) continue;
      comps.assign(r->components_.begin(), r->components_.end());
      for (auto& c : comps) {
        if (!c) continue;
        if (c->awoken_) Guarded([&] { c->OnDestroy(); });
        if (c) CancelDestroyToken(c.get());
      }
      if (r) CancelDestroyToken(r.get());
    }
    if (HierarchyStamp(*root->transform_) == marked) break;
  }
  // Detach from the parent or the scene (the tree below stays `all`).
  Transform* t = root->transform_;
  if (t->parent_) {
    std::erase(t->parent_->children_, t);
    TouchHierarchy(t->parent_);
    t->parent_ = nullptr;
  } else {
    SceneRemoveRoot(root->sceneHandle_, root);
  }
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GameObject* g = *it;
    for (Component* c : g->components_) {
      c->transform_ = nullptr;  // as the object's own: no transform once released
      ReleaseObject(c);
    }
    g->components_.clear();
    g->transform_ = nullptr;
    ReleaseObject(g);
  }
}

void Lifecycle::DestroyComponentNow(Component* c) {
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("DestroyImmediate: a Transform cannot be destroyed; destroy its GameObject instead");
    return;
  }
  Ref<Component> alive(c);
  c->destroying_ = true;
  c->destroyRequested_ = true;
  TouchHierarchy(c->gameObject_);
  Deactivate(c);
  if (alive && c->awoken_) Guarded([&] { c->OnDestroy(); });
  CancelDestroyToken(c);
  if (GameObject* g = c->gameObject_) {
    std::erase(g->components_, c);
    TouchHierarchy(g);
  }
  ReleaseObject(c);
}

Component* Lifecycle::Attach(GameObject* g, std::unique_ptr<Component> c) { return g->AttachComponent(std::move(c)); }

void Lifecycle::RunPendingStarts() {
  auto& l = L();
  // A start that runs the pending starts again takes a list of its own.
  std::vector<Ref<Component>> own;
  const bool nested = l.starting;
  std::vector<Ref<Component>>& batch = nested ? own : l.startBatch;
  l.starting = true;
  while (!l.startQueue.empty()) {
    batch.swap(l.startQueue);
    for (auto& r : batch) {
      Component* c = r.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || !c->enabledState_ || Skip(c)) continue;
      c->started_ = true;
      // Its entries lose their mark, so that the loops call it from now on.
      for (int k = 0; k < kPhases; ++k) {
        if (c->loopIndex_[k] < 0) continue;
        auto& u = l.updating[k];
        const std::size_t i = PlaceOf(c, k, c->loopIndex_[k]);
        if (i < u.size()) PutEntry(k, i, EntryOf(c, k, true));
      }
      Guarded([&] { c->Start(); });
    }
    batch.clear();
  }
  l.starting = nested;
}

namespace {
template <class F>
void ForEachUpdating(int phase, F&& call) {
  auto& l = L();
  ++l.iterating;
  const auto& u = l.updating[phase];
  const auto& running = l.running[phase];
  const std::size_t n = u.size();
  // Holes, idle hooks and components not started are passed over by their bits alone. The bits are
  // read again after each call: a call may wake or rest a later entry. The components lie apart on
  // the heap: the next one's first two lines (the destroy mark and vtable pointer the loop reads,
  // the object and transform its hook reads) are asked for while this one runs. A stale address is
  // harmless to a prefetch.
  for (std::size_t i = NextRunning(running, 0, n); i < n; i = NextRunning(running, i + 1, n)) {
    if (const std::size_t next = NextRunning(running, i + 1, n); next < n) {
      __builtin_prefetch(ComponentOf(u[next]));
      __builtin_prefetch(reinterpret_cast<const char*>(ComponentOf(u[next])) + 64);
    }
    l.at[phase] = i;
    call(ComponentOf(u[i]));
  }
  l.at[phase] = n;
  --l.iterating;
  Compact();
}
}  // namespace

void Lifecycle::RunFixedUpdate() {
  ForEachUpdating(0, [](Component* c) {
    if (!SkipInLoop(c)) Guarded([&] { c->FixedUpdate(); });
  });
}
namespace {
// Runs of equal frame times kept before those who need them are told to catch up.
constexpr std::size_t kMaxPassTimeRuns = 1024;

void BeginUpdatePass() {
  auto& l = L();
  if (l.passTimes.size() >= kMaxPassTimeRuns) {
    for (auto* catchUp : l.onPassTimesFull) Guarded(catchUp);
    l.passTimes.clear();
  }
  ++l.updatePasses;
  const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
  if (l.passTimes.empty() || !same(l.passTimes.back().deltaTime, scaled) ||
      !same(l.passTimes.back().unscaledDeltaTime, unscaled))
    l.passTimes.push_back({l.updatePasses, scaled, unscaled});
  l.at[1] = 0;
  l.updateRunning = true;
}
}  // namespace

std::uint64_t Lifecycle::UpdatePassesBy(const Component* c) {
  auto& l = L();
  if (!l.updateRunning) return l.updatePasses;
  const std::size_t i = c->loopIndex_[1] < 0 ? l.updating[1].size() : PlaceOf(c, 1, c->loopIndex_[1]);
  return i <= l.at[1] ? l.updatePasses : l.updatePasses - 1;
}

void Lifecycle::RunUpdate() {
  BeginUpdatePass();
  ForEachUpdating(1, [](Component* c) {
    if (!SkipInLoop(c)) Guarded([&] { c->Update(); });
  });
  L().updateRunning = false;
}

std::uint64_t UpdatePassesBy(const Component* c) { return Lifecycle::UpdatePassesBy(c); }
std::uint64_t UpdatePassesBegun() { return L().updatePasses; }
const std::vector<UpdatePassTimes>& UpdatePassTimeRuns() { return L().passTimes; }
void OnUpdatePassTimesFull(void (*catchUp)()) {
  auto& list = L().onPassTimesFull;
  if (std::find(list.begin(), list.end(), catchUp) == list.end()) list.push_back(catchUp);
}
void Lifecycle::RunLateUpdate() {
  ForEachUpdating(2, [](Component* c) {
    if (!SkipInLoop(c)) Guarded([&] { c->LateUpdate(); });
  });
}

void Lifecycle::FlushDeferred() {
  auto& l = L();
  DrainInBatches(l.deferred, l.deferredSpare, [](std::vector<Ref<Component>>& batch) {
    for (auto& r : batch)
      if (Component* c = r.get()) Activate(c);
  });
}

void Lifecycle::Reset() {
  auto& l = L();
  for (int k = 0; k < kPhases; ++k) {
    l.updating[k].clear();
    l.running[k].clear();
    l.holes[k] = 0;
  }
  l.iterating = 0;
  l.updateRunning = false;
  l.startQueue.clear();
  l.startBatch.clear();
  l.starting = false;
  l.deferred.clear();
  buildDepth = 0;
}

}  // namespace detail

std::uint64_t AncestryRevision() { return detail::Ancestry(); }

// ---- Component / Behaviour ----

Component::Component(const Component& other)
    : Object(other), receivesUpdates_(other.receivesUpdates_), enabled_(other.enabled_) {}

void Component::SetIdleFrameHooks(std::uint8_t hooks) {
  const std::uint8_t changed = hooks ^ idleHooks_;
  if (changed == 0) return;
  idleHooks_ = hooks;
  detail::Lifecycle::MarkIdleHooks(this, changed);
}

Behaviour::~Behaviour() {
  for (auto& s : routines_) {
    s->stopped = true;
    s->host = nullptr;
    if (!s->running) s->DestroyFrames();
  }
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (IsDestroyRequested()) return;
  if (value)
    detail::Lifecycle::Activate(this);
  else
    detail::Lifecycle::Deactivate(this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyRequested();
}

// ---- ObjectBuildScope ----

ObjectBuildScope::ObjectBuildScope() { ++detail::Lifecycle::buildDepth; }
ObjectBuildScope::~ObjectBuildScope() {
  if (--detail::Lifecycle::buildDepth == 0) detail::Lifecycle::FlushDeferred();
}

// ---- GameObject ----

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
  auto* g = static_cast<GameObject*>(detail::RegisterObject(std::unique_ptr<GameObject>(new GameObject())));
  g->SetName(std::move(name));
  auto* t = static_cast<Transform*>(detail::RegisterObject(std::make_unique<Transform>()));
  t->gameObject_ = g;
  t->transform_ = t;
  g->transform_ = t;
  // Room for the transform and a few components: most objects get no more, so adding them
  // allocates nothing.
  g->components_.reserve(4);
  g->components_.push_back(t);
  if (parent && !parent->IsDestroyRequested()) {
    t->parent_ = parent;
    detail::AppendChild(parent, t);
    detail::TouchHierarchy(parent);
    g->sceneHandle_ = parent->gameObject()->sceneHandle_;
    g->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
  } else {
    g->sceneHandle_ = detail::SceneForNewObject();
    detail::SceneAddRoot(g->sceneHandle_, g);
  }
  detail::Lifecycle::Activate(t);
  return Ref<GameObject>(g);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  if (IsDestroyRequested()) {
    Debug::LogError("AddComponent: '" + name() + "' is being destroyed");
    return nullptr;
  }
  auto* raw = static_cast<Component*>(detail::RegisterObject(std::move(c)));
  raw->gameObject_ = this;
  raw->transform_ = transform_;
  components_.push_back(raw);
  detail::TouchHierarchy(transform_);
  detail::Lifecycle::Activate(raw);
  return raw;
}

RectTransform* GameObject::MakeRectTransform() {
  if (auto* rt = dynamic_cast<RectTransform*>(transform_)) return rt;
  Transform* old = transform_;
  auto* rt = static_cast<RectTransform*>(detail::RegisterObject(std::make_unique<RectTransform>()));
  old->CopyPlacementTo(*rt);
  rt->gameObject_ = this;
  rt->parent_ = old->parent_;
  if (old->parent_)
    std::replace(old->parent_->children_.begin(), old->parent_->children_.end(), old, static_cast<Transform*>(rt));
  rt->children_ = std::move(old->children_);
  old->children_.clear();
  for (Transform* c : rt->children_) c->parent_ = rt;
  components_[0] = rt;
  transform_ = rt;
  for (Component* c : components_) c->transform_ = rt;
  old->transform_ = rt;
  detail::TouchHierarchy(rt);
  old->parent_ = nullptr;
  detail::Lifecycle::MarkDestroying(old);
  detail::Lifecycle::Deactivate(old);
  detail::ReleaseObject(old);
  detail::Lifecycle::Activate(rt);
  return rt;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  if (destroying_) return;
  detail::Lifecycle::ApplyHierarchyActivity(this);
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

void DontDestroyOnLoad(Object* obj) {
  GameObject* g = dynamic_cast<GameObject*>(obj);
  if (auto* c = dynamic_cast<Component*>(obj)) g = c->gameObject();
  if (!g || g->IsDestroyRequested()) return;
  Transform* root = g->transform()->root();
  GameObject* r = root->gameObject();
  const int target = detail::DontDestroyOnLoadHandle();
  if (detail::Lifecycle::SceneHandleOf(r) == target) return;
  detail::SceneRemoveRoot(detail::Lifecycle::SceneHandleOf(r), r);
  detail::Lifecycle::SetSceneRecursive(r, target);
  detail::SceneAddRoot(target, r);
}

namespace {

Ref<GameObject> FindPath(const std::vector<GameObject*>& roots, std::string_view path, bool rootOnly) {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  Ref<GameObject> found;
  auto tryAt = [&](GameObject* g) {
    if (!g->activeInHierarchy() || g->IsDestroyRequested() || g->name() != first) return false;
    if (rest.empty()) {
      found = g;
      return true;
    }
    Transform* t = g->transform()->Find(rest);
    if (t && t->gameObject()->activeInHierarchy() && !t->gameObject()->IsDestroyRequested()) {
      found = t->gameObject();
      return true;
    }
    return false;
  };
  auto walk = [&](auto& self, GameObject* g) -> bool {
    if (tryAt(g)) return true;
    if (rootOnly || !g->activeInHierarchy()) return false;
    for (Transform* c : g->transform()->children())
      if (self(self, c->gameObject())) return true;
    return false;
  };
  for (GameObject* r : roots)
    if (walk(walk, r)) break;
  return found;
}

}  // namespace

Ref<GameObject> GameObject::Find(std::string_view path) {
  bool rootOnly = false;
  if (!path.empty() && path.front() == '/') {
    rootOnly = true;
    path.remove_prefix(1);
  }
  if (path.empty()) return nullptr;
  Ref<GameObject> found;
  detail::ForEachSceneRoots([&](const std::vector<GameObject*>& roots) {
    if (!found) found = FindPath(roots, path, rootOnly);
  });
  return found;
}

// ---- Instantiate ----

Object* CloneMap::Find(const Object* original) const {
  const auto byOriginal = [](const auto& a, const auto& b) { return std::less<const Object*>()(a.first, b.first); };
  if (!sorted_) {
    std::sort(pairs_.begin(), pairs_.end(), byOriginal);
    sorted_ = true;
  }
  const std::pair<const Object*, Object*> key(original, nullptr);
  const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, byOriginal);
  return it != pairs_.end() && it->first == original ? it->second : nullptr;
}

namespace detail {
namespace {

GameObject* CloneNode(GameObject* src, Transform* parent, CloneMap& map, std::vector<Component*>& cloned) {
  Ref<GameObject> copy = GameObject::Create(src->name(), parent);
  GameObject* g = copy.get();
  g->SetTag(src->tag());
  g->SetLayer(src->layer());
  Transform* st = src->transform();
  if (dynamic_cast<RectTransform*>(st)) g->AddComponent<RectTransform>();
  map.Add(src, g);
  map.Add(st, g->transform());
  for (std::size_t i = 1; i < src->components().size(); ++i) {
    Component* c = src->components()[i];
    if (c->IsDestroyRequested()) continue;
    std::unique_ptr<Component> clone = c->Clone();
    // A copy of the same type has the same hooks; any other keeps all of them.
    if (clone) {
      const Component& made = *clone;
      if (typeid(made) == typeid(*c)) Lifecycle::CopyFrameHooks(*c, *clone);
    }
    if (!clone) {
      Debug::LogError(std::string("Instantiate: component ") + typeid(*c).name() + " on '" + src->name() +
                      "' has no clone hook; skipped");
      continue;
    }
    if (Component* added = Lifecycle::Attach(g, std::move(clone))) {
      map.Add(c, added);
      cloned.push_back(added);
    }
  }
  // The copy's children come one by one: their room is made at once.
  if (!st->children().empty()) Lifecycle::ChildrenOf(g->transform()).reserve(st->children().size());
  for (Transform* child : st->children()) {
    if (child->gameObject()->IsDestroyRequested()) continue;
    CloneNode(child->gameObject(), g->transform(), map, cloned);
  }
  return g;
}

}  // namespace

GameObject* InstantiateTree(GameObject* original, Transform* parent, bool worldPositionStays, CloneMap* outMap) {
  if (!original || original->IsDestroyRequested()) {
    Debug::LogError("Instantiate: the original is missing or destroyed");
    return nullptr;
  }
  CloneMap localMap;
  CloneMap& map = outMap ? *outMap : localMap;
  Ref<GameObject> result;
  {
    ObjectBuildScope scope;
    // A clone's hook may instantiate again: each instantiation lends its own list.
    struct SpareClonedLists : SpareLists<Component*> {};
    LentList<Component*> lent(ThreadStatic<SpareClonedLists>());
    std::vector<Component*>& cloned = lent.Get();
    GameObject* root = CloneNode(original, nullptr, map, cloned);
    result = root;
    // The copied tree is built under no parent; activity of each copy follows the originals.
    auto copyActive = [&](auto& self, GameObject* src) -> void {
      if (auto* dst = dynamic_cast<GameObject*>(map.Find(src))) dst->SetActive(src->activeSelf());
      for (Transform* c : src->transform()->children()) self(self, c->gameObject());
    };
    copyActive(copyActive, original);
    Transform* ot = original->transform();
    Transform* rt = root->transform();
    auto copyPlacement = [&](auto& self, Transform* src) -> void {
      if (auto* dst = dynamic_cast<Transform*>(map.Find(src))) src->CopyPlacementTo(*dst);
      for (Transform* c : src->children()) self(self, c);
    };
    copyPlacement(copyPlacement, ot);
    root->SetName(original->name() + "(Clone)");
    if (!parent) {
      rt->SetLocalPosition(ot->position());
      rt->SetLocalEulerAngles(ot->eulerAngles());
    } else if (worldPositionStays) {
      rt->SetParent(parent, false);
      rt->SetPosition(ot->position());
      rt->SetEulerAngles(ot->eulerAngles());
    } else {
      rt->SetParent(parent, false);
    }
    for (Component* c : cloned) Guarded([&] { c->OnCloned(map); });
    Lifecycle::RecomputeActivityFlags(root);
  }
  return result.get();
}

}  // namespace detail

Ref<GameObject> Instantiate(const Ref<GameObject>& original, Transform* parent, bool worldPositionStays) {
  return Ref<GameObject>(detail::InstantiateTree(original.get(), parent, worldPositionStays, nullptr));
}

}  // namespace engine
