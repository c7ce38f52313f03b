#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "foundation/screen/CanvasCoverTypes.h"

enum class SceneType : int {
  None = 0,
  Boot = 1,
  Title = 2,
  Home = 3,
  Game = 4,
  Scenario = 7,
  GameAdv = 8,
  Sugoroku = 9,
  Edit = 101,
  ViewerDesigner = 104,
  ViewerGacha = 105,
};

enum class SceneChangeType : int { None = 0, Move = 1, Put = 2, Take = 3 };

// The enumeration name of a scene type ("Title"), for logs; the number for other values.
std::string SceneTypeName(SceneType sceneType);

class SceneTypeExpand {
 public:
  static std::string GetSceneName(SceneType type);
  static CanvasCoverType GetLoadingCoverType(SceneType type);
  static engine::LoadSceneMode GetLoadSceneMode(SceneChangeType changeType);
};
