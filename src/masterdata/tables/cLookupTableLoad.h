#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

// How the lookups take their tables at the master-data load: from the table manager's cache. A
// table that is not there (no manager, failed or skipped load, another type) is logged with the
// lookup's name and reads as none, so the lookup answers "nothing" instead of failing the load.
class cLookupTableLoad {
 public:
  template <class T>
  static std::shared_ptr<const T> FromCache(std::string_view owner, std::string_view assetName) {
    const auto manager = pav::database::DataBaseManager::Instance();
    if (manager == nullptr) {
      engine::Debug::LogError(std::string(owner) + ": no table manager for " + std::string(assetName));
      return nullptr;
    }
    auto table = manager->template LoadFromCache<T>(assetName);
    if (table == nullptr) engine::Debug::LogError(std::string(owner) + ": table not loaded " + std::string(assetName));
    return table;
  }
};
