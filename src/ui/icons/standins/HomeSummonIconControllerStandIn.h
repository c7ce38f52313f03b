#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The selectable icon list controller reduced to the cell its subclasses clone for their rows.
// Stands in until the selectable icon list controller is built.
class HomeSummonIconController : public engine::Behaviour {
 public:
  // None when the cell template is not in the loader's stock.
  virtual engine::Ref<engine::GameObject> InstantiateIcon() = 0;
};
