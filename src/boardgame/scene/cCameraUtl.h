#pragma once

#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "engine/ui/Camera.h"

// The map camera's parts on a camera's object.
class cCameraUtl {
 public:
  // The scrolling part, added when the camera has none; none without a camera.
  static engine::Ref<ScrollCamera> GetMainScrollCamera(const engine::Ref<engine::Camera>& camera);
  // None when the camera has no adjuster.
  static engine::Ref<CameraAdjuster> GetCameraAdjuster(const engine::Ref<engine::Camera>& camera);
};
