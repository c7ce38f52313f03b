#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Where toasts go: the object they are placed under and whose routines show them, the window
// pages. The window page manager hands over how to find it when it wakes; until then, and once
// the finder finds none, toasts have no parent and run on the hidden host.
class ToastHost {
 public:
  using Finder = engine::Ref<engine::Behaviour> (*)();

  static engine::Ref<engine::Behaviour> Current();
  static void Register(Finder finder);
};
