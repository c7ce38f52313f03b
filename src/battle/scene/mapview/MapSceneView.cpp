/*
 * Builds the callbacks through which a map drives the scene: its omen marks, its tappable
 * background and its camera scroller. The layout callback picks the camera and stores it in a slot
 * that the zoom callback shares. A zoom that comes before any layout therefore does nothing.
 */
#include "battle/scene/mapview/MapSceneView.h"

#include <memory>

#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/input/BackGroundTouch.h"
#include "battle/scene/warnings/OmenDataManager.h"

namespace MapSceneView {

MapView For(engine::Camera* camera) {
  // The camera looked up when the layout is told serves the zoom after the build too.
  auto shown = std::make_shared<engine::Camera*>(nullptr);
  MapView view;
  view.makeOmenMarks = []() -> std::unique_ptr<MapOmenMarks> { return std::make_unique<OmenDataManager>(); };
  view.onBackGround = [](engine::GameObject& background) { BackGroundTouch::Make(background); };
  view.onLayout = [camera, shown](const MapViewLayout& layout) {
    *shown = camera != nullptr ? camera : engine::Camera::main();
    // With neither a given nor a main camera, the map goes on without a scroller and later zooms
    // are ignored.
    if (*shown == nullptr) return;
    engine::Ref<ScrollCamera> scroll = (*shown)->GetComponent<ScrollCamera>();
    // Added only when missing, so another layout on the same camera sets up the same scroller
    // again.
    if (scroll == nullptr) scroll = (*shown)->gameObject()->AddComponent<ScrollCamera>();
    scroll->Setup(layout.zoomEnabled, layout.size, layout.lockScrollRange, layout.startViewPoint,
                  layout.zoomExpansionLimitRate);
  };
  view.onBattleZoom = [shown](float zoom) {
    if (*shown == nullptr) return;
    if (engine::Ref<ScrollCamera> scroll = (*shown)->GetComponent<ScrollCamera>()) scroll->Zoom(zoom);
  };
  return view;
}

}  // namespace MapSceneView
