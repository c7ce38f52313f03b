/*
 * Keeps finished floating texts for reuse in a list of pools keyed by template address. Renting
 * matches either the template itself or data that leads to the same one, and returning happens at
 * once or when the animation ends. All paths go through s_poolDict, which also arranges the
 * emptying at scene close.
 */
#include "battle/hud/flytext/FlyTextCache.h"

#include "battle/units/objects/FlyTextRecord.h"

#include "battle/core/system/GameSceneSubjects.h"
#include "engine/core/StaticReset.h"

namespace FlyText {

std::vector<Cache::PoolEntry>& Cache::s_poolDict() {
  // The thread's pools; a reset of its statics empties them and forgets the close subscription.
  struct FlyTextCachePools {
    std::vector<PoolEntry> pools;
    bool subscribed = false;
  };
  // No instance is reused across battles: each close of the battle scene empties the pools.
  FlyTextCachePools& state = engine::ResettableStatic<FlyTextCachePools>();
  // The flag is set before subscribing and keeps later calls from adding a second handler. The
  // handler calls s_poolDict again rather than holding a reference to the pools.
  if (!state.subscribed) {
    state.subscribed = true;
    GameSceneSubjects::OnClose().Add([] { s_poolDict().clear(); });
  }
  return state.pools;
}

bool Cache::TryRent(const std::shared_ptr<engine::Template>& prefab, std::shared_ptr<InstanceInfo>& info) {
  info.reset();
  for (auto& [key, pool] : s_poolDict()) {
    if (key != prefab.get()) continue;
    std::optional<InstanceInfo> rented;
    // AddToPool keeps one pool per template, so an empty match ends the search.
    if (!pool.TryRent(rented)) return false;
    info = MakeRecord<InstanceInfo>(std::move(*rented));
    return true;
  }
  return false;
}

bool Cache::TryRentByData(const DataBase& data, std::shared_ptr<InstanceInfo>& info) {
  info.reset();
  for (auto& [key, pool] : s_poolDict()) {
    const InstanceInfo* next = pool.Peek();
    // Only the next idle instance is compared; a pool is passed over when it is empty or its next
    // entry has no data or another template's.
    if (next == nullptr || next->Data() == nullptr || !IsSamePrefabData(*next->Data(), &data)) continue;
    std::optional<InstanceInfo> rented;
    if (!pool.TryRent(rented)) continue;
    info = MakeRecord<InstanceInfo>(std::move(*rented));
    return true;
  }
  return false;
}

void Cache::AddToPool(const InstanceInfo& info) {
  auto& pools = s_poolDict();
  for (auto& [key, pool] : pools) {
    if (key == info.Prefab.get()) {
      pool.Return(info);
      return;
    }
  }
  PrefabInstancePool<InstanceInfo> pool;
  // A new pool gets its limit of 30 before the first instance goes in.
  pool.SetMaxCount(PoolLimit);
  pool.Return(info);
  pools.emplace_back(info.Prefab.get(), std::move(pool));
}

void Cache::Return(const std::shared_ptr<InstanceInfo>& info) {
  if (info == nullptr) return;
  // Clearing first keeps an earlier ReturnOnEnd from pooling the same instance a second time.
  info->ClearAnimationEndCall();
  AddToPool(*info);
}

void Cache::ReturnOnEnd(const std::shared_ptr<InstanceInfo>& info) {
  if (info == nullptr) return;
  info->AddAnimationEndCall([](const InstanceInfo& ended) { AddToPool(ended); });
}

int Cache::PooledCount() {
  int n = 0;
  for (const auto& entry : s_poolDict()) n += entry.second.Count();
  return n;
}

}  // namespace FlyText
