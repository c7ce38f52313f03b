/*
 * Sells one product from its own page, from showing it to the granted purchase. Set-up looks the
 * product up and fills the panel row; the purchase button then checks for shop maintenance, finds
 * the payment entry and hands over to a payment routine. That routine runs on the page manager,
 * not on the page, so it tests its page reference after each wait. Payment ids are kept from issue
 * until the grant is answered or the payment is cancelled. The buttons are off while a purchase
 * runs, and the completion callback runs after the page closes.
 */
#include "shop/point/WindowPurchaseZuvPointItemPage.h"

#include "account/states/shop/eShopWindowType.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "foundation/core/cConstData.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/PaymentDataRepository.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "server/access/MicroMaintenance.h"
#include "server/access/ServerAccessManager.h"
#include "shop/list/ShopIconDetail.h"
#include "shop/purchasing/InAppPurchasingManager.h"
#include "shop/purchasing/ProcessingSkuId.h"
#include "shop/result/ShopPurchaseResult.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

using ServerData::PaymentResultStatus;

// Falls back to order 0 when there is no scene changer or current scene.
int ActiveSceneOrder() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  return scene != nullptr ? scene->GetActiveOrderInLayer() : 0;
}

}  // namespace

std::shared_ptr<CoroutineRunner> WindowPurchaseZuvPointItemPage::Open(ParentType parentType, int sortingOrder, int shopId,
                                                                      Callback callback) {
  return WindowPageManager::CreateWindowAsync<WindowPurchaseZuvPointItemPage>(
      kPrefabPath, [=](engine::Ref<WindowPurchaseZuvPointItemPage> page) {
        if (page == nullptr) return;
        // Placed 50 above the caller's order, the same step this page uses for the windows it
        // opens over itself.
        page->SetupCanvas(sortingOrder + 50);
        page->Setup(shopId);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                          static_cast<WindowPageManager::ParentType>(parentType));
        if (callback) callback(page);
      });
}

bool WindowPurchaseZuvPointItemPage::NeedsMicroMaintenanceUpdate(int windowType) {
  return windowType == MicroMaintenance::ShopWindowStonePage || windowType == MicroMaintenance::ShopWindowRecommend;
}

// Returns null for an unknown product. The page then has no product, and its purchase and result
// steps do nothing.
const cShopData* WindowPurchaseZuvPointItemPage::Setup(int shopId) {
  m_shopData = ShopDataBase::Instance()->GetData(shopId);
  if (m_shopData == nullptr) {
    engine::Debug::LogError("shop: no product " + std::to_string(shopId) + " to sell");
    return nullptr;
  }
  if (m_omakeListItem != nullptr) {
    engine::Ref<WindowPurchaseZuvPointItemPage> self(this);
    // Icon taps in the row come to the page, so the detail window opens above this page's own
    // order.
    m_omakeListItem->OnIconSelectAction = [self](const std::shared_ptr<cIconKeysData>& icon) {
      if (self != nullptr) self->OnIconSelect(icon);
    };
    m_omakeListItem->Setup(ShopDataBase::Category::Stone, shopId, eMessage::SHOP_PRICE);
  }
  return m_shopData;
}

const cShopData* WindowPurchaseZuvPointItemPage::RecomendSetup(int shopId) {
  const cShopData* shop = Setup(shopId);
  NextRecomend = true;
  SetHideWithPanelBack(true);
  engine::Ref<WindowPurchaseZuvPointItemPage> self(this);
  // Replaces a completion set earlier: in the chain the page shows the purchase result itself.
  OnCompletePurchase = [self](int count) {
    if (self != nullptr) self->OpenPurchaseResult(count, ParentType::TopPopup);
  };
  return shop;
}

void WindowPurchaseZuvPointItemPage::OnPurchaseButton() {
  // This routine belongs to the page and covers only the steps before any payment; the payment
  // itself is hosted elsewhere.
  StartRoutine(Purchase(engine::Ref<WindowPurchaseZuvPointItemPage>(this)));
}

engine::Routine WindowPurchaseZuvPointItemPage::Purchase(engine::Ref<WindowPurchaseZuvPointItemPage> self) {
  if (self == nullptr || self->m_shopData == nullptr) co_return;
  const cShopTab* tab = ShopDataBase::Instance()->GetShopTabData(self->m_shopData->tab_category);
  // A product without a tab gets type 0.
  const int windowType = tab != nullptr ? tab->window_type : 0;
  if (NeedsMicroMaintenanceUpdate(windowType)) {
    // Shared with the failure callback, which may run while this routine is waiting.
    auto failed = std::make_shared<bool>(false);
    engine::Task<void> update = MicroMaintenance::Instance()->Update([failed] { *failed = true; });
    while (!update.IsCompleted()) co_yield nullptr;
    // The maintenance dialog is shown even when the check itself failed.
    const bool closed = MicroMaintenance::Instance()->ShowDialogIfInShopMaintenance(windowType);
    // The page may have been destroyed during the wait, so self is tested again before the product
    // is read.
    if (*failed || closed || self == nullptr) co_return;
  }
  const int shopId = self->m_shopData->id;
  // Payment entries are looked up by the kind and the product id as text; product 12 is asked for
  // as "shop" and "12".
  const cPaymentData* payment = PaymentDataRepository::Instance()->GetData("shop", std::to_string(shopId));
  if (payment == nullptr) {
    engine::Debug::LogError(engine::text::Format("SkuIDが登録されてないショップID {0} です。", shopId));
    co_return;
  }
  self->ActionPurchaseShopItem(*payment);
}

void WindowPurchaseZuvPointItemPage::ActionPurchaseShopItem(const cPaymentData& paymentData) {
  if (m_shopData == nullptr) return;
  // Switched off before the routine starts, so a second tap cannot begin another payment. The
  // payment routine turns the buttons on again on its ways out while the page exists.
  AllButton(false);
  // Hosted by the page manager: a payment taken must reach the grant even when the page closes.
  CoroutineRunner::Run(Pay(engine::Ref<WindowPurchaseZuvPointItemPage>(this), *m_shopData, paymentData),
                       engine::Ref<engine::Behaviour>(WindowPageManager::Instance()));
}

// The product and payment entry are taken by value: the routine can outlive the page and the
// references its caller was given.
engine::Routine WindowPurchaseZuvPointItemPage::Pay(engine::Ref<WindowPurchaseZuvPointItemPage> self, cShopData shop,
                                                    cPaymentData payment) {
  engine::Ref<ServerAccessManager> server = ServerAccessManager::Instance();
  if (server == nullptr) {
    engine::Debug::LogError("shop: no server access for the platform payment of product " + std::to_string(shop.id));
    if (self != nullptr) self->AllButton(true);
    co_return;
  }
  // The opener's completion is kept now: it still runs when the page has gone before the grant.
  const std::function<void(int)> complete = self != nullptr ? self->OnCompletePurchase : nullptr;
  // The payment entry's own name and description win; the product's are used only where those are
  // empty.
  const std::string name = payment.productName.empty() ? shop.name : payment.productName;
  const std::string description = payment.productDescription.empty() ? shop.text : payment.productDescription;
  std::string host = cConstData::GetABPath();
  // Drops one trailing slash, since the path added next begins with one.
  if (!host.empty() && host.back() == '/') host.pop_back();
  const std::string imageUrl = host + "/web/images/payment/" + payment.skuId + ".png";
  // The three results are shared with the callbacks, so a callback that comes after this routine
  // has ended still writes to living memory.
  auto answer = std::make_shared<std::shared_ptr<ServerData::PaymentResponse>>();
  auto ended = std::make_shared<bool>(false);
  auto issued = std::make_shared<std::string>();
  auto task = server->StartPayment(
      payment.skuId, name, description, shop.price, 1, imageUrl,
      [answer, ended](std::shared_ptr<ServerData::PaymentResponse> response) {
        *answer = std::move(response);
        *ended = true;
      },
      [ended](std::exception_ptr) { *ended = true; },
      // Kept from the moment the platform issued it: should this run end before the dialog's
      // answer, the next start asks the server, which tells whether it was paid.
      [issued](const std::string& paymentId) {
        *issued = paymentId;
        ProcessingPaymentId::Add(paymentId);
      });
  // No task means no callback to wait for. The answer stays null, the status becomes None, and the
  // branch below gives the buttons back.
  if (!task.has_value()) *ended = true;
  while (!*ended) co_yield nullptr;
  const PaymentResultStatus status = *answer != nullptr ? (*answer)->paymentResultStatus : PaymentResultStatus::None;
  if (*answer == nullptr || status != PaymentResultStatus::Succeeded) {
    // Not taken as far as this run heard: nothing to grant now. Only a cancel is known to be
    // unpaid; a dialog that failed or gave no answer may still have taken it, so its id stays
    // kept for the next start.
    if (status == PaymentResultStatus::Canceled && !issued->empty()) ProcessingPaymentId::Remove(*issued);
    if (self == nullptr) co_return;
    self->AllButton(true);
    // A failed or cancelled payment closes the page. With no answer, or another status, it stays
    // open with its buttons on.
    if (status == PaymentResultStatus::Failed || status == PaymentResultStatus::Canceled) self->Close();
    co_return;
  }
  // Paid: the id stays kept until the grant answered, so a grant cut off by the end of the process
  // is asked for again at the next start (the server grants a payment once).
  const std::string paymentId = (*answer)->paymentId;
  ProcessingPaymentId::Add(paymentId);
  engine::Debug::Log("shop: payment " + paymentId + " taken; its grant is asked for");
  // Empty while the grant is pending, then true or false; a plain bool could not tell waiting from
  // refused.
  auto granted = std::make_shared<std::optional<bool>>();
  server->FinishPayment(
      paymentId, false, [granted](std::shared_ptr<ServerData::ResponseDataBase>) { *granted = true; },
      [granted](std::exception_ptr) { *granted = false; });
  while (!granted->has_value()) co_yield nullptr;
  // After a failed grant the id is left in place, so the paid purchase can still be asked for
  // later.
  if (**granted) ProcessingPaymentId::Remove(paymentId);
  // With the page gone there is nothing to close or switch on, but the opener still hears of the
  // granted purchase.
  if (self == nullptr) {
    if (**granted && complete) complete(1);
    co_return;
  }
  // Without a grant the page stays open and no completion runs; only the buttons come back.
  if (**granted) self->OnFinishPayment();
  self->AllButton(true);
}

// The store's own route: success closes the page and completes, and the other callback only turns
// the buttons on. Unlike the platform payment, this routine is started on the page.
void WindowPurchaseZuvPointItemPage::ActionPurchaseShopItemFromStore(const cShopData& shopData,
                                                                     const cPaymentData& paymentData) {
  AllButton(false);
  engine::Ref<WindowPurchaseZuvPointItemPage> self(this);
  StartRoutine(InAppPurchasingManager::StartPurchasing(
      shopData, paymentData,
      [self] {
        if (self != nullptr) self->OnFinishPayment();
      },
      [self] {
        if (self != nullptr) self->AllButton(true);
      }));
}

void WindowPurchaseZuvPointItemPage::OnFinishPayment() {
  // Copied before Close, so the completion can run afterwards without reading the closing page.
  auto complete = OnCompletePurchase;
  Close();
  if (complete) complete(1);
}

// Reaches only buttons on direct children of the object named WindowBase; deeper ones keep their
// state, and without that object nothing happens.
void WindowPurchaseZuvPointItemPage::AllButton(bool flag) {
  engine::Transform* base = transform()->Find("WindowBase");
  if (base == nullptr) return;
  for (int i = 0; i < base->childCount(); ++i)
    if (auto button = base->GetChild(i)->gameObject()->GetComponent<engine::Button>()) button->SetInteractable(flag);
}

void WindowPurchaseZuvPointItemPage::MoveRecomend() {
  WindowPurchaseBase::Open(ParentType::Main, ActiveSceneOrder(), static_cast<int>(eShopWindowType::Recommend), 0, 0, nullptr,
                           true, WindowPurchaseBase::PurchaseWindowType::BasicPage, false);
}

void WindowPurchaseZuvPointItemPage::OpenCancelWindow() {
  // Read now and captured as a number, so the popup can be placed even if this page has gone when
  // it arrives.
  const int order = SortingOrder() + 50;
  WindowPopupPage::Open(cMessageExpand::GetMessage(eMessage::CANCEL_TEXT), WindowPopupPage::Ok,
                        [order](engine::Ref<WindowPopupPage> popup) {
                          if (popup == nullptr) return;
                          popup->SetIntOrderInLayer(order);
                          if (auto pages = WindowPageManager::Instance())
                            pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack,
                                            WindowPageManager::ParentType::Main);
                        });
}

void WindowPurchaseZuvPointItemPage::OpenPurchaseResult(int purchaseValue, ParentType parentType) {
  if (m_shopData != nullptr) ShowPurchaseResult(parentType, *m_shopData, purchaseValue, SortingOrder());
}

void WindowPurchaseZuvPointItemPage::ShowPurchaseResult(ParentType parentType, const cShopData& shopData, int purchaseValue,
                                                        int sortingOrder) {
  ShopPurchaseResult::Orders orders;
  // Acquisition, skin and dialog windows share one order, 50 above the given one: from 2000 they
  // open at 2050.
  orders.acquisition = orders.skin = orders.dialogs = sortingOrder + 50;
  orders.skinQuestionOnlyWhenHeld = false;
  // Hosted by the page manager, so the result windows go on after the purchase page has closed.
  CoroutineRunner::Run(ShopPurchaseResult::Show(shopData, purchaseValue, parentType, orders),
                       engine::Ref<engine::Behaviour>(WindowPageManager::Instance()));
}

void WindowPurchaseZuvPointItemPage::OnIconSelect(const std::shared_ptr<cIconKeysData>& icon) {
  ShopIconDetail::Options options;
  options.order = SortingOrder() + 50;
  options.previewLoginBonus = true;
  // Set only when the page has a base canvas; otherwise the option keeps its default.
  if (m_baseCanvas != nullptr) options.loginBonusOrder = SortingOrder() + 50;
  ShopIconDetail::Open(icon, options);
}
