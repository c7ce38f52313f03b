#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/Singleton.h"
#include "foundation/resources/MemoryCachedResourceLoader.h"

// The cell-kind icons of the board game, kept from the scene's start until it closes.
class SugorokuImageLoader : public Singleton<SugorokuImageLoader> {
 public:
  static std::string IconPath(int category);

  engine::Routine PreloadIconSprite(int category);
  // None when neither this cache nor the loader's stock holds the icon.
  std::shared_ptr<engine::Sprite> LoadIconSpriteFromCache(int category);

 protected:
  void ActClear() override;

 private:
  MemoryCachedResourceLoader m_resourceLoader;
};
