/*
 * Sorts clicks with one flag and one timed routine: the first Run raises the flag and starts the
 * routine, then either a second Run or the timeout calls its action and lowers the flag. Clearing
 * the flag from outside makes the routine end without an action.
 */
#include "ui/input/InputDoubleClick.h"

#include "engine/core/Time.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/ProcessRoutineHost.h"

InputDoubleClick::~InputDoubleClick() {
  *m_alive = false;
  StopPending();
}

void InputDoubleClick::StopPending() {
  if (mUpdateCoroutine != nullptr) mUpdateCoroutine->Dispose();
  mUpdateCoroutine = nullptr;
}

void InputDoubleClick::Run(const std::string& senderName) {
  if (mClickFlag) {
    StopPending();
    if (DoubleClickAction) DoubleClickAction(senderName);
    mClickFlag = false;
    return;
  }
  mClickFlag = true;
  std::shared_ptr<bool> alive = m_alive;
  mUpdateCoroutine = ProcessRoutineHost::Run(
      [](InputDoubleClick* self, std::shared_ptr<bool> alive, std::string sender) -> engine::Routine {
        float elapsed = 0.f;
        while (true) {
          // *alive must be tested first, since self may already be destroyed when the host resumes
          // this routine.
          if (!*alive || !self->mClickFlag) co_return;
          elapsed += engine::Time::unscaledDeltaTime();
          if (elapsed < self->DoubleClickTime()) {
            co_yield nullptr;
            continue;
          }
          self->mClickFlag = false;
          if (self->SingleClickAction) self->SingleClickAction(sender);
          co_return;
        }
      }(this, alive, senderName));
}
