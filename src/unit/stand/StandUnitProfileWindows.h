#pragma once

#include <functional>

#include "home/profile/IProfileWindows.h"

// The own profile's stand-unit button opens the home-stand unit selector.
class StandUnitProfileWindows : public IProfileWindows {
 public:
  void OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) override;
};
