#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its children to its rectangle; raycasts outside the rectangle miss them. Mask may hide its
// own graphic; RectMask2D clips without needing one.
class Mask : public Cloneable<Mask> {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

 private:
  bool showMaskGraphic_ = true;
};

class RectMask2D : public Cloneable<RectMask2D> {};

}  // namespace engine
