#pragma once

#include <memory>

#include "foundation/core/StateWorld.h"

// A Singleton of the current world (see StateWorld): one per battle, freed with its world, and in
// the thread's own world (set back by a reset of the statics) outside any battle. T derives from
// WorldSingleton<T> and has a parameterless constructor. Callers that keep the shared pointer
// across a Clear() keep the old, cleared object.
template <class T>
class WorldSingleton {
 public:
  static const std::shared_ptr<T>& Instance() {
    const std::shared_ptr<T>& slot = Slot();
    if (slot == nullptr) [[unlikely]] return Make();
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

  virtual ~WorldSingleton() = default;

 protected:
  WorldSingleton() = default;
  virtual void ActClear() {}

 private:
  struct Tag;
  // The first-time work out of line, so that Instance stays small enough to inline into hot callers.
  [[gnu::noinline]] static const std::shared_ptr<T>& Make() { return Slot() = std::make_shared<T>(); }
  static std::shared_ptr<T>& Slot() { return StateWorld::Current().Slot<Tag, T>(); }
};
