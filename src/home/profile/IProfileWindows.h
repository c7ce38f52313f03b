#pragma once

#include <functional>
#include <memory>
#include <vector>

class UnitBasisData;

// The lend-unit selector the own profile opens for one of its lend slots.
class IProfileLendWindow {
 public:
  static constexpr const char* kServiceName = "profile lend-unit selector";
  using LendDecided = std::function<void(int slot, int unitInvId, std::vector<std::shared_ptr<UnitBasisData>> units)>;
  virtual ~IProfileLendWindow() = default;
  // decided runs after the server accepted the new lend set.
  virtual void OpenLendUnitSelect(int slot, int selectUnitIndex, int orderInLayer, LendDecided decided) = 0;
};

// The other windows the own profile opens that belong to other screens: the home-stand unit
// selector and the friends page.
class IProfileWindows {
 public:
  static constexpr const char* kServiceName = "profile windows";
  virtual ~IProfileWindows() = default;

  // decided gets the new profile unit's inventory id after the server accepted it.
  virtual void OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) = 0;
  // loaded runs once the friends page is loaded. The friends page's own windows implement it;
  // anything else logs that nothing opens it.
  virtual void OpenFriendsPage(int orderInLayer, std::function<void()> loaded);
  // The friends page on its search tab (the recommended players), as a mission's jump asks.
  virtual void OpenFriendSearchPage(int orderInLayer);
};
