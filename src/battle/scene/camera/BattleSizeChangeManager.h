#pragma once

#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/ranges/BattleSizedObjects.h"
#include "engine/core/GameObject.h"

// Keeps on-map objects at a readable size: objects tagged "LargeSize" scale with the battle size
// rate; "ImmutableSize" ones undo the rate of their large ancestors (and, with the zoom variant,
// follow the camera zoom) so that they keep their size on screen. The sizing by the rate is the
// rules' (BattleSizedObjects); this side walks the scene when the rate changes and adds the zoom.
class BattleSizeChangeManager {
 public:
  static constexpr const char* DefaultTagName = BattleSizedObjects::DefaultTagName;
  static constexpr const char* ChangeSizeTagName = BattleSizedObjects::ChangeSizeTagName;
  static constexpr const char* ImmutableSizeTagName = BattleSizedObjects::ImmutableSizeTagName;
  static constexpr const char* ImmutableSizeIncludeZoomTagName = BattleSizedObjects::ImmutableSizeIncludeZoomTagName;
  static constexpr float MinSizeRate = BattleSizeRate::MinRate;

  // The battle's rate (the rules read BattleSizeRate itself).
  static float mSizeRate() { return BattleSizeRate::Get(); }
  static float GetSizeRate() { return mSizeRate(); }
  static void SetSizeRate(float rate);
  static void UpdateSizeRate();
  static void RegisterSize(engine::Ref<engine::GameObject> obj) { BattleSizedObjects::RegisterSize(obj); }
  static void RegisterImmutableSize(engine::Ref<engine::GameObject> obj) { BattleSizedObjects::RegisterImmutableSize(obj); }
  static void SetImmutableSizeTag(engine::Ref<engine::GameObject> obj) { BattleSizedObjects::SetImmutableSizeTag(obj); }
  static void ResetTag(engine::Ref<engine::GameObject> obj) { BattleSizedObjects::ResetTag(obj); }

  static bool IsRegistered(const engine::Ref<engine::GameObject>& obj) { return BattleSizedObjects::IsRegistered(obj); }
  static bool IsImmutable(const engine::Ref<engine::GameObject>& obj) { return BattleSizedObjects::IsImmutable(obj); }

  // A zoom-following object's scale: the camera's zoom over its large ancestors' rate.
  static void UpdateZoomedSize(engine::GameObject& obj);
};
