/*
 * Looks up components on a camera's object; the scroll lookup attaches a missing component, so it
 * can change that object, while the adjuster lookup only reads.
 */
#include "boardgame/scene/cCameraUtl.h"

#include "engine/core/GameObject.h"

engine::Ref<ScrollCamera> cCameraUtl::GetMainScrollCamera(const engine::Ref<engine::Camera>& camera) {
  if (camera == nullptr) return nullptr;
  engine::Ref<ScrollCamera> scroll = camera->GetComponent<ScrollCamera>();
  return scroll != nullptr ? scroll : camera->gameObject()->AddComponent<ScrollCamera>();
}

engine::Ref<CameraAdjuster> cCameraUtl::GetCameraAdjuster(const engine::Ref<engine::Camera>& camera) {
  return camera != nullptr ? camera->GetComponent<CameraAdjuster>() : nullptr;
}
