#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "foundation/core/Singleton.h"
#include "foundation/resources/MemoryCachedResourceLoader.h"

// The gallery's image paths (formatted once per id) and its thumbnail cache. Clearing it unloads
// both gallery bundles.
class GalleryImageLoader : public Singleton<GalleryImageLoader> {
 public:
  static constexpr const char* MainSpritePathFormat = "Gallery/Main/gallery_{0:D5}.png";
  static constexpr const char* ThumbnailSpritePathFormat = "Gallery/Thumbnail/gallery_{0:D5}.png";
  static constexpr const char* MainFolder = "Gallery/Main";
  static constexpr const char* ThumbnailFolder = "Gallery/Thumbnail";

  const std::string& GetMainSpritePath(int id);
  const std::string& GetThumbnailSpritePath(int id);
  engine::RoutineHandle PreloadThumbnailSprite(int id);
  // From the thumbnail cache or the global stock; never starts a load.
  std::shared_ptr<engine::Sprite> LoadThumbnailSpriteFromCache(int id);
  engine::RoutineHandle LoadMainSpriteToImageAsync(int id, engine::Ref<engine::Image> image);
  void ClearMainAssets();
  void ClearThumbnailAssets();

 protected:
  void ActClear() override;

 private:
  std::map<int, std::string> m_mainSpritePathDict;
  std::map<int, std::string> m_thumbnailSpritePathDict;
  MemoryCachedResourceLoader m_thumbnailLoader;
};
