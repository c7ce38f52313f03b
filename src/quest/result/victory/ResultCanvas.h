#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/screen/UICanvasType.h"

// Where the free result pages live: a canvas under the current scene's main UI canvas.
class ResultCanvas {
 public:
  static constexpr const char* DelegateCanvasName = "DelegateCanvas";
  static constexpr int DelegateCanvasOrder = 1300;

  // The current scene's UI canvas of that type; none outside a scene.
  static engine::Ref<engine::Transform> SceneCanvas(UICanvasType type);
  // Makes sure the named canvas exists and moves the page object under it.
  static void Place(engine::GameObject& page, const char* canvasName = DelegateCanvasName);
};
