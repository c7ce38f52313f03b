#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/screen/SortingOrderController.h"
#include "foundation/widgets/timeline/cTimelineGeneralMarker.h"
#include "masterdata/boardgame/cSugorokuTables.h"

class SugorokuMap;

// The map shown behind the stage select, faded in and out; each map is made once for the page.
class SugorokuMapPreview : public engine::Cloneable<SugorokuMapPreview> {
 public:
  static constexpr int BackgroundOrderOffset = -900;

  engine::Ref<SortingOrderController> m_orderController;
  engine::Ref<engine::Transform> m_mapParent;
  engine::Ref<engine::PlayableDirector> m_fadeAnimation;
  engine::Ref<cTimelineMapViewFadeProxyRegister> m_fadeColorSetter;
  engine::Ref<cTimelineMapViewFadeBase> m_fadeBase;

  void Setup(const cSugorokuData& data, const std::shared_ptr<engine::Template>& mapTemplate, int orderInLayer);
  void Hide();
  void PlayFadeIn();
  void PlayFadeOut();
  void AddSpriteRenderer(const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers);
  // The uniform scale that fits a map of this size into the preview.
  static float PreviewScale(engine::Vector2 mapSize);
  const std::map<int, engine::Ref<SugorokuMap>>& CreatedMaps() const { return m_createdMaps; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void PlayFade(engine::Color start, engine::Color end);
  std::map<int, engine::Ref<SugorokuMap>> m_createdMaps;
};
