#pragma once

#include <memory>

#include "home/profile/IProfileWindows.h"

// The own profile's windows with the real friends page; the unit selectors go to the windows
// given.
class FriendsPageProfileWindows : public IProfileWindows {
 public:
  explicit FriendsPageProfileWindows(std::shared_ptr<IProfileWindows> others) : m_others(std::move(others)) {}

  void OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) override {
    if (m_others != nullptr) m_others->OpenHomeStandSelect(selectUnitIndex, orderInLayer, std::move(decided));
  }
  void OpenFriendsPage(int orderInLayer, std::function<void()> loaded) override;
  void OpenFriendSearchPage(int orderInLayer) override;

 private:
  std::shared_ptr<IProfileWindows> m_others;
};
