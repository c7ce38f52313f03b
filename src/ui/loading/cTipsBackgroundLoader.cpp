/*
 * Picks a random background among those in period and loads it for a later showing. Index and
 * sprite are saved together when the load arrives, so SaveSprite gives the previous picture until
 * then.
 */
#include "ui/loading/cTipsBackgroundLoader.h"

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "ui/loading/TipsLoadingImageDataBase.h"

engine::RoutineHandle cTipsBackgroundLoader::LoadBackground() {
  const auto& list = TipsLoadingImageDataBase::Instance()->GetEnablePeriodData();
  const int count = static_cast<int>(list.size());
  if (count == 0) return {};
  int r = engine::Random::Range(0, count);
  // A repeat moves to the next row: with 2 saved out of three, drawing 2 gives 0.
  if (m_saveSprite != nullptr && count > 1 && r == m_saveIndex) r = (m_saveIndex + 1) % count;
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("tips backgrounds: no resource loader");
    return {};
  }
  // The load may finish after this singleton is gone; the weak pointer then drops the picture.
  std::weak_ptr<cTipsBackgroundLoader> weak = Instance();
  return loader->LoadAssetAsync<engine::Sprite>(list[static_cast<size_t>(r)]->image_path,
                                                [weak, r](std::shared_ptr<engine::Sprite> picture) {
                                                  const auto self = weak.lock();
                                                  if (self == nullptr) return;
                                                  self->m_saveIndex = r;
                                                  self->m_saveSprite = std::move(picture);
                                                });
}
