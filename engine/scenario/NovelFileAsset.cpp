/*
 * Works out a file's kind from its extension, gives file assets their default load and unload, and
 * keeps the table of custom-load finders. A page's request goes through the finders in turn until
 * one supplies an asset.
 */
#include "engine/scenario/NovelFileAsset.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

// Ids only count up and are not reused after a removal; the map's id order is therefore the order
// of installation.
struct Finders {
  int nextId = 1;
  std::map<int, NovelCustomLoad::Finder> byId;
};

Finders& Installed() { return ResettableStatic<Finders>(); }

std::string LowerExtension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot inside a folder name is no extension: "v1.2/title" has its last dot before the last
  // slash and gives an empty result.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  // The unsigned char parameter matters because tolower is undefined for negative values other
  // than EOF.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

}  // namespace

NovelFileKind NovelFileInfo::KindOf(const std::string& path) {
  const std::string ext = LowerExtension(path);
  if (ext == "txt" || ext == "json") return NovelFileKind::Text;
  if (ext == "png" || ext == "jpg" || ext == "jpeg") return NovelFileKind::Texture;
  if (ext == "ogg" || ext == "wav" || ext == "mp3") return NovelFileKind::Sound;
  return NovelFileKind::Other;
}

// The base has nowhere to load from: only the owner's subclass knows the files.
Routine NovelFileAsset::LoadAsync(std::function<void()>, std::function<void()> onFailed) {
  IsLoadError = true;
  LoadErrorMsg = "no loader for " + m_info.path;
  if (onFailed) onFailed();
  // Makes this function a coroutine even though it never waits.
  co_return;
}

// Drops only this object's references, so an asset shared elsewhere stays alive.
void NovelFileAsset::Unload() {
  Text.reset();
  Texture.reset();
  Sound.reset();
  UnityObject.reset();
  IsLoadEnd = false;
  Priority = kPriorityDownloadOnly;
}

int NovelCustomLoad::Add(Finder finder) {
  Finders& finders = Installed();
  const int id = finders.nextId++;
  finders.byId[id] = std::move(finder);
  return id;
}

void NovelCustomLoad::Remove(int id) { Installed().byId.erase(id); }

std::shared_ptr<NovelFileAsset> NovelCustomLoad::Find(NovelEngine* manager, const NovelFileInfo& info,
                                                      const NovelSettingData& setting) {
  // A copy: a finder may add or remove finders.
  const auto finders = Installed().byId;
  for (const auto& [id, finder] : finders) {
    std::shared_ptr<NovelFileAsset> asset;
    // A finder that answers true but leaves the asset null does not end the search.
    if (finder && finder(manager, info, setting, asset) && asset != nullptr) return asset;
  }
  return nullptr;
}

}  // namespace engine
