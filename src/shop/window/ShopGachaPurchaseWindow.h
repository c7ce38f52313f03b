#pragma once

#include "gacha/GachaPurchaseWindow.h"

// The gacha screens' way into the shop: the product-list window as a stand-alone page.
class ShopGachaPurchaseWindow : public IGachaPurchaseWindow {
 public:
  void Open(GachaPurchaseRequest request) override;
};
