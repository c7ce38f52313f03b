#pragma once

// STAND-IN for the battle scene's size manager: the static size rate and the registrations that
// battle objects make. The draw-object issue replaces this file.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

class BattleSizeChangeManager {
 public:
  static float& mSizeRate();
  static float GetSizeRate() { return mSizeRate(); }
  static void RegisterSize(engine::Ref<engine::GameObject> obj);
  static void RegisterImmutableSize(engine::Ref<engine::GameObject> obj);
  static void UnregisterSize(engine::Ref<engine::GameObject> obj);
  static bool IsRegistered(const engine::Ref<engine::GameObject>& obj);
  static bool IsImmutable(const engine::Ref<engine::GameObject>& obj);
};
