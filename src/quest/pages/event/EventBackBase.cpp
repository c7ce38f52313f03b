/*
 * Starts an event back screen's optional set-up routine and keeps any failure, so a caller can ask
 * for the error whether it came from outside or from the runner.
 */
#include "quest/pages/event/EventBackBase.h"

#include <stdexcept>

#include "quest/pages/QuestPageSetupRunner.h"
#include "quest/pages/event/cQuestStatePageEvent.h"

void EventBackBase::Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage) {
  m_eventId = eventId;
  m_chapterId = chapterId;
  m_ownerPage = std::move(ownerPage);
  std::optional<engine::Routine> routine = SetupAsync();
  if (!routine) return;
  m_setupAsyncRunner = RunQuestPageSetup(std::move(*routine), *this);
}

void EventBackBase::OnSetupFail(std::exception_ptr error) {
  // The runner takes no error from outside: it is kept here and the runner stopped.
  m_setupError = error != nullptr ? error : std::make_exception_ptr(std::runtime_error("event back screen set-up failed"));
  // The runner is null until Setup assigns it, and stays null for a kind without a routine.
  if (m_setupAsyncRunner != nullptr) m_setupAsyncRunner->Dispose();
}

// An error given to OnSetupFail takes precedence over the runner's own.
std::exception_ptr EventBackBase::SetupError() const {
  if (m_setupError != nullptr) return m_setupError;
  return m_setupAsyncRunner != nullptr ? m_setupAsyncRunner->Error() : nullptr;
}
