#pragma once

#include "home/profile/IProfileWindows.h"

// Stands in for the lend-unit and home-stand unit selectors until their own work builds them:
// logs the window it would open and leaves the profile as it is.
class ProfileWindowsStandIn : public IProfileWindows {
 public:
  void OpenLendUnitSelect(int slot, int selectUnitIndex, int orderInLayer, LendDecided decided) override;
  void OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) override;
};
