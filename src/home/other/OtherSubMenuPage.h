#pragma once

#include "home/other/cOtherStatePageBase.h"

// The Other menu's sub-menu. Only its item button leads anywhere yet; the rest of its buttons
// and badges come with the home hub's own work.
class OtherSubMenuPage : public engine::Cloneable<OtherSubMenuPage, cOtherStatePageBase> {
 public:
  void DoSetup(const cOtherStateDataPtr& data, const std::shared_ptr<cOtherStatePageCmd>& pageCmd) override;
  // The item page above this one; back shows this page again.
  void OnItemButton();
};
