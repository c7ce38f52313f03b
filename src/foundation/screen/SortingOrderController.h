#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Renderer.h"
#include "engine/ui/Canvas.h"

// Applies one base order plus a per-target offset to canvases and renderers (unit figures,
// effects, pop-up views).
class SortingOrderController : public engine::Cloneable<SortingOrderController> {
 public:
  struct CanvasSetting {
    engine::Ref<engine::Canvas> Target;
    int Offset = 0;
  };
  struct RendererSetting {
    engine::Ref<engine::Renderer> Target;
    int Offset = 0;
  };

  void SetCanvasSettings(std::vector<CanvasSetting> s) { m_canvasSettings = std::move(s); }
  void SetRendererSettings(std::vector<RendererSetting> s) { m_rendererSettings = std::move(s); }

  // Every setting with a target gets value + its offset; settings without one are passed over.
  void SetValue(int value);
  engine::Ref<engine::Canvas> FirstCanvas() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<CanvasSetting> m_canvasSettings;
  std::vector<RendererSetting> m_rendererSettings;
};
