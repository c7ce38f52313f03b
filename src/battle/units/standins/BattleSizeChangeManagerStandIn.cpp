/*
 * Keeps one shared size rate and two lists of registered objects, one sized and one immutable.
 * Registering in one list removes the object from the other, so it is in at most one at a time.
 */
#include "battle/units/standins/BattleSizeChangeManagerStandIn.h"

#include <algorithm>

namespace {

struct SizeState {
  float rate = 1.f;
  std::vector<engine::Ref<engine::GameObject>> sized;
  std::vector<engine::Ref<engine::GameObject>> immutable;
};

SizeState& State() {
  // Created on first use; a static reset overwrites the contents in place, so the pointer stays
  // valid.
  static SizeState* state = [] {
    auto* s = new SizeState();
    engine::RegisterStaticReset([s] { *s = SizeState(); });
    return s;
  }();
  return *state;
}

bool Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::Ref<engine::GameObject>& obj) {
  return std::find(list.begin(), list.end(), obj) != list.end();
}

}  // namespace

// Returns a reference, so callers can assign the shared rate through it.
float& BattleSizeChangeManager::mSizeRate() { return State().rate; }

void BattleSizeChangeManager::RegisterSize(engine::Ref<engine::GameObject> obj) {
  // Null and repeated registrations are ignored, which keeps the lists free of duplicates.
  if (obj == nullptr || Contains(State().sized, obj)) return;
  std::erase(State().immutable, obj);
  State().sized.push_back(obj);
}

void BattleSizeChangeManager::RegisterImmutableSize(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr || Contains(State().immutable, obj)) return;
  std::erase(State().sized, obj);
  State().immutable.push_back(obj);
}

void BattleSizeChangeManager::UnregisterSize(engine::Ref<engine::GameObject> obj) {
  std::erase(State().sized, obj);
  std::erase(State().immutable, obj);
}

bool BattleSizeChangeManager::IsRegistered(const engine::Ref<engine::GameObject>& obj) {
  return Contains(State().sized, obj);
}

bool BattleSizeChangeManager::IsImmutable(const engine::Ref<engine::GameObject>& obj) {
  return Contains(State().immutable, obj);
}
