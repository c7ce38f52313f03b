/*
 * Declares the icon for one enemy of a quest map. The owner sets OnSelectAction and calls Setup
 * with the map's information about the enemy; the figure then arrives asynchronously through
 * OnFigureArrived, and Fade can be played on it.
 */
#pragma once

#include <functional>
#include <memory>

#include "account/battle/EnemyData.h"
#include "battle/stage/map/MapCreateElement.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/standing/cSkeletonColorFadeSetter.h"

// One enemy of a quest map: its small figure (a grey silhouette while the enemy is hidden), how
// many appear and its attribute.
class cQuestEnemyIcon : public engine::Cloneable<cQuestEnemyIcon> {
 public:
  // Applied to the x and y of a known enemy's figure; its z scale is set to 0.
  static constexpr engine::Vector2 EnemyIconScale{20.f, 20.f};

  void Setup(const MapCreateElement::MapInformationData& info, int orderInLayer);
  void OnSelctButton();
  void Fade(engine::Color start, engine::Color end);
  const std::shared_ptr<EnemyData>& EnemyDataShown() const { return m_enemyData; }

  engine::Ref<engine::Transform> m_unitView;
  engine::Ref<engine::GameObject> m_unknownObje;
  engine::Ref<engine::Text> m_count;
  engine::Ref<engine::Image> m_attribute;
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::PlayableDirector> m_fadeAnimation;
  engine::Ref<cSkeletonColorFadeSetter> m_sdFadeColorSetter;

  // May be left empty, in which case a press does nothing.
  std::function<void(const std::shared_ptr<EnemyData>&)> OnSelectAction;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnFigureArrived(const engine::Ref<engine::GameObject>& figure, bool unknown);

  // Replaced by each Setup, and handed to OnSelectAction on a press.
  std::shared_ptr<EnemyData> m_enemyData;
};
