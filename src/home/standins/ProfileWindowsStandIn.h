#pragma once

#include "home/profile/IProfileWindows.h"

// Stands in for the home-stand unit selector and the friends page until their own work builds them: logs the window it would open and leaves the profile as it is.
class ProfileWindowsStandIn : public IProfileWindows {
 public:
  void OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) override;
  void OpenFriendsPage(int orderInLayer, std::function<void()> loaded) override;
};
