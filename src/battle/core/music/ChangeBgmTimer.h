#pragma once

#include "battle/core/timers/InGameTimerBase.h"

// Ends a talent's music request when its ticks run out.
class ChangeBgmTimer : public InGameTimerBase {
 public:
  ChangeBgmTimer(int uid, int terminal) : InGameTimerBase(terminal), m_uid(uid) {}
  void FinishAction() override;
  int Uid() const { return m_uid; }

 private:
  int m_uid;
};
