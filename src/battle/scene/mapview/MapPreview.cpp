/*
 * Sets up the scene's side of a map preview and returns the routine that builds the map. The draw
 * maker, the tap maker and the view are put in place before the routine is created, since the
 * objects it makes depend on them.
 */
#include "battle/scene/mapview/MapPreview.h"

#include <utility>

#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/input/TouchColliderTap.h"
#include "battle/scene/mapview/MapSceneView.h"

namespace MapPreview {

engine::Routine Build(MapManager& map, SummonPointManager* points, std::function<void(engine::Ref<engine::GameObject>)> made,
                      MapManager::SummonPointCallback pointMade, std::shared_ptr<MapTemplateCache> cache,
                      engine::Camera* camera) {
  DrawObjectArtFactory::Install();
  TouchColliderTap::Install();
  map.SetView(MapSceneView::For(camera));
  return map.CreateObjectData(points, std::move(made), std::move(pointMade), true, std::move(cache));
}

}  // namespace MapPreview
