#pragma once

#include <string>
#include <vector>

#include "shop/data/PurchaseDetailWindows.h"

// Stands in for the platform-point purchase page until it is built: it says so, keeps what was
// asked, and completes no purchase, so nothing is sold. The exchange window is real; the stand-in
// answers for it only when bound on its own.
class PurchaseDetailWindowsStandIn : public IPurchaseDetailWindows {
 public:
  struct Request {
    std::string window;
    int shopId = 0;
    int orderInLayer = 0;
  };
  void OpenPlatformPointPage(WindowPageController::ParentType parentType, int orderInLayer, int shopId,
                             OnComplete onComplete) override;
  void OpenPlatformPointResult(int number, WindowPageController::ParentType parentType) override;
  void OpenExchangeDetail(WindowPageController::ParentType parentType, int orderInLayer, int shopId,
                          OnComplete onComplete) override;
  const std::vector<Request>& Requests() const { return m_requests; }

 private:
  std::vector<Request> m_requests;
};
