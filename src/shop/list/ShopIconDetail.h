#pragma once

#include <memory>
#include <optional>

#include "ui/icons/data/cIconKeysData.h"

// What a tap on a shop product's icon opens: the support-unit detail window for a support unit,
// the unit detail window in its view-only pattern for another unit, a preview of the sheet for a login-bonus item when
// asked, else the icon's simple detail.
class ShopIconDetail {
 public:
  struct Options {
    int order = 0;                       // the simple detail's sorting order
    bool previewLoginBonus = false;      // login-bonus items show their sheet
    std::optional<int> loginBonusOrder;  // the sheet preview's order, none: its own
    bool ignoreIfDetailOpen = false;     // a unit tap while its detail window is open is dropped
  };
  static void Open(const std::shared_ptr<cIconKeysData>& icon, const Options& options);
};
