#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

class cSingletonManager;

namespace singleton_detail {
// The readable name of a type, for the traces.
std::string TypeName(const std::type_info& type);
engine::Ref<cSingletonManager> CreateManager();
// The object of cSingletonBehaviour<cSingletonManager>::Instance(); null, with the error
// "cSingletonManager:null" logged, when there is none.
engine::Ref<engine::GameObject> ContainerObject();
}  // namespace singleton_detail

// A component made on first access on the shared "SingletonContainer" object.
template <class T>
class cSingletonBehaviour : public engine::Behaviour {
 public:
  static engine::Ref<T> Instance() {
    if (Slot() == nullptr) Slot() = Create();
    return Slot();
  }

  // Finds or adds the component on the container. None, with an error logged, when one is
  // registered already (a creation that re-entered itself) or the container has no manager.
  static engine::Ref<T> Create() {
    const std::string name = singleton_detail::TypeName(typeid(T));
    engine::Debug::Log("cSingletonBehaviour.Create() : " + name);
    if (Slot() != nullptr) {
      engine::Debug::LogError("シングルトンのCreateが無限ループしている可能性があります。" + name);
      return nullptr;
    }
    if constexpr (std::is_same_v<T, cSingletonManager>) Slot() = singleton_detail::CreateManager();
    engine::Ref<engine::GameObject> container = singleton_detail::ContainerObject();
    if (container == nullptr) return nullptr;
    engine::Ref<T> found = container->template GetComponent<T>();
    if (found != nullptr) return found;
    return container->template AddComponent<T>();
  }

  static bool isInstanced() { return Slot() != nullptr; }

 protected:
  cSingletonBehaviour() = default;

  virtual void AwakeImpl() = 0;

  void Awake() final {
    if (Slot() != nullptr) {
      engine::Debug::Log("-----+++++");
      return;  // stays alive, unregistered
    }
    Slot() = engine::Ref<T>(static_cast<T*>(this));
    AwakeImpl();
  }

  // Derived classes that override it call this one.
  void OnDestroy() override {
    engine::Debug::Log("cSingletonBehaviour.OnDestroy() : " + singleton_detail::TypeName(typeid(T)));
    // Only the registered one unregisters: an unregistered newcomer going away leaves it alone.
    if (Slot() == static_cast<T*>(this)) Slot() = nullptr;
  }

 private:
  // The thread's registered one, emptied by a reset of its statics.
  struct BehaviourSlot {
    engine::Ref<T> ref;
  };
  static engine::Ref<T>& Slot() { return engine::ResettableStatic<BehaviourSlot>().ref; }

  friend class cSingletonManager;
};
