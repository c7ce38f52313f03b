#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/hud/flytext/FlyTextInstanceInfo.h"
#include "foundation/resources/PrefabInstancePool.h"

namespace FlyText {

// Idle floating-text instances, pooled per template and emptied when the battle scene closes.
class Cache {
 public:
  static constexpr int PoolLimit = 30;

  static bool TryRent(const std::shared_ptr<engine::Template>& prefab, std::shared_ptr<InstanceInfo>& info);
  static bool TryRentByData(const DataBase& data, std::shared_ptr<InstanceInfo>& info);
  // Drops the pending end callbacks and pools the instance at once.
  static void Return(const std::shared_ptr<InstanceInfo>& info);
  // Pools the instance when its timeline ends.
  static void ReturnOnEnd(const std::shared_ptr<InstanceInfo>& info);
  static void AddToPool(const InstanceInfo& info);

  // Idle instances of all templates.
  static int PooledCount();

 private:
  using PoolEntry = std::pair<const engine::Template*, PrefabInstancePool<InstanceInfo>>;
  static std::vector<PoolEntry>& s_poolDict();
};

}  // namespace FlyText
