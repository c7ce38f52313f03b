/*
 * Answers requests for purchase windows with a log warning and a stored record instead of a
 * window. The completion callbacks are left unnamed and are not called, so a caller that refreshes
 * on completion gets no signal.
 */
#include "shop/standins/PurchaseDetailWindowsStandIn.h"

#include "engine/core/Debug.h"

void PurchaseDetailWindowsStandIn::OpenPlatformPointPage(WindowPageController::ParentType, int orderInLayer, int shopId,
                                                         OnComplete) {
  engine::Debug::LogWarning("shop: the platform-point purchase page is not built yet; product " +
                            std::to_string(shopId) + " is not sold");
  m_requests.push_back({"platform point", shopId, orderInLayer});
}

// Leaves no record, so Requests() holds opening requests only.
void PurchaseDetailWindowsStandIn::OpenPlatformPointResult(int, WindowPageController::ParentType) {}

void PurchaseDetailWindowsStandIn::OpenExchangeDetail(WindowPageController::ParentType, int orderInLayer, int shopId,
                                                      OnComplete) {
  engine::Debug::LogWarning("shop: the exchange detail window is not built yet; product " + std::to_string(shopId) +
                            " is not exchanged");
  m_requests.push_back({"exchange", shopId, orderInLayer});
}
