#pragma once

#include <memory>

#include "battle/hud/timeline/cTimelinePlayerGauge.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SkeletonDrawObject;
class cTimelineSkeletonFadeProxyRegister;

// One deck unit on the result summary: its small figure over a level-exp gauge that the
// summary's timeline fills from the level before to the level after.
class ResultSDParamView : public engine::Cloneable<ResultSDParamView, ResultSDParamViewBase> {
 public:
  static constexpr float MaxUnitDrawSize = 40.f;
  static constexpr float DefaultUnitDrawSize = 30.f;
  static constexpr int UnitOrderInLayer = 730;
  static constexpr float LevelUpEffectSeconds = 1.5f;

  void Setup(std::shared_ptr<const UnitBasisData> before, std::shared_ptr<const UnitBasisData> after,
             engine::Ref<engine::GameObject> effect);
  void SetParam(const std::shared_ptr<PlayerData>& data) override;
  void OnLevelupEvent() override;
  void OnFirstLevelupEvent() override;
  // Fades the unit out.
  void OnClose();
  // Destroys obj after time seconds of game time.
  static engine::Routine TimeEndDestroy(engine::Ref<engine::GameObject> obj, float time);
  // Keeps the loaded figure and fades it in.
  void OnFigureLoaded(engine::Ref<engine::GameObject> figure);

  const engine::Ref<engine::Slider>& Slider() const { return m_slider; }
  const engine::Ref<engine::Text>& Level() const { return m_level; }
  const engine::Ref<engine::Text>& Next() const { return m_exp; }
  const std::shared_ptr<const UnitBasisData>& StartPlayerValue() const { return m_before; }
  const std::shared_ptr<const UnitBasisData>& EndPlayerValue() const { return m_after; }

  engine::Ref<engine::GameObject> m_unitContent;
  engine::Ref<engine::PlayableDirector> m_animation;
  engine::Ref<cTimelineSkeletonFadeProxyRegister> m_fadeRegister;
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::Text> m_level;
  engine::Ref<engine::Text> m_exp;
  engine::Ref<SkeletonDrawObject> m_spineObj;
  engine::Ref<engine::GameObject> m_levelUpEffectPrefab;

 private:
  void Fade(bool in);
  void PlayVictory();
};
