/*
 * Keeps one manager object alive across scene loads and lets other singleton components share its
 * game object. ContainerObject asks for the manager instance and hands out the object it sits on,
 * while CreateInstance adopts a live manager before it looks for or creates the container.
 * AwakeImpl enters the waking manager in the shared slot, but leaves a slot that is already filled
 * alone.
 */
#include "foundation/core/cSingletonManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string singleton_detail::TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

engine::Ref<cSingletonManager> singleton_detail::CreateManager() { return cSingletonManager::CreateInstance(); }

engine::Ref<engine::GameObject> singleton_detail::ContainerObject() {
  engine::Ref<cSingletonManager> manager = cSingletonBehaviour<cSingletonManager>::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("cSingletonManager:null");
    return nullptr;
  }
  return manager->gameObject();
}

engine::Ref<cSingletonManager> cSingletonManager::CreateInstance() {
  engine::Debug::Log("--- cSingletonManager.CreateInstance()");
  engine::Ref<cSingletonManager> live = engine::FindObjectOfType<cSingletonManager>(true);
  if (live != nullptr) {
    engine::DontDestroyOnLoad(live->gameObject());
    return live;
  }
  engine::Ref<engine::GameObject> container = engine::GameObject::Find(std::string("/") + kContainerName);
  if (container == nullptr) container = engine::GameObject::Create(kContainerName);
  engine::DontDestroyOnLoad(container);
  return container->AddComponent<cSingletonManager>();
}

void cSingletonManager::AwakeImpl() {
  engine::Debug::Log("--- cSingletonManager.AwakeImpl()");
  if (Slot() == nullptr) Slot() = engine::Ref<cSingletonManager>(this);
  engine::DontDestroyOnLoad(gameObject());
}
