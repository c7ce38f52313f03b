#pragma once

#include <functional>
#include <memory>

#include "foundation/routines/CoroutineRunner.h"
#include "home/profile/IProfileWindows.h"

// Stands in for the friends page until its own work builds it: logs the window it would open and
// leaves the profile as it is. The home-stand selector is the real one the composition root hands in.
class ProfileWindowsStandIn : public IProfileWindows {
 public:
  using HomeStandOpener = std::function<std::shared_ptr<CoroutineRunner>(int, int, std::function<void(int)>)>;
  explicit ProfileWindowsStandIn(HomeStandOpener openHomeStand = nullptr) : m_openHomeStand(std::move(openHomeStand)) {}

  void OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) override;
  void OpenFriendsPage(int orderInLayer, std::function<void()> loaded) override;

 private:
  HomeStandOpener m_openHomeStand;
};
