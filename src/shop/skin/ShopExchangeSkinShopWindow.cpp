/*
 * Sells or merely displays a unit skin. Open and OpenViewOnlyWindow create the window
 * asynchronously, fill it in the creation callback and only then open it as a page. In the selling
 * form a button press runs m_onAccept, which either sends the exchange at once or first asks about
 * a unit the player does not own. The canvas order, the portrait and the toast are tied together
 * through m_baseOrder and m_toast, so the order has to be settled before the portrait is made.
 */
#include "shop/skin/ShopExchangeSkinShopWindow.h"

#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "server/access/ServerAccessManager.h"
#include "shop/top/cShopStatePageMain.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void OpenOnMain(engine::Ref<WindowPage> page) {
  if (auto pages = WindowPageManager::Instance())
    pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
}

}  // namespace

std::shared_ptr<CoroutineRunner> ShopExchangeSkinShopWindow::Open(int unit_id, int skin_id, bool isExchange,
                                                                  bool canPurchase, const cShopData& shopData,
                                                                  int orderInLayer, OnAccept onAccept) {
  // Only the id is needed for the lookup in the callback, which can run after the caller's product
  // row is gone; the current row is fetched again there.
  const int shopId = shopData.id;
  return WindowPageManager::CreateWindowAsync<ShopExchangeSkinShopWindow>(
      kPrefabPath,
      [=](engine::Ref<ShopExchangeSkinShopWindow> window) {
        if (window == nullptr) return;
        const cShopData* shop = ShopDataBase::Instance()->GetData(shopId);
        if (shop == nullptr) {
          engine::Debug::LogError("shop: no product " + std::to_string(shopId) + " for the skin window");
          // The window object already exists but has not been opened as a page, so it is destroyed
          // here instead of being left behind. onAccept is not called on this path.
          engine::Destroy(window->gameObject());
          return;
        }
        window->Setup(unit_id, skin_id, isExchange, canPurchase, *shop, orderInLayer);
        OpenOnMain(engine::Ref<WindowPage>(window));
        engine::Ref<ShopExchangeSkinShopWindow> self = window;
        // Ownership is read when the button is pressed, not when the window opens, so a unit
        // gained in between counts. An owned unit goes straight to Exchange; otherwise the first
        // popup callback sends the request and the second one closes the window.
        window->m_onAccept = [self, unit_id, shopId, onAccept] {
          if (UserData::Instance()->GetPossessUnitCount(unit_id) > 0) {
            Exchange(shopId, onAccept);
            return;
          }
          WindowMessagePopupManager::OpenSkinUnitCheckPopup(
              kUnitCheckOrder, [shopId, onAccept] { Exchange(shopId, onAccept); },
              [self] {
                // OnExChangeButton calls Close right after starting this question, so the window
                // may be gone by the time the player answers.
                if (self != nullptr) self->Close();
              });
        };
      },
      CanvasCoverManager::Type::None, true);
}

// Leaves m_onAccept empty and sets no price or buttons, because this prefab is only for looking at
// the skin.
std::shared_ptr<CoroutineRunner> ShopExchangeSkinShopWindow::OpenViewOnlyWindow(int unit_id, int skin_id, int orderInLayer) {
  return WindowPageManager::CreateWindowAsync<ShopExchangeSkinShopWindow>(
      kViewOnlyPrefabPath, [=](engine::Ref<ShopExchangeSkinShopWindow> window) {
        if (window == nullptr) return;
        window->SetupViewOnlyWindow(unit_id, skin_id, orderInLayer);
        OpenOnMain(engine::Ref<WindowPage>(window));
      });
}

// Static and given only the id and the callback, so the request does not depend on the window,
// which closes right after a press. The quantity is fixed at 1, and onAccept receives that same 1
// rather than a value from the response. Without a server instance it logs and onAccept is not
// called.
void ShopExchangeSkinShopWindow::Exchange(int shopId, OnAccept onAccept) {
  engine::Ref<ServerAccessManager> server = ServerAccessManager::Instance();
  if (server == nullptr) {
    engine::Debug::LogError("shop: no server access to exchange product " + std::to_string(shopId));
    return;
  }
  server->ExchangeShopItem(
      shopId, 1,
      [onAccept](std::shared_ptr<ServerData::ExchangeShopItemResponseData>) {
        if (onAccept) onAccept(1);
      },
      nullptr);
}

void ShopExchangeSkinShopWindow::Start() {
  WindowCreatePage::Start();
  engine::Ref<ShopExchangeSkinShopWindow> self(this);
  // The portrait is destroyed through its own call when closing starts; both references are
  // checked because either may already be gone.
  AddStartCloseFunction([self] {
    if (self != nullptr && self->m_unitStandingPicture != nullptr) self->m_unitStandingPicture->DestroyObject();
  });
}

// A negative order means "use the default": -1 gives 1052, while 0 and 1400 are kept as they are.
// CreateStandPicture reads the stored result, so this has to run first.
void ShopExchangeSkinShopWindow::SetupCanvasOrder(int orderInLayer) {
  m_baseOrder = orderInLayer < 0 ? kDefaultOrder : orderInLayer;
  if (m_canvasOrder != nullptr) m_canvasOrder->SetupUICanvas(m_baseOrder);
}

void ShopExchangeSkinShopWindow::CreateStandPicture(int resourceId) {
  if (m_unitStandingPicture == nullptr) return;
  m_unitStandingPicture->Setup(resourceId, CharacterType::DrawIllust::Normal, m_baseOrder);
  m_unitStandingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

bool ShopExchangeSkinShopWindow::ShowSkin(int unit_id, int skin_id, int orderInLayer) {
  auto factory = GameDataFactory::Instance();
  const cUnitSkin* skin =
      factory != nullptr && factory->UnitSkinTable != nullptr ? factory->UnitSkinTable->GetData(unit_id, skin_id) : nullptr;
  // Set before the row is checked, so a window without a skin row still gets its order, and before
  // the portrait, which is set up with m_baseOrder.
  SetupCanvasOrder(orderInLayer);
  if (skin == nullptr) {
    engine::Debug::LogError("shop: no skin " + std::to_string(skin_id) + " of unit " + std::to_string(unit_id));
    return false;
  }
  CreateStandPicture(skin->resource_id);
  SetText(m_messageTitle, skin->name);
  SetText(m_messageText, skin->description);
  return true;
}

void ShopExchangeSkinShopWindow::Setup(int unit_id, int skin_id, bool isExchange, bool canPurchase,
                                       const cShopData& shopData, int orderInLayer) {
  ShowSkin(unit_id, skin_id, orderInLayer);
  // The two buttons exclude each other. A stone price the player cannot meet shows the stone
  // button; with a ticket price, or with enough stones, the normal button stays.
  const bool buyStones = shopData.IsAnyStonePrice() && !canPurchase;
  if (m_purchaseButton != nullptr) m_purchaseButton->gameObject()->SetActive(!buyStones);
  Show(m_stonePurchaseButton, buyStones);
  if (m_shopPurchaseItemDetail != nullptr) m_shopPurchaseItemDetail->Setup(shopData, canPurchase);
  SetText(m_buttonText,
          cMessageExpand::GetMessage(isExchange ? eMessage::COMMON_EXCHANGE_TEXT : eMessage::COMMON_PURCHASE).message());
  // Only an exchange sets the grey state. With a ticket price and canPurchase false, the button
  // stays visible but grey, and OnExChangeButton answers a press with a toast.
  if (isExchange && m_purchaseButton != nullptr) m_purchaseButton->SetGrayout(!canPurchase);
}

void ShopExchangeSkinShopWindow::SetupViewOnlyWindow(int unit_id, int skin_id, int orderInLayer) {
  ShowSkin(unit_id, skin_id, orderInLayer);
}

// A grey button still delivers its press, which ends in a toast and leaves the window open.
// Otherwise the accept callback runs before Close, while the window is still open.
void ShopExchangeSkinShopWindow::OnExChangeButton() {
  if (m_purchaseButton != nullptr && m_purchaseButton->IsGrayOut()) {
    MessageData message = cMessageExpand::GetMessage(eMessage::SHOP_EXCHANGE_NOT_ENOUGH_MATERIAL);
    // Falls back to a second message when the first one is not enabled in the message data.
    if (!message.IsEnable()) message = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
    ShowToast(message.message());
    return;
  }
  if (m_onAccept) m_onAccept();
  Close();
}

void ShopExchangeSkinShopWindow::OnPurchaseButton() {
  Close();
  // The shop's top page is looked up after this window closes; if it is not open, the press only
  // closes the window.
  if (engine::Ref<cShopStatePageMain> top = cShopStatePageMain::FindOpen()) top->OpenStonePage();
}

// Keeps one toast at a time: the previous one is cancelled and destroyed before the next is
// requested. The text is recorded at once, while m_toast is filled only when the callback delivers
// the object.
void ShopExchangeSkinShopWindow::ShowToast(const std::string& message) {
  m_lastToast = message;
  if (m_toast != nullptr) {
    m_toast->Cancel();
    engine::Destroy(m_toast->gameObject());
    m_toast = nullptr;
  }
  engine::Ref<ShopExchangeSkinShopWindow> self(this);
  cToastTypeExpand::MakeToast(eToastType::Fast, message, [self](engine::Ref<ToastObject> toast) {
    if (self != nullptr) self->m_toast = toast;
  });
}
