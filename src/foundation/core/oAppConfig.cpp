/*
 * Loads the configuration record and copies two of its values into the shared constants. A missing
 * asset and one of another type both end as null from Load, so Setup treats them alike.
 */
#include "foundation/core/oAppConfig.h"

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "foundation/core/cConstData.h"

std::shared_ptr<const oAppConfig> oAppConfig::Load() {
  auto asset = engine::Resources::Load<engine::ScriptableAsset>(kResourcePath);
  if (asset == nullptr) return nullptr;
  return asset->As<oAppConfig>();
}

void oAppConfig::Setup() {
  auto config = Load();
  if (config == nullptr) {
    engine::Debug::LogError("no AppConfig.");
    return;
  }
  cConstData::NetVer() = config->m_networkVer;
  cConstData::AbVer() = std::to_string(config->m_assetbundleVer);
}
