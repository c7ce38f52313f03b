#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class CancellationToken;
class CancellationTokenSource;

namespace detail {
struct Lifecycle;

struct ObjectSlot {
  Object* obj = nullptr;
  std::uint32_t serial = 1;
};

// Every engine object sits in one slot; a Ref is a slot number plus the serial the slot had when
// the object was put there, so a freed slot never resolves for an old Ref.
std::vector<ObjectSlot>& Slots();

// Where the slots lie, kept beside them for the Refs' lookups (which would otherwise pass through
// the slot list's guarded static on every call).
struct SlotTable {
  const ObjectSlot* data = nullptr;
  std::uint32_t size = 0;
};
extern thread_local constinit SlotTable slotTable;

inline Object* Resolve(std::uint32_t slot, std::uint32_t serial) {
  const SlotTable t = slotTable;
  if (slot >= t.size) return nullptr;
  const ObjectSlot& s = t.data[slot];
  return s.serial == serial ? s.obj : nullptr;
}

Object* RegisterObject(std::unique_ptr<Object> obj);
void ReleaseObject(Object* obj);  // frees the slot now, the memory at a safe point
void FlushReleased();
void RegisterCoreState();

}  // namespace detail

void Destroy(Object* obj);
void DestroyImmediate(Object* obj);

// Base of every engine object: an instance id, a name and a destroy state.
class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  // True once Destroy was asked for (the object still exists until the end of the frame).
  bool IsDestroyRequested() const { return destroyRequested_; }

  // A token cancelled when this object is destroyed.
  CancellationToken GetCancellationTokenOnDestroy();

  // Objects are made and dropped in bursts of the same few classes (a spawn's, a shot's): the
  // memory of each is kept for the next of its size. Made and dropped on the main thread only.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* block, std::size_t size) noexcept;
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;

 protected:
  Object();
  Object(const Object& other);  // copies the name only; identity is given at registration

 private:
  friend Object* detail::RegisterObject(std::unique_ptr<Object>);
  friend void detail::ReleaseObject(Object*);
  template <class T>
  friend class Ref;
  friend class GameObject;
  friend class Component;
  friend struct detail::Lifecycle;
  friend void Destroy(Object*);
  friend void DestroyImmediate(Object*);

  std::uint32_t slot_ = UINT32_MAX;
  std::uint32_t serial_ = 0;
  int id_ = 0;
  bool destroyRequested_ = false;
  bool destroying_ = false;
  std::string name_;
  std::unique_ptr<CancellationTokenSource> destroyCts_;
};

// A weak handle to an engine object. It equals nullptr once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) {             // NOLINT: handles are made from the engine's raw pointers freely
    if (p) {
      const Object* o = p;
      slot_ = o->slot_;
      serial_ = o->serial_;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : slot_(o.slot_), serial_(o.serial_) {}  // NOLINT

  T* get() const { return static_cast<T*>(detail::Resolve(slot_, serial_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
  }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  // Identity of the handle itself (stable after destruction); for hashing.
  std::uint64_t key() const { return (std::uint64_t(slot_) << 32) | serial_; }

  // Asks for the slot this handle resolves through, for a lookup soon after that would otherwise
  // wait on it. Reads nothing of the object.
  void PrefetchSlot() const {
    const detail::SlotTable t = detail::slotTable;
    if (slot_ < t.size) __builtin_prefetch(t.data + slot_);
  }

 private:
  template <class U>
  friend class Ref;
  std::uint32_t slot_ = UINT32_MAX;
  std::uint32_t serial_ = 0;
};

// Checked cast: empty when the object is not a T (or is gone).
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
  return Ref<T>(dynamic_cast<T*>(r.get()));
}

// Creates a free-standing engine object (not a GameObject or component).
template <class T, class... A>
Ref<T> NewObject(A&&... args) {
  static_assert(std::is_base_of_v<Object, T>);
  return Ref<T>(static_cast<T*>(detail::RegisterObject(std::make_unique<T>(std::forward<A>(args)...))));
}

// Destroy(obj): at the end of the current frame (a GameObject with its children and components).
template <class T>
void Destroy(const Ref<T>& r) {
  Destroy(static_cast<Object*>(r.get()));
}
// DestroyImmediate(obj): now.
template <class T>
void DestroyImmediate(const Ref<T>& r) {
  DestroyImmediate(static_cast<Object*>(r.get()));
}

// Runs the destroys asked for so far (the player loop calls this at the end of each frame).
void ProcessPendingDestroys();

// Destroys every live object (hooks run). Used when a world ends.
void DestroyAllObjects();

int LiveObjectCount();

}  // namespace engine

// Hash containers key Refs by handle identity, so an entry stays findable after its object dies.
template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<std::uint64_t>{}(r.key()); }
};
template <class T>
struct std::equal_to<engine::Ref<T>> {
  bool operator()(const engine::Ref<T>& a, const engine::Ref<T>& b) const noexcept { return a.key() == b.key(); }
};
