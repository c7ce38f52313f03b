#pragma once

#include <functional>

namespace engine {

// Every state of the program lives once per thread, so a thread that runs a world of its own (a
// battle on a worker) starts from nothing and shares nothing with another. A thread keeps its own
// list of resets and owns its own state objects: the main thread's are never freed (statics of
// other units may still reach them at exit); when a worker ends, its resets run and then its states
// are freed, newest first.
// What stays process-wide is read-only after start (constant tables, library handles) or locked.

// Registers, on the calling thread, how a state returns to its start, so that a test world can
// begin from nothing. Resets run in the reverse order of registration.
void RegisterStaticReset(std::function<void()> reset);

// Runs every reset registered on the calling thread (newest first). Registrations stay in place.
void ResetAllStatics();

namespace detail {
// Hands `*slot` to the calling thread: freed with `free` (and the slot emptied) at a worker's end.
void OwnThreadStatic(void** slot, void (*free)(void*));

// Resettable is a template argument, so a state that is never assigned (one holding a mutex) needs
// no assignment.
template <class T, bool Resettable>
[[gnu::noinline]] T* MakeThreadStatic(T** slot) {
  auto* state = new T();
  *slot = state;
  OwnThreadStatic(reinterpret_cast<void**>(slot), [](void* p) { delete static_cast<T*>(p); });
  if constexpr (Resettable) {
    RegisterStaticReset([slot] {
      if (*slot != nullptr) **slot = T();
    });
  }
  return state;
}
}  // namespace detail

// A facility's state object on the calling thread, made there on first use. No reset touches it:
// its owner registers one where it needs it. Give each facility its own T.
template <class T>
T& ThreadStatic() {
  static thread_local T* state = nullptr;
  if (state == nullptr) [[unlikely]]
    return *detail::MakeThreadStatic<T, false>(&state);
  return *state;
}

// A ThreadStatic that every reset of its thread sets back to T().
template <class T>
T& ResettableStatic() {
  static thread_local T* state = nullptr;
  if (state == nullptr) [[unlikely]]
    return *detail::MakeThreadStatic<T, true>(&state);
  return *state;
}

}  // namespace engine
