/*
 * Builds one preview object per map id from a template, keeps it in m_createdMaps and shows one
 * map at a time by switching the others off. Setup scales a new map, limits its sprites to the
 * mask and registers them with the fade; a later call for the same id only sets the order and the
 * visibility. The fades play one shared timeline between clear and white, so a map's sprites must
 * have gone through Setup to take part.
 */
#include "boardgame/scene/SugorokuMapPreview.h"

#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "boardgame/scene/SugorokuMap.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/screen/SortingOrderController.h"
#include "foundation/widgets/timeline/cTimelineGeneralMarker.h"

// The quotient is an integer, so the height branch needs a map at least twice as wide as it is
// high: 2400 by 1200 gives 720 / 1200 = 0.6, while 1600 by 1000 gives 1280 / 1600 = 0.8. A side
// below 1 truncates to 0 and leaves the scale at 1.
float SugorokuMapPreview::PreviewScale(engine::Vector2 mapSize) {
  const int w = static_cast<int>(mapSize.x);
  const int h = static_cast<int>(mapSize.y);
  if (w <= 0 || h <= 0) return 1.f;
  // A wide map fits the height, any other the width.
  return (w / h > 1) ? 720.f / static_cast<float>(h) : 1280.f / static_cast<float>(w);
}

void SugorokuMapPreview::Setup(const cSugorokuData& data, const std::shared_ptr<engine::Template>& mapTemplate,
                               int orderInLayer) {
  if (m_orderController != nullptr) m_orderController->SetValue(orderInLayer);
  const int key = data.map_id;
  if (m_createdMaps.find(key) == m_createdMaps.end()) {
    engine::Ref<engine::GameObject> object =
        mapTemplate != nullptr ? mapTemplate->Instantiate(m_mapParent != nullptr ? m_mapParent.get() : transform())
                               : nullptr;
    engine::Ref<SugorokuMap> map = object != nullptr ? object->GetComponentInChildren<SugorokuMap>(true) : nullptr;
    // A failed build is not stored, so the next call for this id tries again. Hiding the rest
    // keeps the map of an earlier call from standing in for this one.
    if (map == nullptr) {
      engine::Debug::LogError("board game: the preview of map " + std::to_string(key) + " has no map");
      if (object != nullptr) engine::Destroy(object.get());
      Hide();
      return;
    }
    const float scale = PreviewScale(map->MapSize());
    map->transform()->SetLocalScale(engine::Vector3{scale, scale, scale});
    m_createdMaps[key] = map;
    AddSpriteRenderer(map->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false));
    if (map->BackgroundRoot() != nullptr) {
      for (const auto& renderer :
           map->BackgroundRoot()->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        // The offset adds to the present order, so it must run once per map: a second pass would
        // take 5 to -895 and then to -1795.
        renderer->SetSortingOrder(renderer->sortingOrder() + BackgroundOrderOffset);
      }
    }
  }
  for (const auto& [id, map] : m_createdMaps) {
    if (map != nullptr) map->gameObject()->SetActive(id == key);
  }
}

void SugorokuMapPreview::Hide() {
  for (const auto& [id, map] : m_createdMaps) {
    if (map != nullptr) map->gameObject()->SetActive(false);
  }
}

void SugorokuMapPreview::PlayFadeIn() { PlayFade(engine::Color::clear(), engine::Color::white()); }
void SugorokuMapPreview::PlayFadeOut() { PlayFade(engine::Color::white(), engine::Color::clear()); }

void SugorokuMapPreview::PlayFade(engine::Color start, engine::Color end) {
  if (m_fadeAnimation == nullptr) return;
  m_fadeAnimation->Stop();
  if (m_fadeColorSetter != nullptr) m_fadeColorSetter->SetData(start, end);
  m_fadeAnimation->Play();
}

void SugorokuMapPreview::AddSpriteRenderer(const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers) {
  for (const auto& renderer : renderers) {
    if (renderer == nullptr) continue;
    renderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    // Nothing here filters duplicates; Setup calls this only when it has just created a map.
    if (m_fadeBase != nullptr) m_fadeBase->m_fadeObjects.push_back(renderer);
  }
}

void SugorokuMapPreview::OnCloned(const engine::CloneMap& map) {
  m_orderController = map(m_orderController);
  m_mapParent = map(m_mapParent);
  m_fadeAnimation = map(m_fadeAnimation);
  m_fadeColorSetter = map(m_fadeColorSetter);
  m_fadeBase = map(m_fadeBase);
}
