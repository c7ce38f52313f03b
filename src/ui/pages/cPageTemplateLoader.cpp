/*
 * Fetches page templates by path and keeps successful loads in one shared stock. Preload looks in
 * the stock first and loads within the call; Load is a coroutine that goes to the loader each time
 * and replaces the stocked entry, so callers who want the kept template ask TryFromStock first.
 * Failures are logged and not stocked, so a later request tries again.
 */
#include "ui/pages/cPageTemplateLoader.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

struct TemplateStock {
  std::map<std::string, std::shared_ptr<const engine::Template>> templates;
};

std::map<std::string, std::shared_ptr<const engine::Template>>& Stock() {
  return engine::ResettableStatic<TemplateStock>().templates;
}

}  // namespace

std::string cPageTemplateLoader::ResourcePath(const std::string& path) {
  constexpr std::string_view ext = ".prefab";
  // The length check comes first because the unsigned subtraction would wrap on a shorter path.
  // "UI/Common/Common_BasePopup.prefab" loses its ending, while the stock keeps the full path as
  // its key.
  if (path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0) {
    return path.substr(0, path.size() - ext.size());
  }
  return path;
}

std::shared_ptr<const engine::Template> cPageTemplateLoader::FromStock(const std::string& path) {
  const auto it = Stock().find(path);
  return it == Stock().end() ? nullptr : it->second;
}

// On a hit the callback runs before this returns; false means it was not called and the caller
// still has to load.
bool cPageTemplateLoader::TryFromStock(const std::string& path, const Callback& callback) {
  auto found = FromStock(path);
  if (found == nullptr) return false;
  if (callback) callback(found);
  return true;
}

std::shared_ptr<const engine::Template> cPageTemplateLoader::Preload(const std::string& path) {
  if (auto found = FromStock(path)) return found;
  auto loaded = engine::Resources::Load<engine::Template>(ResourcePath(path));
  if (loaded == nullptr) {
    engine::Debug::LogError(path + " is not found.");
    return nullptr;
  }
  Stock()[path] = loaded;
  return loaded;
}

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool cPageTemplateLoader::IsDownloadedPath(const std::string& path) { return path.rfind(DownloadedFolder, 0) == 0; }

engine::Routine cPageTemplateLoader::Load(std::string path, Callback callback) {
  if (IsDownloadedPath(path)) {
    engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    // Shared with the callback, so both values stay valid if the coroutine is dropped before the
    // load ends.
    auto done = std::make_shared<bool>(false);
    auto got = std::make_shared<std::shared_ptr<const engine::Template>>();
    if (loader != nullptr) {
      loader->LoadAssetAsync<engine::Template>(
          path, GeneralResourceLoader::Callback<engine::Template>([done, got](std::shared_ptr<engine::Template> t) {
            *got = std::move(t);
            *done = true;
          }));
    } else {
      *done = true;
    }
    while (!*done) co_yield nullptr;
    if (*got == nullptr) {
      engine::Debug::LogError(path + " is not found.");
    } else {
      Stock()[path] = *got;
    }
    if (callback) callback(*got);
    co_return;
  }
  auto request = engine::Resources::LoadAsync<engine::Template>(ResourcePath(path));
  // Puts the callback at least one frame after the start, even when the request is done at once.
  co_yield nullptr;
  while (request != nullptr && !request->isDone()) co_yield nullptr;
  std::shared_ptr<const engine::Template> loaded = request != nullptr ? request->GetAssetAs<engine::Template>() : nullptr;
  if (loaded == nullptr) {
    engine::Debug::LogError(path + " is not found.");
  } else {
    Stock()[path] = loaded;
  }
  // A failed load calls back with null, so whoever is waiting still learns that it ended.
  if (callback) callback(loaded);
}
