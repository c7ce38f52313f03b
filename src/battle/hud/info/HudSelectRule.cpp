/*
 * Reads input and camera afresh on each call and stores nothing; no touch passes too, and a second
 * finger refuses before any camera lookup.
 */
#include "battle/hud/info/HudSelectRule.h"

#include "battle/scene/camera/ScrollCamera.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"

bool HudSelectRule::CanSelect() { return engine::Input::touchCount() <= 1 && !IsMapScrolling(); }

bool HudSelectRule::IsMapScrolling() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  const engine::Ref<ScrollCamera> scroll = camera->GetComponent<ScrollCamera>();
  return scroll != nullptr && scroll->IsScrolling();
}
