/*
 * Loads cell icons by category number into a cache that lives until ActClear, so a preload routine
 * can fetch them ahead of the cache lookups.
 */
#include "boardgame/scene/SugorokuImageLoader.h"

#include "engine/text/Format.h"

std::string SugorokuImageLoader::IconPath(int category) {
  return engine::text::Format("Sugoroku/CellDescIcon/Icon_{0}.png", category);
}

engine::Routine SugorokuImageLoader::PreloadIconSprite(int category) {
  // Shared with the callback, which may run after this routine is gone; the loop below also ends
  // if the load stops without calling back.
  auto done = std::make_shared<bool>(false);
  engine::RoutineHandle load = m_resourceLoader.LoadAssetAsync<engine::Sprite>(
      IconPath(category),
      GeneralResourceLoader::Callback<engine::Sprite>([done](ResourcePtr<engine::Sprite>) { *done = true; }));
  while (!*done && load.IsRunning()) co_yield nullptr;
}

std::shared_ptr<engine::Sprite> SugorokuImageLoader::LoadIconSpriteFromCache(int category) {
  return m_resourceLoader.LoadAssetFromCache<engine::Sprite>(IconPath(category));
}

void SugorokuImageLoader::ActClear() {
  Singleton<SugorokuImageLoader>::ActClear();
  m_resourceLoader.Dispose();
}
