#pragma once

#include <memory>

#include "engine/core/StaticReset.h"

// Where a Singleton keeps its object: here, once per thread (the thread's states, set back by a
// reset of its statics). WorldSingleton.h keeps it in the current world instead.
struct ThreadSingletonSlot {
  template <class T>
  static std::shared_ptr<T>& Get() {
    return engine::ResettableStatic<Held<T>>().object;
  }

 private:
  template <class T>
  struct Held {
    std::shared_ptr<T> object;
  };
};

// A plain object made on first access and kept until Clear(). T derives from Singleton<T> and has
// a parameterless constructor. Callers that keep the shared pointer across a Clear() keep the old,
// cleared object.
template <class T, class Place = ThreadSingletonSlot>
class Singleton {
 public:
  [[gnu::always_inline]] static const std::shared_ptr<T>& Instance() {
    const std::shared_ptr<T>& slot = Slot();
    if (slot == nullptr) [[unlikely]]
      return Make();
    return slot;
  }

  // Runs ActClear, then forgets the instance so the next Instance makes a fresh one. Clearing an
  // object that is no longer the instance runs its hook but leaves the current instance alone.
  void Clear() {
    std::shared_ptr<T>& slot = Slot();
    const std::shared_ptr<T> keep = slot;  // this object stays alive until Clear returns
    ActClear();
    if (slot.get() == static_cast<T*>(this)) slot.reset();
  }

  virtual ~Singleton() = default;

 protected:
  Singleton() = default;
  virtual void ActClear() {}

 private:
  // The first-time work out of line, so that Instance stays small enough to inline into hot callers.
  [[gnu::noinline]] static const std::shared_ptr<T>& Make() { return Slot() = std::make_shared<T>(); }
  [[gnu::always_inline]] static std::shared_ptr<T>& Slot() { return Place::template Get<T>(); }
};
