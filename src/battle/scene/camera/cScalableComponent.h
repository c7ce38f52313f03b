#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

// Two-finger pinch detector: turns the change of finger distance into a clamped scale and hands
// it, with the pinch centre, to its callbacks. Enabled means pinching is allowed.
class cScalableComponent : public engine::Cloneable<cScalableComponent> {
 public:
  using PinchAction = std::function<bool(float scale, engine::Vector2 screenPoint)>;

  void Setup(std::optional<float> minScale, std::optional<float> maxScale);
  void OnManualPinchAction(float scale);
  float ClampScale(float scale) const;
  void SetRaycastReceiver(engine::Ref<engine::GameObject> receiver) { m_raycastReceiver = std::move(receiver); }
  float NowScale() const { return m_nowScale; }
  bool IsPinching() const { return m_pinching; }
  float Dist() const { return m_dist; }
  // The property-sheet factor on the finger distance, 1 when the sheet has none.
  static float ReadPinchAdjustScale();

  std::function<void()> OnBeginPinchAction;
  PinchAction OnPinchAction;
  std::function<void()> OnEndPinchAction;
  bool IsPause = false;
  float PinchAdjustScale = 1.f;

  float m_scale = 0.004f;
  float m_defaulScale = 1.f;

 protected:
  void Awake() override;
  void Update() override;
  void OnEnable() override { SwitchMultiTouch(true); }
  void OnDisable() override { SwitchMultiTouch(false); }

 private:
  bool MayStartPinch(engine::Vector2 screenPosition) const;
  void SwitchMultiTouch(bool on);

  float m_dist = 0.f;
  float m_nowScale = 1.f;
  std::optional<float> m_maxScale;
  std::optional<float> m_minScale;
  bool m_pinching = false;
  std::map<int, bool> m_fingerValidDict;
  engine::Ref<engine::GameObject> m_raycastReceiver;
};
