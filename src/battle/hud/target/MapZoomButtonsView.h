#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The zoom-out and zoom-in buttons of the map camera. Their hit areas sit in front of the map, so
// that a press on them never reaches the map behind.
class MapZoomButtonsView : public engine::Cloneable<MapZoomButtonsView> {
 public:
  using ZoomAction = std::function<void(float)>;

  // The battle scene hands the map camera's multiply and add zoom steps.
  void Setup(ZoomAction onMulAction, ZoomAction onPlusAction);
  // Button handlers of the screen template, with the factors set there.
  void OnZoomMul(float value);
  void OnZoomPlus(float value);

  engine::Ref<engine::GameObject> m_inRaycastReceiver;
  engine::Ref<engine::GameObject> m_outRaycastReceiver;
  int m_buttonDepth = 790;

  ZoomAction m_onMulAction;
  ZoomAction m_onPlusAction;

 protected:
  void LateUpdate() override;
};
