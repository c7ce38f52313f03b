#pragma once

#include <functional>
#include <string>

// Where a treasure's reward toast shows: the battle scene installs the shower for the thread as it
// starts and shows the toast after the given ticks of its own.
class TreasureToasts {
 public:
  // False when no battle scene takes the toast.
  using Shower = std::function<bool(int delayTicks, const std::string& message)>;

  static void Set(Shower shower);
  // False when none is installed or the shower refuses.
  static bool Show(int delayTicks, const std::string& message);
};
