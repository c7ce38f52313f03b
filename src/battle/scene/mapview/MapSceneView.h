#pragma once

#include "battle/stage/map/manager/MapView.h"
#include "engine/ui/Camera.h"

// The scene's view of a map: the camera's scroller follows the map's layout and zoom, the battle
// input makes the background tappable, and the warnings are the scene's omen marks.
namespace MapSceneView {

// camera none: the engine's main camera at the time the map builds.
MapView For(engine::Camera* camera);

}  // namespace MapSceneView
