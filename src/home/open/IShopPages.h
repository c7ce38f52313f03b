#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/pages/WindowPageController.h"

class cIconKeysData;
class cShopData;
class WindowPage;

// The shop's windows that the screens below the shop open: the product list, the stamina and
// stone windows, an exchange, a select box, the ranch view and an icon's detail. The shop
// implements it; the composition root binds it.
class IShopPages {
 public:
  static constexpr const char* kServiceName = "shop pages";
  using ParentType = WindowPageController::ParentType;
  using Opened = std::function<void(engine::Ref<WindowPage>)>;

  virtual ~IShopPages() = default;
  // The product list (its basic page, not over an open one) at a window type, tab and product;
  // opened runs with the window once it is made.
  virtual void OpenPurchaseWindow(ParentType parent, int sortingOrder, int shopWindowType, int shopTabId, int shopDataId,
                                  bool isSingleTab, Opened opened) = 0;
  // The stone page: on the open shop page when there is one, else as a window over the scene.
  virtual void OpenStonePage(int sortingOrder) = 0;
  // The stamina recovery list.
  virtual void OpenStaminaPurchase(int orderInLayer) = 0;
  // The question whether to recover stamina; retry is the caller's, closed runs once it closed.
  virtual void OpenStaminaConfirm(std::function<void()> retry, int orderInLayer, int purchaseOrder,
                                  std::function<void()> closed, ParentType parent) = 0;
  // Whether the product's price item can still be received (the player holds less than its cap).
  virtual bool CheckPriceItemMaxValueOver(const cShopData& shop) = 0;
  // An exchange of a product; exchanged runs with the number exchanged after each exchange.
  virtual void OpenExchangeDetail(ParentType parent, int sortingOrder, int shopId,
                                  std::function<void(int exchanges)> exchanged) = 0;
  // An exchange of exactly one, its count and info hidden, whose exchange button hands over to
  // confirmed (with the window) instead of exchanging. wanted is asked once the window is made: when
  // it answers false the window stays a plain exchange.
  virtual void OpenForcedExchange(ParentType parent, int sortingOrder, int shopId, std::function<bool()> wanted,
                                  std::function<void(engine::Ref<WindowPage>)> confirmed) = 0;
  // A select box's choice; exchanged runs after each exchange.
  virtual void OpenSelectBox(const std::string& itemId, int sortingOrder, ParentType parent,
                             std::function<void()> exchanged) = 0;
  virtual void OpenRanchView(int sortingOrder, ParentType parent) = 0;
  virtual void OpenFirstPurchaseInduction() = 0;
  // The detail dialog of a reward or product icon.
  virtual void OpenIconDetail(const std::shared_ptr<cIconKeysData>& icon) = 0;
};
