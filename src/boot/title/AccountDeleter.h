#pragma once

#include <functional>

#include "engine/tasks/Routine.h"

// Runs the local account deletion from the title page. The deletion popups are not in this client
// yet: the routine says so and deletes nothing.
class AccountDeleter {
 public:
  static constexpr const char* NotAvailableText = "account deletion is not available";

  // onDelete runs after a deletion; none happens here.
  engine::Routine OpenAccountDeletionPopup(std::function<void()> onDelete);
  int Requests() const { return m_requests; }

 private:
  int m_requests = 0;
};
