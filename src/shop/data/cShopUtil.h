#pragma once

#include <functional>

#include "ui/pages/WindowPageController.h"

class cShopData;

// The possession-cap check before a purchase, and the router to the purchase dialog of a product.
class cShopUtil {
 public:
  // True when the purchase may go on; false after the possession-cap popup was shown for the
  // first reward (in reward order) without room. Units and support units are not capped here;
  // for a product sent to the present box only stones are.
  static bool CheckPriceItemMaxValueOver(const cShopData& shopData);
  // Platform-point products open the platform-point purchase page, the others the exchange detail
  // window; onPurchase gets the number bought, then with showResult the result is shown.
  static void OpenPurchaseDetailWindow(const cShopData& shopData, int orderInLayer, std::function<void(int)> onPurchase,
                                       WindowPageController::ParentType parentType, bool showResult);
};
