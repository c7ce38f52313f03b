#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The endless-mode kill display: the current and the maximum count, each capped at the limit.
class GameKillCounter : public engine::Cloneable<GameKillCounter> {
 public:
  void SetMaxText(int value, int limitKillCount);
  void SetKillText(int killCount, int limitKillCount);

  engine::Ref<engine::Text> m_currentKillCountText;
  engine::Ref<engine::Text> m_maxKillCountText;
};
