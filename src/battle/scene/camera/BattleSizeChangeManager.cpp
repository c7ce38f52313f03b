/*
 * Applies the battle size rate to the tagged objects of the active scene. SetSizeRate stores the
 * rate before walking the scene, so the sizing works from the new value; UpdateSizeRate repeats
 * the walk with the current one.
 */
#include "battle/scene/camera/BattleSizeChangeManager.h"

#include <algorithm>

#include "battle/scene/camera/CameraAdjuster.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

namespace {

// Without a main camera or an adjuster on it the rate is 1, which leaves the size unzoomed.
float CameraZoomRate() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return 1.f;
  engine::Ref<CameraAdjuster> adjuster = camera->GetComponent<CameraAdjuster>();
  return adjuster != nullptr ? adjuster->GetDefaultOrthographicRate() : 1.f;
}

}  // namespace

void BattleSizeChangeManager::SetSizeRate(float rate) {
  BattleSizeRate::Set(rate);
  UpdateSizeRate();
}

void BattleSizeChangeManager::UpdateSizeRate() {
  for (const auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root == nullptr) continue;
    root->transform()->Walk([](engine::Transform& t) {
      engine::GameObject& obj = *t.gameObject();
      if (obj.CompareTag(ChangeSizeTagName)) {
        BattleSizedObjects::UpdateLargeSize(obj);
      } else if (obj.CompareTag(ImmutableSizeTagName)) {
        // A factor of 1 leaves the zoom out; the last branch passes the camera's rate instead.
        BattleSizedObjects::UpdateImmutableSize(obj, 1.f);
      } else if (obj.CompareTag(ImmutableSizeIncludeZoomTagName)) {
        UpdateZoomedSize(obj);
      }
    });
  }
}

void BattleSizeChangeManager::UpdateZoomedSize(engine::GameObject& obj) {
  BattleSizedObjects::UpdateImmutableSize(obj, CameraZoomRate());
}
