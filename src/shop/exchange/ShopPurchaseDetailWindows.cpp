#include "shop/exchange/ShopPurchaseDetailWindows.h"

#include "shop/exchange/WindowExchangeDetail.h"

void ShopPurchaseDetailWindows::OpenPlatformPointPage(WindowPageController::ParentType parentType, int orderInLayer,
                                                      int shopId, OnComplete onComplete) {
  if (m_platformPointPages != nullptr)
    m_platformPointPages->OpenPlatformPointPage(parentType, orderInLayer, shopId, std::move(onComplete));
}

void ShopPurchaseDetailWindows::OpenPlatformPointResult(int number, WindowPageController::ParentType parentType) {
  if (m_platformPointPages != nullptr) m_platformPointPages->OpenPlatformPointResult(number, parentType);
}

void ShopPurchaseDetailWindows::OpenExchangeDetail(WindowPageController::ParentType parentType, int orderInLayer,
                                                   int shopId, OnComplete onComplete) {
  WindowExchangeDetail::Open(parentType, orderInLayer, shopId,
                             [onComplete = std::move(onComplete)](engine::Ref<WindowExchangeDetail> window) {
                               if (window != nullptr) window->OnCompleteExchangeEvent = onComplete;
                             });
}
