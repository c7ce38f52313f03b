/*
 * Loads the object-check settings asset on demand and keeps it in a resettable static cache.
 */
#include "ui/widgets/small/ObjectCheckSettingData.h"

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {
struct ObjectCheckSettingCache {
  std::shared_ptr<const ObjectCheckSettingData> data;
};
}  // namespace

std::shared_ptr<const ObjectCheckSettingData> ObjectCheckSettingData::Entity() {
  auto& cache = engine::ResettableStatic<ObjectCheckSettingCache>();
  if (cache.data != nullptr) return cache.data;
  auto asset = engine::Resources::Load<engine::ScriptableAsset>(dataPath);
  cache.data = asset != nullptr ? asset->As<ObjectCheckSettingData>() : nullptr;
  // A failed load leaves the cache empty, so the next call tries again and logs again if the asset
  // is still missing.
  if (cache.data == nullptr) engine::Debug::LogError(std::string(dataPath) + "がResourceフォルダ内にありません");
  return cache.data;
}
