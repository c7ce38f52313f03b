#pragma once

#include "battle/scene/ranges/BattleSizeRate.h"
#include "engine/core/GameObject.h"

// Keeps on-map objects at a readable size: objects tagged "LargeSize" scale with the battle size
// rate; "ImmutableSize" ones undo the rate of their large ancestors (and, with the zoom variant,
// follow the camera zoom) so that they keep their size on screen.
class BattleSizeChangeManager {
 public:
  static constexpr const char* DefaultTagName = "Untagged";
  static constexpr const char* ChangeSizeTagName = "LargeSize";
  static constexpr const char* ImmutableSizeTagName = "ImmutableSize";
  static constexpr const char* ImmutableSizeIncludeZoomTagName = "ImmutableSizeIncludeZoom";
  static constexpr float MinSizeRate = BattleSizeRate::MinRate;

  // The battle's rate (the rules read BattleSizeRate itself).
  static float mSizeRate() { return BattleSizeRate::Get(); }
  static float GetSizeRate() { return mSizeRate(); }
  static void SetSizeRate(float rate);
  static void UpdateSizeRate();
  static void RegisterSize(engine::Ref<engine::GameObject> obj);
  static void RegisterImmutableSize(engine::Ref<engine::GameObject> obj);
  static void SetImmutableSizeTag(engine::Ref<engine::GameObject> obj);
  static void ResetTag(engine::Ref<engine::GameObject> obj);

  static bool IsRegistered(const engine::Ref<engine::GameObject>& obj);
  static bool IsImmutable(const engine::Ref<engine::GameObject>& obj);

 private:
  static void UpdateLargeSize(engine::GameObject& obj);
  static void UpdateImmutableSize(engine::GameObject& obj, bool includeZoom);
};
