#include "engine/core/Object.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/CoreInternal.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReleases.h"
#include "engine/core/SpareBlocks.h"
#include "engine/core/StaticReset.h"
#include "engine/tasks/CancellationToken.h"

namespace engine {

namespace detail {
namespace {

// A live object is owned through its slot (Slots()[i].obj): releasing it hands that ownership to
// the released list, so no second table by slot is read or written on either end.
struct Registry {
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::unique_ptr<Object>> released;  // freed at a safe point
  std::vector<Ref<Object>> pendingDestroy;
  // Room for the next batch of each (see DrainInBatches).
  std::vector<std::unique_ptr<Object>> releasedSpare;
  std::vector<Ref<Object>> pendingDestroySpare;
  int nextId = 1;
  int live = 0;
};

// The main thread's is never freed: it outlives every static that might hold a Ref.
Registry& Reg() { return ThreadStatic<Registry>(); }

// A worker's slots go when it ends (after its resets have destroyed every object): its Refs then
// resolve to nothing.
struct ObjectSlotList {
  std::vector<ObjectSlot> slots;
  ~ObjectSlotList() { slotTable = {}; }
};

}  // namespace

thread_local constinit SlotTable slotTable;
thread_local constinit std::uint64_t releasedObjectCount = 0;

std::vector<ObjectSlot>& Slots() { return ThreadStatic<ObjectSlotList>().slots; }

Object* RegisterObject(std::unique_ptr<Object> obj) {
  RegisterCoreState();
  auto& r = Reg();
  auto& slots = Slots();
  std::uint32_t index;
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
    // Objects come in bursts (a spawn makes dozens): the next one's slot, last touched when it
    // was released, is asked for now.
    if (!r.freeSlots.empty()) __builtin_prefetch(slots.data() + r.freeSlots.back(), 1);
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
    slotTable = {slots.data(), static_cast<std::uint32_t>(slots.size())};
  }
  ObjectSlot& s = slots[index];
  Object* raw = obj.release();
  raw->slot_ = index;
  raw->serial_ = s.serial;
  raw->id_ = r.nextId++;
  s.obj = raw;
  ++r.live;
  return raw;
}

void ReleaseObject(Object* obj) {
  auto& slots = Slots();
  if (!obj || obj->slot_ >= slots.size()) return;
  ObjectSlot& s = slots[obj->slot_];
  if (s.obj != obj) return;
  auto& r = Reg();
  r.released.emplace_back(obj);
  s.obj = nullptr;
  if (++s.serial == 0) s.serial = 1;
  r.freeSlots.push_back(obj->slot_);
  --r.live;
  ++releasedObjectCount;
}

void FlushReleased() {
  auto& r = Reg();
  // Destructors, run as each batch is emptied, may release more. The objects are cold by now:
  // the next ones' heads are asked for while one is freed (in the batch's order, as before).
  DrainInBatches(r.released, r.releasedSpare, [](std::vector<std::unique_ptr<Object>>& batch) {
    for (std::size_t i = 0; i < batch.size(); ++i) {
      if (i + 2 < batch.size()) __builtin_prefetch(batch[i + 2].get());
      batch[i].reset();
    }
  });
}

void ResetObjects() {
  auto& r = Reg();
  r.pendingDestroy.clear();
  FlushReleased();
  r.nextId = 1;
}

void ForEachLiveComponent(bool includeInactive, const std::function<bool(Component*)>& visit) {
  std::vector<Component*> found;
  for (const ObjectSlot& s : Slots()) {
    auto* c = dynamic_cast<Component*>(s.obj);
    if (!c || c->IsDestroyRequested()) continue;
    GameObject* g = c->gameObject();
    if (!g || g->IsDestroyRequested()) continue;
    if (!includeInactive && !g->activeInHierarchy()) continue;
    found.push_back(c);
  }
  std::sort(found.begin(), found.end(),
            [](const Component* a, const Component* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  for (Component* c : found)
    if (!visit(c)) return;
}

void Lifecycle::CancelDestroyToken(Object* o) {
  if (o->destroyCts_) o->destroyCts_->Cancel();
}

}  // namespace detail

namespace {

// Past this size an object is rare enough (a unit's whole state) for the heap to serve it.
constexpr std::size_t kLargestKept = 1024;
constexpr std::size_t kKeptAlignment = 64;
struct ObjectTag {};
using PlainObjectBlocks = SizedSpareBlocks<ObjectTag, kLargestKept>;
using AlignedObjectBlocks = SizedSpareBlocks<ObjectTag, kLargestKept, kKeptAlignment>;

bool KeptAlignment(std::align_val_t alignment) { return static_cast<std::size_t>(alignment) <= kKeptAlignment; }

}  // namespace

void* Object::operator new(std::size_t size) { return PlainObjectBlocks::Take(size); }

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
  if (KeptAlignment(alignment)) return AlignedObjectBlocks::Take(size);
  return ::operator new(size, alignment);
}

void Object::operator delete(void* block, std::size_t size) noexcept {
  if (block != nullptr) PlainObjectBlocks::Give(block, size);
}

void Object::operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
  if (block == nullptr) return;
  if (KeptAlignment(alignment)) {
    AlignedObjectBlocks::Give(block, size);
  } else {
    ::operator delete(block, size, alignment);
  }
}

Object::Object() = default;
Object::Object(const Object& other) : name_(other.name_) {}
Object::~Object() = default;

CancellationToken Object::GetCancellationTokenOnDestroy() {
  if (!destroyCts_) {
    destroyCts_ = std::make_unique<CancellationTokenSource>();
    if (destroying_) destroyCts_->Cancel();
  }
  return destroyCts_->Token();
}

void Destroy(Object* obj) {
  if (!obj || obj->IsDestroyRequested()) return;
  if (auto* g = dynamic_cast<GameObject*>(obj)) {
    detail::Lifecycle::MarkDestroyRequested(g);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its GameObject instead");
      return;
    }
    detail::Lifecycle::EndIdleHooks(c);
    c->destroyRequested_ = true;
    detail::TouchHierarchy(c->gameObject());
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
  } else {
    obj->destroyRequested_ = true;
  }
  detail::Reg().pendingDestroy.emplace_back(obj);
}

void DestroyImmediate(Object* obj) {
  if (!obj || obj->destroying_) return;
  if (auto* g = dynamic_cast<GameObject*>(obj)) {
    detail::Lifecycle::DestroyGameObjectNow(g);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    detail::Lifecycle::DestroyComponentNow(c);
  } else {
    obj->destroying_ = true;
    obj->destroyRequested_ = true;
    detail::Lifecycle::CancelDestroyToken(obj);
    detail::ReleaseObject(obj);
  }
}

void ProcessPendingDestroys() {
  auto& r = detail::Reg();
  detail::DrainInBatches(r.pendingDestroy, r.pendingDestroySpare, [](std::vector<Ref<Object>>& batch) {
    for (auto& ref : batch) DestroyImmediate(ref.get());
  });
}

void DestroyAllObjects() {
  auto& slots = detail::Slots();
  for (int round = 0; round < 16 && LiveObjectCount() > 0; ++round) {
    std::vector<Ref<Object>> roots;
    std::vector<Ref<Object>> others;
    for (const auto& s : slots) {
      if (!s.obj) continue;
      if (auto* g = dynamic_cast<GameObject*>(s.obj)) {
        if (!g->transform()->parent()) roots.emplace_back(g);
      } else if (!dynamic_cast<Component*>(s.obj)) {
        others.emplace_back(s.obj);
      }
    }
    for (auto& r : roots) DestroyImmediate(r.get());
    for (auto& o : others) DestroyImmediate(o.get());
  }
  // Hooks that keep making objects do not hold the world open.
  for (auto& s : slots)
    if (s.obj) detail::ReleaseObject(s.obj);
  detail::Reg().pendingDestroy.clear();
  detail::FlushReleased();
}

int LiveObjectCount() { return detail::Reg().live; }

}  // namespace engine
