#pragma once

#include "engine/core/Component.h"

// One setting row of an options page; the page asks it at close whether it wrote a new value.
class OptionPageElementBase : public engine::Behaviour {
 public:
  // True when the element wrote a changed value.
  virtual bool ApplyChange() = 0;
};
