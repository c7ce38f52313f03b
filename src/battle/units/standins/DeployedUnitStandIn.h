#pragma once

// What a player unit tells of the deploy point it stands on, which the enemies' attack filter
// reads; the player unit (Player) answers it from its own deploy point.

#include "masterdata/battle/eSummonPointType.h"

class DeployedUnitStandIn {
 public:
  virtual ~DeployedUnitStandIn() = default;
  // False when the unit stands on no deploy point.
  virtual bool HasSummonPoint() const = 0;
  // The unit's summon type, numbered as the deploy point types.
  virtual int SummonTypeNumber() const = 0;
  // The type of the point it stands on.
  virtual eSummonPointType SummonPointType() const = 0;
};
