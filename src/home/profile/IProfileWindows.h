#pragma once

#include <functional>
#include <memory>
#include <vector>

class UnitBasisData;

// The windows the own profile opens that belong to other screens: the lend-unit and home-stand
// unit selectors and the friends page.
class IProfileWindows {
 public:
  static constexpr const char* kServiceName = "profile windows";
  using LendDecided = std::function<void(int slot, int unitInvId, std::vector<std::shared_ptr<UnitBasisData>> units)>;
  virtual ~IProfileWindows() = default;

  // decided runs after the server accepted the new lend set.
  virtual void OpenLendUnitSelect(int slot, int selectUnitIndex, int orderInLayer, LendDecided decided) = 0;
  // decided gets the new profile unit's inventory id after the server accepted it.
  virtual void OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) = 0;
  // loaded runs once the friends page is loaded. The friends page's own windows implement it;
  // anything else logs that nothing opens it.
  virtual void OpenFriendsPage(int orderInLayer, std::function<void()> loaded);
};
