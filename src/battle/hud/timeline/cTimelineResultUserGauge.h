#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/timeline/Playable.h"

// What the player result gauge drives: the result screen's player view derives from it.
class ResultUserParamViewBase : public engine::Behaviour {
 public:
  // The player's experience before and after the battle (m_add holds the total after it).
  int64_t m_before = 0;
  int64_t m_add = 0;
  // Shows level and experience for a total; answers the level.
  virtual int SetParam(int64_t exp) = 0;
  virtual void OnFirstLevelupEvent() {}
  virtual void OnLevelupEvent() {}
};

class cTimelineResultUserGaugeClip {
 public:
  static constexpr const char* TrackTypeName = "cTimelineResultUserGaugeTrack";
};

// Counts the player's experience gauge up over the clip, firing the level-up events on the way.
class cTimelineResultUserGauge : public engine::PlayableBehaviour {
 public:
  engine::Ref<ResultUserParamViewBase> View;

  void OnGraphStart(const engine::Playable& playable) override;
  void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
  void OnGraphStop(const engine::Playable& playable) override;
  // The shown total at progress p; in double precision so that large totals stay exact.
  void CalcParam(float p);

  bool m_isFirstLevelup = false;
  int64_t m_exp = 0;
  int m_level = 0;
};

void RegisterTimelineResultUserGauge();
