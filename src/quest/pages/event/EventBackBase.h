#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"

class cQuestStatePageEvent;

// The event's own back screen behind its quest page: found in the event's back template, handed
// the page, and given the first say on the back button. A kind with something to load returns a
// routine from SetupAsync; the page waits for it before it opens.
class EventBackBase : public engine::Cloneable<EventBackBase, engine::Behaviour> {
 public:
  virtual void Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage);
  virtual bool ActBackButton() { return false; }
  virtual std::optional<engine::Routine> SetupAsync() { return std::nullopt; }
  // Ends the set-up routine with the error, so that the page is not opened.
  void OnSetupFail(std::exception_ptr error);
  // The failure of the set-up routine, or null.
  std::exception_ptr SetupError() const;

  const std::shared_ptr<CoroutineRunner>& SetupAsyncRunner() const { return m_setupAsyncRunner; }
  int EventId() const { return m_eventId; }
  int ChapterId() const { return m_chapterId; }
  const engine::Ref<cQuestStatePageEvent>& OwnerPage() const { return m_ownerPage; }

 protected:
  engine::Ref<cQuestStatePageEvent> m_ownerPage;
  int m_eventId = 0;
  int m_chapterId = 0;
  std::shared_ptr<CoroutineRunner> m_setupAsyncRunner;
  std::exception_ptr m_setupError;
};
