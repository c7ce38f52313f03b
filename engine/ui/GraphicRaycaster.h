#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;

// Lets the event system hit the graphics of its canvas. Switched off, its canvas takes no pointers.
class GraphicRaycaster : public Cloneable<GraphicRaycaster> {
 public:
  // Appends the graphics under the point that this raycaster answers for (unsorted; the event
  // system orders all results front to back).
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) const;
  Canvas* canvas() const;
  Camera* eventCamera() const;

  // Whether this graphic takes a raycast at the screen point (rectangle, masks, filters, groups).
  static bool GraphicHit(const Graphic& g, Vector2 screenPoint, const Camera* cam);
};

}  // namespace engine
