/*
 * Turns gallery ids into asset paths and loads the pictures behind them. Thumbnails go through the
 * loader held by this class, while a main picture is loaded straight into the Image it is meant
 * for. Both use the path getters, which build a path on first use and keep it, so one id gives one
 * path throughout.
 */
#include "ui/dialogs/GalleryImageLoader.h"

#include <cstdio>

#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/utils/cDisplayUtl.h"

namespace {

// The id in decimal, at least five digits, in place of the format's "{0:D5}".
std::string GalleryPathOf(const char* format, int id) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%05d", id);
  std::string path(format);
  // The mark is six characters long, hence the 6 below. Id 42 gives "gallery_00042.png", and id
  // 123456 keeps all six digits. A format without the mark comes back unchanged.
  const std::size_t at = path.find("{0:D5}");
  if (at != std::string::npos) path.replace(at, 6, digits);
  return path;
}

}  // namespace

const std::string& GalleryImageLoader::GetMainSpritePath(int id) {
  auto found = m_mainSpritePathDict.find(id);
  if (found == m_mainSpritePathDict.end())
    found = m_mainSpritePathDict.emplace(id, GalleryPathOf(MainSpritePathFormat, id)).first;
  // The reference stays valid when more ids are added, because std::map does not move its entries.
  return found->second;
}

const std::string& GalleryImageLoader::GetThumbnailSpritePath(int id) {
  auto found = m_thumbnailSpritePathDict.find(id);
  if (found == m_thumbnailSpritePathDict.end())
    found = m_thumbnailSpritePathDict.emplace(id, GalleryPathOf(ThumbnailSpritePathFormat, id)).first;
  return found->second;
}

engine::RoutineHandle GalleryImageLoader::PreloadThumbnailSprite(int id) {
  return m_thumbnailLoader.LoadAssetAsync<engine::Sprite>(GetThumbnailSpritePath(id), nullptr);
}

std::shared_ptr<engine::Sprite> GalleryImageLoader::LoadThumbnailSpriteFromCache(int id) {
  // Uses the same path as PreloadThumbnailSprite, so a thumbnail preloaded for this id is found
  // here.
  return m_thumbnailLoader.LoadAssetFromCache<engine::Sprite>(GetThumbnailSpritePath(id));
}

engine::RoutineHandle GalleryImageLoader::LoadMainSpriteToImageAsync(int id, engine::Ref<engine::Image> image) {
  return cImageUtl::LoadStockOfImageSprite(image, GetMainSpritePath(id), nullptr, false);
}

// The bundle is named by an asset path inside it: every id's path shares the folder parts.
void GalleryImageLoader::ClearMainAssets() { AssetBundleLoadExecuter::UnloadAssetBundle(MainSpritePathFormat, true); }

void GalleryImageLoader::ClearThumbnailAssets() {
  AssetBundleLoadExecuter::UnloadAssetBundle(ThumbnailSpritePathFormat, true);
}

// The path maps are kept: they hold only text, which stays right after the bundles are unloaded.
void GalleryImageLoader::ActClear() {
  ClearMainAssets();
  ClearThumbnailAssets();
  m_thumbnailLoader.Dispose();
}
