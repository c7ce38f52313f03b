#pragma once

#include "unit/detail/UnitDetailGrowthScreens.h"

// Stands in for the dress-up menu of the unit detail window until its own work builds it: logs
// what it would open and creates nothing. Everything else is the real growth screens.
class UnitGrowthScreensStandIn : public UnitDetailGrowthScreens {
 public:
  void OpenDressUp(int cardId, const std::string& rarityName, int classId, int attributeId,
                   std::function<void()> skinChanged) override;
};
