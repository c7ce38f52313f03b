/*
 * Numbers the preload kinds and passes on the foundation scene and canvas types.
 */
#pragma once

#include <string>

#include "foundation/core/SceneType.h"
#include "foundation/screen/UICanvasType.h"

namespace pav::resource::preload {
enum class PreloadType : int { Title = 0, Home = 1, Game = 2, DontNeed = 3 };
}
