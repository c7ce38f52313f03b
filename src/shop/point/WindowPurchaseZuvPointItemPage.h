#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/Routine.h"
#include "masterdata/shop/cPaymentDataTable.h"
#include "shop/list/cShopListItemOmake.h"
#include "shop/window/WindowPurchaseDetailsBase.h"
#include "ui/pages/WindowPageController.h"

class CoroutineRunner;

// The purchase dialog of one product paid with real money: the product as a bonus row, and a
// buy button that takes the platform's payment and has the game server grant the product.
class WindowPurchaseZuvPointItemPage : public WindowPurchaseDetailsBase {
 public:
  static constexpr const char* kPrefabPath = "UI/Shop/Shop_PurchaseDetails.prefab";
  using ParentType = WindowPageController::ParentType;
  using Callback = std::function<void(engine::Ref<WindowPurchaseZuvPointItemPage>)>;

  static std::shared_ptr<CoroutineRunner> Open(ParentType parentType, int sortingOrder, int shopId, Callback callback);
  // What a purchase of this product brought, run by the page manager so it outlives the page.
  static void ShowPurchaseResult(ParentType parentType, const cShopData& shopData, int purchaseValue, int sortingOrder);
  static bool NeedsMicroMaintenanceUpdate(int windowType);

  const cShopData* Setup(int shopId) override;
  const cShopData* RecomendSetup(int shopId);
  void OnPurchaseButton();
  void SimpleClose() { Close(); }
  void MoveRecomend();
  void OpenCancelWindow();
  void OpenPurchaseResult(int purchaseValue, ParentType parentType);
  void ActionPurchaseShopItem(const cPaymentData& paymentData);
  void ActionPurchaseShopItemFromStore(const cShopData& shopData, const cPaymentData& paymentData);
  void OnFinishPayment();
  void AllButton(bool flag);
  void OnIconSelect(const std::shared_ptr<cIconKeysData>& icon);
  int SortingOrder() const { return m_baseCanvas != nullptr ? m_baseCanvas->sortingOrder() : 0; }

  engine::Ref<cShopListItemOmake> m_omakeListItem;
  std::function<void(int)> OnCompletePurchase;
  bool NextRecomend = false;

 private:
  static engine::Routine Purchase(engine::Ref<WindowPurchaseZuvPointItemPage> self);
  static engine::Routine Pay(engine::Ref<WindowPurchaseZuvPointItemPage> self, cShopData shopData, cPaymentData paymentData);
};
