#pragma once

// Test helpers for the lookups: puts tables into the table manager's cache and counts errors.

#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "masterdata/MasterDataTestSupport.h"

namespace masterdata_test {

// Serves the table and loads it into the cache, as the preload would.
template <class T>
bool CacheTable(MasterDataWorld& w, std::string_view name, const T& table) {
  w.source->AddTable(std::string(name), table);
  return w.Run(w.manager->LoadAsync<T>(std::string(name), nullptr));
}

inline int ErrorCount() {
  int errors = 0;
  for (const auto& e : engine::Debug::Captured()) errors += e.type == engine::LogType::Error;
  return errors;
}

}  // namespace masterdata_test
