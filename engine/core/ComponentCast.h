#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeCast.h"

namespace engine {

// The component GameObject::GetComponent<T>() finds (the first live one of type T), as a plain
// pointer, each component's kind told by a cast worked out once per dynamic type: for callers
// that ask every frame.
template <class T>
T* FindComponentByType(const GameObject& obj) {
  for (Component* c : obj.components())
    if (T* found = CastByType<T>(c); found != nullptr && !c->IsDestroyRequested()) return found;
  return nullptr;
}

}  // namespace engine
