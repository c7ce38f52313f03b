#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

// A scene-resident manager component. The first live one registers itself and survives scene
// changes; a later one destroys its own object without running any hook, so loading the boot
// scene again leaves the first registered. Instance never creates one.
template <class T>
class SceneSingleton : public engine::Behaviour {
 public:
  static engine::Ref<T> Instance() { return Slot(); }

 protected:
  SceneSingleton() = default;

  virtual void ActAwake() {}
  virtual void ActDestroy() {}

  void Awake() final {
    if (Slot() != nullptr) {
      m_duplicate = true;
      engine::Destroy(gameObject());
      return;
    }
    engine::Ref<T> first = engine::FindObjectOfType<T>();
    Slot() = first != nullptr ? first : engine::Ref<T>(static_cast<T*>(this));
    engine::DontDestroyOnLoad(gameObject());
    ActAwake();
  }

  void OnDestroy() final {
    if (m_duplicate || Slot() != static_cast<T*>(this)) return;
    ActDestroy();
    Slot() = nullptr;
  }

 private:
  // The thread's registered one, emptied by a reset of its statics.
  struct SceneSlot {
    engine::Ref<T> ref;
  };
  static engine::Ref<T>& Slot() { return engine::ResettableStatic<SceneSlot>().ref; }

  bool m_duplicate = false;
};
