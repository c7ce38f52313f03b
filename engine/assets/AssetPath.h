#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Asset paths and names that come from outside (servers, data, bundles) are checked before they
// reach a file or a bundle: relative, "/"-separated, no empty, "." or ".." segment, no backslash,
// no NUL.
std::optional<std::string> AssetPathError(std::string_view path);
bool IsValidAssetPath(std::string_view path);
// One segment: a valid path without "/" (bundle names in the cache, file names).
bool IsValidAssetName(std::string_view name);

// Validates and, when bad, logs "<what>: invalid asset path "<path>" (<reason>)" as an error.
bool CheckAssetPath(std::string_view path, std::string_view what);

}  // namespace engine
