/*
 * Forwards the battle's view requests to the scroller on the main camera, and answers nullopt or
 * false when there is no such camera or scroller.
 */
#include "battle/scene/camera/MainScrollCameraView.h"

#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/camera/cScalableComponent.h"
#include "engine/ui/Camera.h"

namespace {

engine::Ref<ScrollCamera> MainViewScroller() {
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->GetComponent<ScrollCamera>() : engine::Ref<ScrollCamera>();
}

}  // namespace

std::optional<engine::Vector3> MainScrollCameraView::Position() const {
  const engine::Ref<ScrollCamera> scroll = MainViewScroller();
  if (scroll == nullptr) return std::nullopt;
  return scroll->CameraPosition();
}

// True means that a scroller took the request, not that the camera moved: at an edge the position
// can stay as it was.
bool MainScrollCameraView::Scroll(engine::Vector3 by) {
  const engine::Ref<ScrollCamera> scroll = MainViewScroller();
  if (scroll == nullptr) return false;
  scroll->Scroll(by);
  return true;
}

bool MainScrollCameraView::ZoomPlus(float delta) {
  const engine::Ref<ScrollCamera> scroll = MainViewScroller();
  if (scroll == nullptr) return false;
  scroll->ZoomPlus(delta);
  return true;
}

bool MainScrollCameraView::EnablePinchZoom(bool enabled) {
  const engine::Ref<ScrollCamera> scroll = MainViewScroller();
  cScalableComponent* pinch = scroll != nullptr ? scroll->ScaleComponent() : nullptr;
  if (pinch == nullptr) return false;
  // This also switches the scroll limits, because the scroller uses the map range only while the
  // detector is enabled.
  pinch->SetEnabled(enabled);
  return true;
}
