/*
 * Writes the two numbers of the kill display, each cut to the limit, so 120 with a limit of 99
 * shows 99, and skips a missing label.
 */
#include "battle/scene/presentation/GameKillCounter.h"

#include <algorithm>

#include "engine/text/Format.h"

void GameKillCounter::SetMaxText(int value, int limitKillCount) {
  if (m_maxKillCountText != nullptr)
    m_maxKillCountText->SetText(engine::text::Format("{0}", std::min(value, limitKillCount)));
}

void GameKillCounter::SetKillText(int killCount, int limitKillCount) {
  if (m_currentKillCountText != nullptr)
    m_currentKillCountText->SetText(engine::text::Format("{0}", std::min(killCount, limitKillCount)));
}
