#pragma once

#include "engine/tasks/Routine.h"
#include "server/access/ServerAccessTypes.h"

// The title set-up's tutorial step: the ask step ends at once, so the tutorial is never skipped
// from the title. Skip itself is complete for a caller that sets the wish.
class TutorialSkipper {
 public:
  // The tutorial step that marks the tutorial as finished.
  static constexpr int TutorialEndProgress = 9999;

  bool WillSkip() const { return m_willSkip; }
  engine::Routine AskTutorialSkip() { co_return; }
  // Sends the skip request; on success the skip and the completion events follow, in that order.
  // None (logged) without an access manager or when the manager refuses the request.
  ServerAccess::Handle Skip();

 private:
  bool m_willSkip = false;
};
