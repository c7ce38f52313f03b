#pragma once

#include <functional>

namespace engine {

// Every static or singleton state in the program registers how to return to its start, so that a
// test world can begin from nothing. Resets run in the reverse order of registration.
void RegisterStaticReset(std::function<void()> reset);

// Runs every registered reset (newest first). Registrations stay in place.
void ResetAllStatics();

// A facility's state object, made on first use and set back to T() by every reset. Give each
// facility its own T. Never freed: statics of other units may still reach it at exit.
template <class T>
T& ResettableStatic() {
  static T* state = [] {
    auto* s = new T();
    RegisterStaticReset([s] { *s = T(); });
    return s;
  }();
  return *state;
}

}  // namespace engine
