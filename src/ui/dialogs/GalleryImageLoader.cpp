#include "ui/dialogs/GalleryImageLoader.h"

#include <cstdio>

#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/utils/cDisplayUtl.h"

namespace {

std::string GalleryPathOf(const char* folder, int id) {
  char name[32];
  std::snprintf(name, sizeof name, "%05d", id);
  return std::string(folder) + "/gallery_" + name + ".png";
}

}  // namespace

const std::string& GalleryImageLoader::GetMainSpritePath(int id) {
  auto found = m_mainSpritePathDict.find(id);
  if (found == m_mainSpritePathDict.end()) found = m_mainSpritePathDict.emplace(id, GalleryPathOf(MainFolder, id)).first;
  return found->second;
}

const std::string& GalleryImageLoader::GetThumbnailSpritePath(int id) {
  auto found = m_thumbnailSpritePathDict.find(id);
  if (found == m_thumbnailSpritePathDict.end())
    found = m_thumbnailSpritePathDict.emplace(id, GalleryPathOf(ThumbnailFolder, id)).first;
  return found->second;
}

engine::RoutineHandle GalleryImageLoader::PreloadThumbnailSprite(int id) {
  return m_thumbnailLoader.LoadAssetAsync<engine::Sprite>(GetThumbnailSpritePath(id), nullptr);
}

std::shared_ptr<engine::Sprite> GalleryImageLoader::LoadThumbnailSpriteFromCache(int id) {
  return m_thumbnailLoader.LoadAssetFromCache<engine::Sprite>(GetThumbnailSpritePath(id));
}

engine::RoutineHandle GalleryImageLoader::LoadMainSpriteToImageAsync(int id, engine::Ref<engine::Image> image) {
  return cImageUtl::LoadStockOfImageSprite(image, GetMainSpritePath(id), nullptr, false);
}

void GalleryImageLoader::ClearMainAssets() { AssetBundleLoadExecuter::UnloadAssetBundle(MainFolder, true); }

void GalleryImageLoader::ClearThumbnailAssets() { AssetBundleLoadExecuter::UnloadAssetBundle(ThumbnailFolder, true); }

void GalleryImageLoader::ActClear() {
  ClearMainAssets();
  ClearThumbnailAssets();
  m_thumbnailLoader.Dispose();
}
