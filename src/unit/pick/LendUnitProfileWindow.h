#pragma once

#include "home/profile/IProfileWindows.h"

// The own profile's lend slots open the lend-unit picker.
class LendUnitProfileWindow : public IProfileLendWindow {
 public:
  void OpenLendUnitSelect(int slot, int selectUnitIndex, int orderInLayer, LendDecided decided) override;
};
