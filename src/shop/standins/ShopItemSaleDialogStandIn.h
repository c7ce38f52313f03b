#pragma once

#include "shop/top/IShopItemSaleDialog.h"

// An empty page in the item-sale dialog's place.
class ShopItemSalePageStandIn : public engine::Cloneable<ShopItemSalePageStandIn, WindowCreatePage> {};

// Stands in for the item-sale dialog until it is built: it says so and gives an empty page, so
// the shop's category switching works and nothing is sold.
class ShopItemSaleDialogStandIn : public IShopItemSaleDialog {
 public:
  void Create(std::function<void(engine::Ref<WindowCreatePage>)> onCreated) override;
  void PlayShopPageAnimation(const engine::Ref<WindowCreatePage>&) override {}
  int Created() const { return m_created; }

 private:
  int m_created = 0;
};
