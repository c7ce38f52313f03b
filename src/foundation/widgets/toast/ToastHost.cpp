/*
 * Keeps one finder function in a resettable static and calls it on each request, so no host is
 * cached and having no finder gives null.
 */
#include "foundation/widgets/toast/ToastHost.h"

#include "engine/core/StaticReset.h"

namespace {
struct ToastHostSlot {
  ToastHost::Finder finder = nullptr;
};
ToastHost::Finder& RegisteredToastHostFinder() { return engine::ResettableStatic<ToastHostSlot>().finder; }
}  // namespace

engine::Ref<engine::Behaviour> ToastHost::Current() {
  const Finder finder = RegisteredToastHostFinder();
  return finder != nullptr ? finder() : nullptr;
}

void ToastHost::Register(Finder finder) { RegisteredToastHostFinder() = finder; }
