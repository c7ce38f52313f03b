#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/timeline/Playable.h"

class PlayerData;
class UnitBasisData;

// What the unit result gauge drives: the result screen's unit view derives from it.
class ResultSDParamViewBase : public engine::Behaviour {
 public:
  // The unit before and after the battle.
  std::shared_ptr<const UnitBasisData> m_before;
  std::shared_ptr<const UnitBasisData> m_after;
  // Shows level, gauge and experience to the next level.
  virtual void SetParam(const std::shared_ptr<PlayerData>& data) = 0;
  virtual void OnFirstLevelupEvent() {}
  virtual void OnLevelupEvent() {}
};

class cTimelinePlayerGaugeClip {
 public:
  static constexpr const char* TrackTypeName = "cTimelinePlayerGaugeTrack";
};

// Counts one unit's experience gauge up over the clip, firing the level-up events on the way.
class cTimelinePlayerGauge : public engine::PlayableBehaviour {
 public:
  engine::Ref<ResultSDParamViewBase> View;

  void OnGraphStart(const engine::Playable& playable) override;
  void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
  void CalcParam(float p);

  bool m_isFirstLevelup = false;
  std::shared_ptr<PlayerData> m_middleData;
};

void RegisterTimelinePlayerGauge();
