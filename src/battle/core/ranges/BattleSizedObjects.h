#pragma once

#include <functional>

#include "engine/core/GameObject.h"

// Objects on the map that follow the battle size rate, by tag: "LargeSize" ones are scaled by the
// rate and their box collider shrunk by it, so that what they touch stays the same at every rate;
// "ImmutableSize" ones undo the rate of their large ancestors. The scale and the collider are the
// rules' (hits and ranges read them); how a child that follows the camera zoom is scaled is the
// presentation's, told through the one listener the battle scene installs.
class BattleSizedObjects {
 public:
  static constexpr const char* DefaultTagName = "Untagged";
  static constexpr const char* ChangeSizeTagName = "LargeSize";
  static constexpr const char* ImmutableSizeTagName = "ImmutableSize";
  static constexpr const char* ImmutableSizeIncludeZoomTagName = "ImmutableSizeIncludeZoom";

  static void RegisterSize(engine::Ref<engine::GameObject> obj);
  static void RegisterImmutableSize(engine::Ref<engine::GameObject> obj);
  static void SetImmutableSizeTag(engine::Ref<engine::GameObject> obj);
  static void ResetTag(engine::Ref<engine::GameObject> obj);
  static bool IsRegistered(const engine::Ref<engine::GameObject>& obj);
  static bool IsImmutable(const engine::Ref<engine::GameObject>& obj);

  // The scale and collider of one large object at the current rate, and of its immutable children.
  static void UpdateLargeSize(engine::GameObject& obj);
  // The scale undoing the rate of the large ancestors, times `zoom`.
  static void UpdateImmutableSize(engine::GameObject& obj, float zoom);

  // Hears each zoom-following child of a large object being sized (none: it is sized without the
  // zoom). The battle scene sets it at its start and takes it away at its close.
  // The calling thread's listener.
  static void OnZoomedChild(std::function<void(engine::GameObject&)> listener);
};
