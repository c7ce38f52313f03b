/*
 * Decides whether a touch counts for an element by testing it against a list of areas, in the
 * element's local space when it has a rectangle transform.
 */
#include "foundation/widgets/CanvasRaycastFilter.h"

#include "engine/ui/RectTransformUtility.h"

bool CanvasRaycastFilter::RectArea::HitTest(engine::Vector2, engine::Vector2 p, const engine::Camera*) const {
  // Half-open ranges keep a point on the shared edge of two adjacent rectangles from hitting both.
  return p.x >= m_rect.xMin() && p.x < m_rect.xMax() && p.y >= m_rect.yMin() && p.y < m_rect.yMax();
}

void CanvasRaycastFilter::AddLocalRect(engine::Rect rect, Mode mode) {
  m_areas.push_back({mode, std::make_shared<RectArea>(rect)});
}

bool CanvasRaycastFilter::IsRaycastLocationValid(engine::Vector2 sp, const engine::Camera* eventCamera) {
  if (!enabled() || m_areas.empty()) return true;
  engine::Vector2 local = sp;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) {
    local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, sp, eventCamera);
  }
  for (const AreaData& area : m_areas) {
    if (area.Area == nullptr || !area.Area->HitTest(sp, local, eventCamera)) continue;
    // The first hit settles it, so an earlier area wins where two overlap.
    return area.Mode == Mode::Additive;
  }
  return true;
}
