#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class cObjUtl {
 public:
  // Sets the object's own active flag only when it differs, so no redundant activation runs.
  static void SetActiveExpand(engine::GameObject* gameObject, bool isActive) {
    if (gameObject != nullptr && gameObject->activeSelf() != isActive) gameObject->SetActive(isActive);
  }
  static void SetActiveExpand(const engine::Component* comp, bool isActive) {
    if (comp != nullptr) SetActiveExpand(comp->gameObject(), isActive);
  }

  template <typename T>
  static engine::Ref<T> FindOrAddComponent(engine::GameObject& obj0) {
    if (auto found = obj0.GetComponent<T>()) return found;
    return obj0.AddComponent<T>();
  }
};
