#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/core/PlatformCondition.h"

// Keeps its object active only in builds that meet at least one condition.
class PlatformConditionalActivator : public engine::Behaviour {
 public:
  // None stands for a template that gave no list at all; both none and empty hide the object.
  std::optional<std::vector<PlatformCondition>> conditions = std::vector<PlatformCondition>{};

 protected:
  void Awake() override;
};
