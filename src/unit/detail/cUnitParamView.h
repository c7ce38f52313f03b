#pragma once

#include <memory>

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/standing/cSkeletonColorFadeSetter.h"

class PlayerData;

// One unit's profile panel: its small figure, rarity, attribute and deploy-type icons, names,
// class, level block, battle numbers, class icon and picture-book text. Every label is optional.
class cUnitParamView : public engine::Cloneable<cUnitParamView> {
 public:
  engine::Ref<engine::GameObject> m_unitView;
  engine::Ref<engine::Image> m_rarity;
  engine::Ref<engine::Image> m_summonType;
  engine::Ref<engine::Image> m_attrIcon;
  engine::Ref<engine::Text> m_unitName;
  engine::Ref<engine::Text> m_unitDesc;
  engine::Ref<engine::Text> m_className;
  engine::Ref<engine::Text> m_classDesc;
  engine::Ref<engine::Text> m_tribeName;
  engine::Ref<engine::Text> m_atkType;
  engine::Ref<engine::GameObject> m_expBar;
  engine::Ref<engine::Text> m_nextLevel;
  engine::Ref<engine::GameObject> m_maxLevelBeforeText;
  engine::Ref<engine::Text> m_nextLevelTitle;
  engine::Ref<engine::Text> m_level;
  engine::Ref<engine::Text> m_evolRank;
  engine::Ref<engine::Text> m_blockNum;
  engine::Ref<engine::Text> m_range;
  engine::Ref<engine::Text> m_regist;
  engine::Ref<engine::Text> m_hp;
  engine::Ref<engine::Text> m_atk;
  engine::Ref<engine::Text> m_def;
  engine::Ref<engine::Text> m_agility;
  engine::Ref<engine::Text> m_rigidity;
  engine::Ref<engine::Text> m_targetNum;
  engine::Ref<engine::Text> m_cost;
  engine::Ref<engine::Text> m_activeTime;
  engine::Ref<engine::Canvas> uiCanvas;
  bool IsSeparateNameAndRase = false;
  engine::Ref<engine::GameObject> m_ClassIconRoot;

  // -1 hides the panel; another id shows that owned unit.
  void Setup(int unitIndex, int orderInLayer);
  // Any unit's battle data; the SD-model load, or none without a model holder or data.
  std::optional<engine::RoutineHandle> Setup(std::shared_ptr<PlayerData> selectUnitData, int orderInLayer);

  // Replays the small figure's fade from start to end.
  void FadeUnitView(engine::Color startColor, engine::Color endColor);
  const engine::Ref<engine::PlayableDirector>& FadeAnimation() const { return m_sdFadeAnimation; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Taken from the figure holder at set-up.
  engine::Ref<engine::PlayableDirector> m_sdFadeAnimation;
  engine::Ref<cSkeletonColorFadeSetter> m_sdFadeColorSetter;

  engine::RoutineHandle LoadAtTheEndOfDrawPlayer(int unitIndex, engine::Ref<engine::Transform> unitObjectParent,
                                                 int orderInLayer);
};
