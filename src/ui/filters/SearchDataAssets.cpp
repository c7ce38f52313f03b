/*
 * Loads search data by resource path and guards save keys: an empty string throws at once, while a
 * failed load is logged and returned as null.
 */
#include "ui/filters/SearchDataAssets.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "ui/filters/oSearchData.h"

namespace Filter {

std::shared_ptr<const oSearchData> LoadSearchDataAsset(const std::string& assetPath) {
  if (assetPath.empty()) throw std::invalid_argument("AssetPathが設定されていません。");
  const auto asset = engine::Resources::Load<engine::ScriptableAsset>(assetPath);
  auto data = asset != nullptr ? asset->As<oSearchData>() : nullptr;
  // Covers both a null asset and a null result from As.
  if (data == nullptr) engine::Debug::LogError("Search data could not be loaded: " + assetPath);
  return data;
}

void CheckOptionSaveKey(const std::string& saveKey) {
  if (saveKey.empty()) throw std::invalid_argument("SavePathが設定されていません。");
}

}  // namespace Filter
