/*
 * Passes button presses on to the zoom callbacks given in Setup, dropping them while none is set,
 * and holds the hit areas at a fixed depth.
 */
#include "battle/hud/target/MapZoomButtonsView.h"

#include <utility>

void MapZoomButtonsView::Setup(ZoomAction onMulAction, ZoomAction onPlusAction) {
  m_onMulAction = std::move(onMulAction);
  m_onPlusAction = std::move(onPlusAction);
}

void MapZoomButtonsView::OnZoomMul(float value) {
  if (m_onMulAction) m_onMulAction(value);
}

void MapZoomButtonsView::OnZoomPlus(float value) {
  if (m_onPlusAction) m_onPlusAction(value);
}

void MapZoomButtonsView::LateUpdate() {
  for (const auto& receiver : {m_inRaycastReceiver, m_outRaycastReceiver}) {
    if (!receiver) continue;
    // Only z is replaced, so the layout keeps control of x and y.
    engine::Vector3 p = receiver->transform()->position();
    p.z = static_cast<float>(m_buttonDepth);
    receiver->transform()->SetPosition(p);
  }
}
