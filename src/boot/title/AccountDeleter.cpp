#include "boot/title/AccountDeleter.h"

#include <string>

#include "engine/core/Debug.h"

engine::Routine AccountDeleter::OpenAccountDeletionPopup(std::function<void()>) {
  ++m_requests;
  engine::Debug::LogWarning(std::string("title: ") + NotAvailableText + " in this client");
  co_return;
}
