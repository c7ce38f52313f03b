#include "battle/core/timers/InGameTimerManager.h"

void InGameTimerManager::AddTimer(std::shared_ptr<InGameTimerBase> timer) {
  if (timer != nullptr) m_timerList.push_back(std::move(timer));
}

void InGameTimerManager::Action() {
  for (std::size_t i = 0; i < m_timerList.size();) {
    // Held here: a finish action may add timers (and so move the list) or clear it.
    const std::shared_ptr<InGameTimerBase> timer = m_timerList[i];
    timer->Action();
    if (!timer->IsTerminal()) {
      ++i;
      continue;
    }
    timer->Finish();
    if (i < m_timerList.size() && m_timerList[i] == timer)
      m_timerList.erase(m_timerList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
