/*
 * Declares the shop's implementation of IPurchaseDetailWindows, through which callers open its
 * purchase and exchange dialogs without naming the window classes. Every method takes the
 * product's shop id, plus the page parent and sorting order to open under.
 */
#pragma once

#include "shop/data/PurchaseDetailWindows.h"

// The shop's single-product dialogs: the platform-point purchase page and the exchange detail
// window.
class ShopPurchaseDetailWindows : public IPurchaseDetailWindows {
 public:
  void OpenPlatformPointPage(WindowPageController::ParentType parentType, int orderInLayer, int shopId,
                             OnComplete onComplete) override;
  void OpenPlatformPointResult(int shopId, int number, WindowPageController::ParentType parentType,
                               int orderInLayer) override;
  void OpenExchangeDetail(WindowPageController::ParentType parentType, int orderInLayer, int shopId, OnComplete onComplete,
                          bool checkExSkillKeyUnit) override;
};
