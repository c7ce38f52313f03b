#pragma once

#include <cstdint>

#include "battle/hud/timeline/cTimelineResultUserGauge.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

// The player's level and exp on the result summary, counted up by the summary's timeline.
class ResultUserParamView : public engine::Cloneable<ResultUserParamView, ResultUserParamViewBase> {
 public:
  void Setup(int64_t before, int64_t add);
  int SetParam(int64_t exp) override;
  // Rebuilds the exp row, then the rank-and-gold row.
  virtual void RefreshLayout();

  const engine::Ref<engine::Text>& Level() const { return m_level; }
  const engine::Ref<engine::Text>& Exp() const { return m_exp; }
  const engine::Ref<engine::Text>& Next() const { return m_next; }
  int64_t BeforeValue() const { return m_before; }
  int64_t AddValue() const { return m_add; }

  engine::Ref<engine::Text> m_level;
  engine::Ref<engine::Text> m_exp;
  engine::Ref<engine::Text> m_next;
  engine::Ref<engine::RectTransform> m_rankAndGoldRoot;
  engine::Ref<engine::RectTransform> m_expRoot;
  int m_beforeExpLog = 0;

  // Digits of a shown exp value (1 for 0).
  static int DigitCount(int64_t value);
};

// The training rank of a training-event play.
class ResultTrainingParamView : public engine::Cloneable<ResultTrainingParamView, engine::Behaviour> {
 public:
  void Setup(int trainingRank);
  engine::Ref<engine::Text> m_TrainingRank;
};
