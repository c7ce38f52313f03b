/*
 * Declares the shop's side of IShopPages, so that callers can open shop windows through the
 * interface alone. The class has no fields; results come back through the function arguments.
 */
#pragma once

#include "home/open/IShopPages.h"

// The shop's own windows behind IShopPages.
class ShopPages : public IShopPages {
 public:
  // An empty opened is allowed; otherwise it receives the window as a WindowPage.
  void OpenPurchaseWindow(ParentType parent, int sortingOrder, int shopWindowType, int shopTabId, int shopDataId,
                          bool isSingleTab, Opened opened) override;
  void OpenStonePage(int sortingOrder) override;
  void OpenStaminaPurchase(int orderInLayer) override;
  void OpenStaminaConfirm(std::function<void()> retry, int orderInLayer, int purchaseOrder, std::function<void()> closed,
                          ParentType parent) override;
  bool CheckPriceItemMaxValueOver(const cShopData& shop) override;
  void OpenExchangeDetail(ParentType parent, int sortingOrder, int shopId,
                          std::function<void(int exchanges)> exchanged) override;
  // wanted is asked once the window has arrived, and confirmed may be empty.
  void OpenForcedExchange(ParentType parent, int sortingOrder, int shopId, std::function<bool()> wanted,
                          std::function<void(engine::Ref<WindowPage>)> confirmed) override;
  // exchanged may be empty and carries no details of the exchange.
  void OpenSelectBox(const std::string& itemId, int sortingOrder, ParentType parent,
                     std::function<void()> exchanged) override;
  void OpenRanchView(int sortingOrder, ParentType parent) override;
  void OpenFirstPurchaseInduction() override;
  void OpenIconDetail(const std::shared_ptr<cIconKeysData>& icon) override;
};
