#pragma once

#include <memory>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"

// One instance made from an object template, as a pool keeps it.
class PrefabInstanceInfo {
 public:
  PrefabInstanceInfo(std::shared_ptr<engine::Template> prefab, engine::Ref<engine::GameObject> instance)
      : Prefab(std::move(prefab)), Instance(std::move(instance)) {}
  virtual ~PrefabInstanceInfo() = default;

  std::shared_ptr<engine::Template> Prefab;
  engine::Ref<engine::GameObject> Instance;
};
