/*
 * Counts a timer's ticks, stopping at the terminal time, and runs the update hook after counting.
 */
#include "battle/core/timers/InGameTimerBase.h"

InGameTimerBase::InGameTimerBase(int terminal) : m_terminalTime(terminal) { BeginAction(); }

void InGameTimerBase::Action() {
  UpdateTime();
  UpdateAction();
}

void InGameTimerBase::UpdateTime() {
  if (!IsPermanent() && m_counter < m_terminalTime) ++m_counter;
}
