#pragma once

#include <memory>

#include "shop/data/PurchaseDetailWindows.h"

// The shop's single-product dialogs: the exchange detail window, and the platform-point pages
// from the service the composition root hands in.
class ShopPurchaseDetailWindows : public IPurchaseDetailWindows {
 public:
  explicit ShopPurchaseDetailWindows(std::shared_ptr<IPurchaseDetailWindows> platformPointPages)
      : m_platformPointPages(std::move(platformPointPages)) {}
  void OpenPlatformPointPage(WindowPageController::ParentType parentType, int orderInLayer, int shopId,
                             OnComplete onComplete) override;
  void OpenPlatformPointResult(int number, WindowPageController::ParentType parentType) override;
  void OpenExchangeDetail(WindowPageController::ParentType parentType, int orderInLayer, int shopId,
                          OnComplete onComplete) override;

 private:
  std::shared_ptr<IPurchaseDetailWindows> m_platformPointPages;
};
