#pragma once

#include "engine/tasks/Routine.h"

// The title set-up's tutorial step: the ask step ends at once, so the tutorial is never skipped
// from the title.
class TutorialSkipper {
 public:
  bool WillSkip() const { return m_willSkip; }
  engine::Routine AskTutorialSkip() { co_return; }

 private:
  bool m_willSkip = false;
};
