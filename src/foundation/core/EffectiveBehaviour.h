#pragma once

#include "engine/core/Component.h"

// A piece of UI with an available and an unavailable look, switched by one call.
class EffectiveBehaviour : public engine::Behaviour {
 public:
  virtual void SetEffective(bool isActive) = 0;
};
