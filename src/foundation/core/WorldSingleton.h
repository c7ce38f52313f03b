#pragma once

#include <memory>

#include "foundation/core/Singleton.h"
#include "foundation/core/StateWorld.h"

// Keeps a Singleton's object in the current world (see StateWorld): one per battle, freed with its
// world, and in the thread's own world (set back by a reset of the statics) outside any battle.
struct WorldSingletonSlot {
  template <class T>
  [[gnu::always_inline]] static std::shared_ptr<T>& Get() {
    struct Tag;
    return StateWorld::Current().Slot<Tag, T>();
  }
};

template <class T>
using WorldSingleton = Singleton<T, WorldSingletonSlot>;
