#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"

// A per-element hit filter: areas in insertion order decide whether the element takes a touch. A
// hit Additive area takes it, a hit Subtractive area lets it through; no hit takes it.
class CanvasRaycastFilter : public engine::Cloneable<CanvasRaycastFilter>, public engine::ICanvasRaycastFilter {
 public:
  enum class Mode : int { Additive = 0, Subtractive = 1 };

  class AreaBase {
   public:
    virtual ~AreaBase() = default;
    virtual bool HitTest(engine::Vector2 screenPoint, engine::Vector2 localPoint,
                         const engine::Camera* eventCamera) const = 0;
  };
  class RectArea : public AreaBase {
   public:
    explicit RectArea(engine::Rect rect) : m_rect(rect) {}
    // Minimum edges inside, maximum edges outside.
    bool HitTest(engine::Vector2 screenPoint, engine::Vector2 localPoint, const engine::Camera* eventCamera) const override;
    engine::Rect m_rect;
  };
  struct AreaData {
    CanvasRaycastFilter::Mode Mode = CanvasRaycastFilter::Mode::Additive;
    std::shared_ptr<const AreaBase> Area;
  };

  void AddLocalRect(engine::Rect rect, Mode mode);
  void Clear() { m_areas.clear(); }
  bool IsRaycastLocationValid(engine::Vector2 sp, const engine::Camera* eventCamera) override;
  const std::vector<AreaData>& Areas() const { return m_areas; }

 private:
  std::vector<AreaData> m_areas;
};
