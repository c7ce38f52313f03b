#pragma once

#include <functional>
#include <memory>

#include "foundation/routines/CoroutineRunner.h"
#include "home/profile/IProfileWindows.h"

// The profile window the friends page's wrapper does not open itself: the home-stand unit selector,
// the real one the composition root hands in.
class ProfileWindowsStandIn : public IProfileWindows {
 public:
  using HomeStandOpener = std::function<std::shared_ptr<CoroutineRunner>(int, int, std::function<void(int)>)>;
  explicit ProfileWindowsStandIn(HomeStandOpener openHomeStand = nullptr) : m_openHomeStand(std::move(openHomeStand)) {}

  void OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) override;

 private:
  HomeStandOpener m_openHomeStand;
};
