#pragma once

#include <string>

#include "foundation/core/SceneType.h"
#include "foundation/screen/UICanvasType.h"

namespace pav::resource::preload {
enum class PreloadType : int { Title = 0, Home = 1, Game = 2, DontNeed = 3 };
}

// The enumeration name of a scene type ("Title"), for logs; the number for other values.
std::string SceneTypeName(SceneType sceneType);
