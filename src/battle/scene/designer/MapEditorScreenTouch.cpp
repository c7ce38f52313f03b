/*
 * While enabled, turns a release of mouse button 0 into a world point from the main camera and
 * passes it to the OnMouseUp callback, if one is set.
 */
#include "battle/scene/designer/MapEditorScreenTouch.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"

void MapEditorScreenTouch::OnClick() {
  if (!IsEnable || !engine::Input::GetMouseButtonUp(0)) return;
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    engine::Debug::LogError("MapEditorScreenTouch: no main camera to find the clicked point");
    return;
  }
  const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
  engine::Debug::Log("MapEditorScreenTouch: " + std::to_string(world.x) + ", " + std::to_string(world.y) + ", " +
                     std::to_string(world.z));
  if (OnMouseUp) OnMouseUp(world);
}

// Drops the callback together with its label; IsEnable keeps its value.
void MapEditorScreenTouch::Clear() {
  MouseUpType = "None";
  OnMouseUp = nullptr;
}
