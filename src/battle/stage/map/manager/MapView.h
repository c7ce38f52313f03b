#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/tasks/Routine.h"

// What the camera that shows a map follows: the map's size, whether it zooms, the range the view
// may scroll over, where it starts and how far it may zoom in.
struct MapViewLayout {
  bool zoomEnabled = false;
  engine::Vector2 size;
  engine::Vector4 lockScrollRange;
  engine::Vector2 startViewPoint;
  float zoomExpansionLimitRate = 1.f;
};

// The enemy appearance warnings of a map, raised by its talents; made by the view that shows it.
class MapOmenMarks {
 public:
  virtual ~MapOmenMarks() = default;
  // Loads the warning of that kind ahead of the battle.
  virtual engine::Routine Preload(int index) = 0;
  // Shows a warning of a preloaded kind at pos, its arrow toward appPos.
  virtual void CreateOmenData(int index, engine::Vector2 pos, engine::Vector2 appPos) = 0;
  // Takes every warning shown away.
  virtual void Delete() = 0;
};

// What a map tells the view that shows it (the battle scene, a screen's preview) while it builds,
// named on the map before the build. An empty call is skipped.
struct MapView {
  // At the start of each build: the map's warnings; none leaves the map without warnings.
  std::function<std::unique_ptr<MapOmenMarks>()> makeOmenMarks;
  // The background that catches touches on empty ground is made.
  std::function<void(engine::GameObject& background)> onBackGround;
  // The layout is known, before the map's objects are built.
  std::function<void(const MapViewLayout& layout)> onLayout;
  // A battle map that zooms has built its objects: the zoom its size asks for.
  std::function<void(float zoom)> onBattleZoom;
};
