#include "boardgame/core/cSugorokuGameEvent.h"

bool cSugorokuGameEvent::Resolve() {
  if (m_completionSource == nullptr) return true;
  if (!ValidateForResolve()) return false;
  // Dropped before completing: the flow that resumes may release this event.
  auto source = std::move(m_completionSource);
  source->TrySetResult();
  return true;
}

engine::Task<void> cSugorokuGameEvent::Task() const { return m_task; }

void cSugorokuGameEvent::Abandon() {
  if (m_completionSource == nullptr) return;
  auto source = std::move(m_completionSource);
  source->TrySetCanceled();
}
