/*
 * Loads master data from the built-in resources, either one asset by path or all ".asset" files of
 * a folder in name order. Both ways wait for each request and then call back, with null when the
 * asset is missing or of another type. A folder load gathers its file names first and then loads
 * them one after another.
 */
#include "masterdata/cResourcesMasterDataSource.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace {

// Built-in resources are found by path without extension.
std::string WithoutExtension(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder name, so "a.b/c" stays whole, while
  // "a.b/c.asset" becomes "a.b/c".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

}  // namespace

engine::Routine cResourcesMasterDataSource::LoadAsset(std::string path, Callback callback) {
  auto request = engine::Resources::LoadAsync<engine::ScriptableAsset>(WithoutExtension(path));
  // A null request is not waited for, but the callback below still runs with null.
  if (request != nullptr) co_yield request;
  std::shared_ptr<engine::ScriptableAsset> asset;
  // The cast yields null when the loaded object is not a ScriptableAsset.
  if (request != nullptr) asset = std::dynamic_pointer_cast<engine::ScriptableAsset>(request->GetAsset());
  if (callback) callback(std::move(asset));
}

engine::Routine cResourcesMasterDataSource::LoadAssetAll(std::string folder, Callback callback) {
  std::vector<std::string> names;
  // With an error code the file system calls report failure through it instead of throwing, so a
  // missing folder ends up as an empty name list.
  std::error_code ec;
  const std::filesystem::path dir = engine::Resources::Root() / folder;
  if (engine::IsValidAssetPath(folder) && std::filesystem::is_directory(dir, ec)) {
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (entry.is_regular_file(ec) && entry.path().extension() == ".asset") {
        // The stem drops the extension, since resources are looked up without it.
        names.push_back(entry.path().stem().string());
      }
    }
  }
  // A folder that exists but holds no ".asset" file is answered like an unreadable one: one error
  // and one null.
  if (names.empty()) {
    engine::Debug::LogError("no master data in folder " + folder);
    if (callback) callback(nullptr);
    co_return;
  }
  // Directory iteration has no specified order; sorting makes the callbacks come in the same order
  // on every run.
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    auto request = engine::Resources::LoadAsync<engine::ScriptableAsset>(folder + "/" + name);
    if (request != nullptr) co_yield request;
    std::shared_ptr<engine::ScriptableAsset> asset;
    if (request != nullptr) asset = std::dynamic_pointer_cast<engine::ScriptableAsset>(request->GetAsset());
    if (callback) callback(std::move(asset));
  }
}
