#pragma once

#include <functional>
#include <memory>

#include "battle/stage/map/manager/MapManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Camera.h"

class SummonPointManager;

// A loaded map built for a screen's preview (the quest screens), each object in its simple form:
// its boxes and cores drawn by the scene's draw objects, its points tappable, `camera` (none: the
// main camera) following its layout. `made` gets the map's root, `pointMade` each core.
namespace MapPreview {

engine::Routine Build(MapManager& map, SummonPointManager* points, std::function<void(engine::Ref<engine::GameObject>)> made,
                      MapManager::SummonPointCallback pointMade, std::shared_ptr<MapTemplateCache> cache,
                      engine::Camera* camera);

}  // namespace MapPreview
