#pragma once

#include <functional>
#include <memory>

#include "ui/pages/WindowPageController.h"

// The single-product purchase dialogs the shop opens: the platform-point purchase page and the
// exchange detail window. onComplete receives the number bought once the purchase completed;
// a purchase refused or cancelled inside the dialog never calls it.
class IPurchaseDetailWindows {
 public:
  static constexpr const char* kServiceName = "shop purchase dialogs (platform-point page, exchange detail)";
  using OnComplete = std::function<void(int number)>;
  virtual ~IPurchaseDetailWindows() = default;
  virtual void OpenPlatformPointPage(WindowPageController::ParentType parentType, int orderInLayer, int shopId,
                                     OnComplete onComplete) = 0;
  // Shows the platform-point page's own result of a purchase of that product made through it.
  virtual void OpenPlatformPointResult(int shopId, int number, WindowPageController::ParentType parentType,
                                       int orderInLayer) = 0;
  // checkExSkillKeyUnit: the exchange first asks whether to buy a key no held unit can use.
  virtual void OpenExchangeDetail(WindowPageController::ParentType parentType, int orderInLayer, int shopId,
                                  OnComplete onComplete, bool checkExSkillKeyUnit) = 0;
};

class PurchaseDetailWindows {
 public:
  // The bound dialogs; with none bound it logs and opens nothing.
  static std::shared_ptr<IPurchaseDetailWindows> Find();
};
