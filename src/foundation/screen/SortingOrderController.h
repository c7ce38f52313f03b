#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Renderer.h"
#include "engine/core/SortingGroup.h"
#include "engine/ui/Canvas.h"

// Applies one base order plus a per-target offset to canvases, renderers and sorting groups (unit
// figures, effects, pop-up views).
class SortingOrderController : public engine::Cloneable<SortingOrderController> {
 public:
  // One target and its offset; the three kinds differ only in the target's type.
  template <class T>
  struct OrderSetting {
    engine::Ref<T> Target;
    int Offset = 0;
    // A setting without a target is passed over.
    void SetOrder(int value) const {
      if (Target != nullptr) Target->SetSortingOrder(value + Offset);
    }
  };
  using CanvasSetting = OrderSetting<engine::Canvas>;
  using RendererSetting = OrderSetting<engine::Renderer>;
  using SortingGroupSetting = OrderSetting<engine::SortingGroup>;

  void SetCanvasSettings(std::vector<CanvasSetting> s) { m_canvasSettings = std::move(s); }
  void SetRendererSettings(std::vector<RendererSetting> s) { m_rendererSettings = std::move(s); }
  void SetSortingGroupSettings(std::vector<SortingGroupSetting> s) { m_sortingGroupSettings = std::move(s); }

  // Canvases, then renderers, then sorting groups, each in list order.
  void SetValue(int value);
  engine::Ref<engine::Canvas> FirstCanvas() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<CanvasSetting> m_canvasSettings;
  std::vector<RendererSetting> m_rendererSettings;
  std::vector<SortingGroupSetting> m_sortingGroupSettings;
};
