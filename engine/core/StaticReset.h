#pragma once

#include <functional>

namespace engine {

// Every static or singleton state in the program registers how to return to its start, so that a
// test world can begin from nothing. Resets run in the reverse order of registration.
void RegisterStaticReset(std::function<void()> reset);

// Runs every registered reset (newest first). Registrations stay in place.
void ResetAllStatics();

}  // namespace engine
