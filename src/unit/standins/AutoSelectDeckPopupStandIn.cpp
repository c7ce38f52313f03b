/*
 * Runs onDecide before Open returns, with a filter that accepts every unit; m_told limits the log
 * line to one per instance.
 */
#include "unit/standins/AutoSelectDeckPopupStandIn.h"

#include "engine/core/Debug.h"

void AutoSelectDeckPopupStandIn::Open(Decide onDecide) {
  if (!m_told) {
    engine::Debug::Log("deck: the auto-fill popup is not built yet; every owned unit is a candidate");
    m_told = true;
  }
  if (onDecide) onDecide([](const PlayerData&) { return true; }, 0, nullptr);
}
