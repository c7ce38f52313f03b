#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"

class PlayerData;

// The background and particles of the unit acquisition show: a component of the show's effect
// template, which the gacha screens provide.
class UnitAcquisitionShow : public engine::Behaviour {
 public:
  // Readies the show for the unit, drawn at the sorting order.
  virtual engine::Routine Setup(std::shared_ptr<PlayerData> data, int orderInLayer) = 0;
  virtual void PlayBg() = 0;
  virtual void PlayParticle() = 0;
  virtual void PlayBgParticle() = 0;
};
