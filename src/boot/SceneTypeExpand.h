#pragma once

#include <string>

#include "boot/SceneServices.h"
#include "boot/SceneType.h"
#include "engine/core/Scene.h"

// Engine scene names, loading covers and load modes per scene type.
class SceneTypeExpand {
 public:
  // Empty for a type without an engine scene.
  static std::string GetSceneName(SceneType sceneType);
  static CoverType GetLoadingCoverType(SceneType sceneType);
  static engine::LoadSceneMode GetLoadSceneMode(SceneChangeType changeType);
  // The enumeration name ("Title"); the number for a value outside the enumeration.
  static std::string ToString(SceneType sceneType);
};

// Default sort orders and names of the canvas kinds.
class UICanvasTypeExpand {
 public:
  static int GetOrderInLayer(UICanvasType type);
  static std::string ToString(UICanvasType type);
};
