#pragma once

#include <vector>

#include "gacha/GachaPurchaseWindow.h"

// Stands in for the shop's product-list window until the shop work builds it: it says that the
// window is not built, keeps the request, and reports the window closing at once, so the caller
// refreshes from what the player holds, which nothing has changed.
class GachaPurchaseWindowStandIn : public IGachaPurchaseWindow {
 public:
  void Open(GachaPurchaseRequest request) override;
  const std::vector<GachaPurchaseRequest>& Requests() const { return m_requests; }

 private:
  std::vector<GachaPurchaseRequest> m_requests;
};
