/*
 * Keeps one shared requests object: Bind replaces it, and Current builds a UserDataAccessRequests
 * whenever the slot is empty, so binding null brings that default back.
 */
#include "account/mirror/UserDataServerRequests.h"

#include "account/mirror/UserDataAccessRequests.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {

std::shared_ptr<UserDataServerRequests>& Slot() {
  // The holder is never freed; a static reset only empties the pointer inside it.
  static auto* slot = [] {
    auto* s = new std::shared_ptr<UserDataServerRequests>();
    engine::RegisterStaticReset([s] { s->reset(); });
    return s;
  }();
  return *slot;
}

}  // namespace

std::shared_ptr<UserDataServerRequests> UserDataServerRequests::Current() {
  auto& slot = Slot();
  if (slot == nullptr) slot = std::make_shared<UserDataAccessRequests>();
  return slot;
}

void UserDataServerRequests::Bind(std::shared_ptr<UserDataServerRequests> requests) { Slot() = std::move(requests); }
