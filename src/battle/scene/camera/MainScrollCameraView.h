#pragma once

#include "battle/core/system/BattleView.h"

// The battle's view: the scroller of the main camera, looked up at each request (the map's layout
// adds it to the camera as it loads).
class MainScrollCameraView : public BattleView {
 public:
  std::optional<engine::Vector3> Position() const override;
  bool Scroll(engine::Vector3 by) override;
  bool ZoomPlus(float delta) override;
  bool EnablePinchZoom(bool enabled) override;
};
