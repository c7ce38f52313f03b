#pragma once

#include <memory>
#include <string>

class oSearchData;

namespace Filter {

// The search-data asset at a built-in resource path. Throws std::invalid_argument for an empty
// path; none (logged) when the asset does not load.
std::shared_ptr<const oSearchData> LoadSearchDataAsset(const std::string& assetPath);

// Throws std::invalid_argument for an empty save key.
void CheckOptionSaveKey(const std::string& saveKey);

}  // namespace Filter
