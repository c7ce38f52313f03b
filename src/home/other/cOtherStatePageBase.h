#pragma once

#include <memory>

#include "boot/jumps/StateCommandKinds.h"
#include "home/cStateBasePage.h"

// The state data the Other menu's pages share during one stay in the Menu state; it carries
// nothing of its own, only its identity.
class cOtherStateData {};

using cOtherStateDataPtr = std::shared_ptr<cOtherStateData>;

// A page of the Other menu: set up with the stay's shared data and its optional page command.
class cOtherStatePageBase : public cStateBasePage<cOtherStateDataPtr> {
 public:
  void Setup(cOtherStateDataPtr data) override {
    cStateBasePage<cOtherStateDataPtr>::Setup(data);
    DoSetup(data, nullptr);
  }
  virtual void DoSetup(const cOtherStateDataPtr& data, const std::shared_ptr<cOtherStatePageCmd>& pageCmd) = 0;
  virtual void Setup(cOtherStateDataPtr data, std::shared_ptr<cOtherStatePageCmd> pageCmd) {
    cStateBasePage<cOtherStateDataPtr>::Setup(data);
    DoSetup(data, pageCmd);
  }
};
