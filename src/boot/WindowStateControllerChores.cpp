/*
 * Decides whether the date-change work is due, judged from the login bonus timestamp; no timestamp
 * means yes.
 */
#include "boot/WindowStateController.h"
#include "foundation/clock/ClientTime.h"

bool WindowStateController::ShouldExecuteDateChangeProcess() {
  const std::optional<engine::DateTime> last = ClientTime::TryGetTimestamp(LoginBonusTimestampKey);
  return !last || ClientTime::IsAheadDateInGame(*last);
}
