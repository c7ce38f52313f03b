/*
 * Runs the exchange dialog from opening to the server's answer. SetupPriceItem stores the held
 * amount of the price in m_heldPrice and sets the slider's maximum, and SetupPriceCount redraws
 * the texts for a quantity. Slider changes come back through OnSliderChangeValue to
 * SetupPriceCount, which first lets ActionPriceLimit lower a quantity that would pass a possession
 * cap. OnExChangeButton chooses between a forced exchange, a refusal toast, a confirmation and the
 * plain request. The request itself goes out through SendExchange, which can work without a live
 * window.
 */
#include "shop/exchange/WindowExchangeDetail.h"

#include <algorithm>
#include <cmath>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/cShopDataTable.h"
#include "server/access/ServerAccessManager.h"
#include "shop/top/cShopStatePageMain.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// Takes a component and switches its game object; the overload below takes the game object itself.
// Both skip null references, so a widget may be left unset.
template <class T>
void Show(const engine::Ref<T>& c, bool shown) {
  if (c != nullptr && c->gameObject() != nullptr) c->gameObject()->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

std::string Number(int64_t value) { return cMessageExpand::GetMessage(eMessage::SHOP_COMMMA_NUMBER, {value}).message(); }

// Reads a balance of the wallet's "point" category; without a wallet manager it counts as 0.
int64_t Held(const char* name) {
  auto wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetValue("point", name) : 0;
}

}  // namespace

// With "stone", a negative rest is the part that free stones cannot cover, and it is taken from
// the paid ones: 250 free and 100 paid at a cost of 300 give a rest of -50, so 0 free and 50 paid.
// A price name outside the three branches leaves both balances as held and both show flags false.
StoneSplit StoneSplit::Of(const std::string& priceName, int64_t num, int64_t price, int64_t freeHeld, int64_t paidHeld) {
  // Filled in declaration order, so each after-value starts equal to what is held.
  StoneSplit split{freeHeld, freeHeld, paidHeld, paidHeld};
  const int64_t cost = num * price;
  const int64_t rest = freeHeld - cost;
  if (priceName == "stone") {
    // Free stones are spent first, paid stones pay the rest.
    split.freeAfter = std::max<int64_t>(rest, 0);
    split.paidAfter = paidHeld + std::min<int64_t>(rest, 0);
    split.showFree = split.showPaid = true;
  } else if (priceName == "free_coin") {
    split.freeAfter = std::max<int64_t>(rest, 0);
    split.showFree = true;
  } else if (priceName == "paid_coin") {
    // A cost above the balance stops at 0: 100 paid stones against 3 × 50 give 0, not -50.
    split.paidAfter = std::max<int64_t>(paidHeld - cost, 0);
    split.showPaid = true;
  }
  return split;
}

std::shared_ptr<CoroutineRunner> WindowExchangeDetail::Open(ParentType parentType, int sortingOrder, int shopId,
                                                            Callback callback) {
  return WindowPageManager::CreateWindowAsync<WindowExchangeDetail>(
      kPrefabPath,
      [=](engine::Ref<WindowExchangeDetail> window) {
        if (window == nullptr) return;
        // Must be set before Setup, which reads it to decide on the purchase button.
        window->IsPurchase = true;
        // The window sits 50 above the caller's order, so 1000 becomes 1050.
        window->SetupCanvas(sortingOrder + 50);
        window->Setup(shopId);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(window), WindowPageManager::Adjunct::PanelBack,
                          static_cast<WindowPageManager::ParentType>(parentType));
        if (callback) callback(window);
      },
      CanvasCoverManager::Type::None, true);
}

// Truncates toward zero, so 2.9 counts as 2. Without a slider the result is 0, which
// OnExChangeButton treats as nothing to exchange.
int WindowExchangeDetail::SliderValue() const {
  return m_slider != nullptr ? static_cast<int>(std::trunc(m_slider->value())) : 0;
}

// The caps have to be loaded by SetupRemainingPurchaseMaxNum before SetupPriceCount tests the
// quantity against them. Returns null when the base class finds no product; m_shopId is already
// set by then.
const cShopData* WindowExchangeDetail::Setup(int shopId) {
  m_shopId = shopId;
  const cShopData* shop = WindowPurchaseDetailsBase::Setup(shopId);
  if (shop == nullptr) return nullptr;
  const bool stonePrice = shop->IsAnyStonePrice();
  if (stonePrice) {
    // A stone-priced product that fails CanPurchase gets the purchase button in place of the
    // exchange button, but only in a window marked with IsPurchase.
    if (IsPurchase && !shop->CanPurchase()) {
      Show(m_purchase, true);
      Show(m_exchange, false);
    }
    Show(m_resource, false);
    Show(m_possession, false);
    // A price in paid stones only hides the free balance.
    Show(m_freeCoin, !shop->IsPriceStonePaid());
    Show(m_paidCoin, true);
    SetText(m_coinText, cMessageExpand::GetMessage(shop->IsPriceStonePaid() ? eMessage::SHOP_EXCHANGE_PAID_COIN_TEXT
                                                                            : eMessage::SHOP_EXCHANGE_FREE_COIN_TEXT)
                            .message());
  } else if (m_slider != nullptr && m_slider->maxValue() <= 0 && m_exchange != nullptr) {
    // Not even one can be exchanged. The greyed button keeps its handler, and OnExChangeButton
    // uses the grey state to choose a toast that says why.
    m_exchange->SetGrayout(true);
  }
  Show(m_coinText, stonePrice);
  SetupRemainingPurchaseMaxNum();
  SetupPriceCount(SliderValue());
  Show(m_exchangeNumAreaRect, shop->BuyRemainingNumber() > 1);
  if (m_fastToast != nullptr) m_fastToast->Init();
  return shop;
}

std::shared_ptr<cIconKeysData> WindowExchangeDetail::SetupPriceItem(const cShopData& shopData) {
  std::shared_ptr<cIconKeysData> price = WindowPurchaseDetailsBase::SetupPriceItem(shopData);
  // SetupPriceCount subtracts from this stored amount and does not ask the wallet again.
  m_heldPrice = price != nullptr ? price->GetPossNum() : 0;
  SetPriceItemValue(shopData.price, 0);
  SetText(m_priceItemNameText, price != nullptr ? price->IconName() : shopData.price_name);
  SetText(m_beforePriceItemValueText, Number(m_heldPrice));
  const int64_t max = shopData.CanPurchaseNum(m_heldPrice, shopData.price);
  SetText(m_exChangeMaxValueText, std::to_string(max));
  if (m_slider != nullptr) m_slider->SetMaxValue(static_cast<float>(max));
  return price;
}

void WindowExchangeDetail::SetupRemainingPurchaseMaxNum() {
  // Without a product the list becomes empty, so ActionPriceLimit has no cap to apply.
  m_priceMaxValueLimit =
      m_shopData != nullptr ? m_shopData->GetPriceRewardMaxValueLimit() : std::vector<std::pair<cReward, int64_t>>{};
}

// A quantity of 0 is shown as the price of one: a price of 40 reads 40 at 0 and at 1, and 120 at
// 3. The price is widened to int64_t first, so the product is not computed in int.
void WindowExchangeDetail::SetPriceItemValue(int basePriceValue, int purchaseNum) {
  SetText(m_priceItemValueText, Number(int64_t{basePriceValue} * std::max(purchaseNum, 1)));
}

// Redraws what depends on the quantity. When ActionPriceLimit refuses the quantity, the call ends
// before any text is written for it.
void WindowExchangeDetail::SetupPriceCount(int64_t purchaseNum) {
  if (m_shopData == nullptr) return;
  if (ActionPriceLimit(purchaseNum)) {
    // The redraw for the lowered value compares with the slider's own maximum, which can lie above
    // the cap, so the plus button is greyed here afterwards.
    if (m_sliderPlusButton != nullptr) m_sliderPlusButton->SetGrayOut(true);
    return;
  }
  const cShopData& shop = *m_shopData;
  SetText(m_exChangeValueText, std::to_string(purchaseNum));
  SetText(m_afterStockValueText, std::to_string(shop.BuyRemainingNumber() - purchaseNum));
  SetText(m_afterPriceItemValueText, Number(m_heldPrice - purchaseNum * shop.price));
  // Only the first reward feeds the stamina and rank previews; with no rewards the count is 0 and
  // nothing is added.
  const int64_t firstCount = shop.ShopRewards().empty() ? 0 : shop.ShopRewards().front().Count();
  auto user = UserData::Instance();
  const bool stamina = shop.IsStamina();
  Show(m_staminaImage, stamina);
  if (stamina) {
    const int64_t now = user->StaminaLevel.Stamina();
    SetText(m_staminaBeforeText, std::to_string(now));
    SetText(m_StaminaAfterText, std::to_string(now + purchaseNum * firstCount));
  }
  if (shop.IsAnyStonePrice()) {
    const StoneSplit split = StoneSplit::Of(shop.price_name, purchaseNum, shop.price, Held("free_coin"), Held("paid_coin"));
    if (split.showFree && m_freeCoin != nullptr) m_freeCoin->SetCost(split.freeBefore, split.freeAfter);
    if (split.showPaid && m_paidCoin != nullptr) m_paidCoin->SetCost(split.paidBefore, split.paidAfter);
  } else {
    SetPriceItemValue(shop.price, static_cast<int>(purchaseNum));
  }
  const bool exp = shop.IsPlayerExp();
  Show(m_playerRankImage, exp);
  if (exp) {
    SetText(m_playerRankBeforeText, std::to_string(user->StaminaLevel.Level()));
    // The new rank is looked up from the total experience after the exchange, not added to the
    // present level.
    SetText(m_playerRankAfterText,
            std::to_string(user->StaminaLevel.GetUserLevelByExp(user->StaminaLevel.Exp() + purchaseNum * firstCount)));
  }
  if (m_slider != nullptr) {
    // When minimum and maximum are equal, both buttons are grey.
    if (m_sliderPlusButton != nullptr) m_sliderPlusButton->SetGrayOut(m_slider->value() >= m_slider->maxValue());
    if (m_sliderMinusButton != nullptr) m_sliderMinusButton->SetGrayOut(m_slider->value() <= m_slider->minValue());
  }
}

// Returns true when the quantity was refused. A room equal to the quantity still passes. With a
// room of 3, a quantity of 5 shows the cap in a toast, moves the slider to 3 and returns true
// without looking at later entries.
bool WindowExchangeDetail::ActionPriceLimit(int64_t purchaseNum) {
  for (const auto& [reward, room] : m_priceMaxValueLimit) {
    if (room >= purchaseNum) continue;
    auto wallets = cWalletManager::Instance();
    std::shared_ptr<cIconKeysData> icon =
        wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()) : nullptr;
    // A reward whose icon is a unit is not held to its cap here.
    if (std::dynamic_pointer_cast<cIconKeysDataUnit>(icon) != nullptr) {
      engine::Debug::Log("ユニットやな");
      continue;
    }
    const std::string name = icon != nullptr ? icon->IconName() : reward.Name();
    const int64_t cap = icon != nullptr ? icon->GetMaxPossNum() : 0;
    ShowToastText(cMessageExpand::GetMessage(eMessage::CAVEAT_POSSESSION_MAX_TEXT, {name, cap, std::string()}).message());
    // Raises the change event, which redraws for the lower value and checks the other caps.
    if (m_slider != nullptr) m_slider->SetValue(static_cast<float>(room));
    return true;
  }
  return false;
}

// Adds to the slider without the range check and toasts of OnSliderAdd.
void WindowExchangeDetail::ForceSliderAdd(int value) {
  if (m_slider != nullptr) m_slider->SetValue(m_slider->value() + static_cast<float>(value));
}

void WindowExchangeDetail::SetEnableInfo(bool isEnable) {
  Show(m_resourceContentArea, isEnable);
  Show(m_exchangeNumAreaRect, isEnable);
}

void WindowExchangeDetail::OnSliderChangeValue() { SetupPriceCount(SliderValue()); }

void WindowExchangeDetail::OnSliderAdd(int value) {
  if (m_slider == nullptr) return;
  // Landing exactly on either end is allowed; only a step beyond it is refused, and the slider
  // then stays where it was.
  const float next = m_slider->value() + static_cast<float>(value);
  if (next < m_slider->minValue()) {
    ShowToast(eMessage::SHOP_EXCHANGE_VALUE_MIN);
  } else if (next > m_slider->maxValue()) {
    ShowToast(eMessage::SHOP_EXCHANGE_VALUE_MAX);
  } else {
    m_slider->SetValue(next);
  }
}

// The order of the checks matters: a forced exchange skips all the others, and a grey button is
// explained before a quantity of 0 ends the call silently.
void WindowExchangeDetail::OnExChangeButton() {
  if (OnForceExChange) {
    OnForceExChange();
    Close();
    return;
  }
  if (m_shopData == nullptr) return;
  if (m_exchange != nullptr && m_exchange->IsGrayOut()) {
    // With stock remaining, the price is what is lacking; otherwise the purchase limit is reached,
    // and skins have their own wording.
    if (m_shopData->BuyRemainingNumber() > 0)
      ShowToast(eMessage::SHOP_EXCHANGE_NOT_ENOUGH_MATERIAL);
    else
      ShowToast(m_shopData->IsUnitSkin() ? eMessage::SHOP_EXCHANGE_LIMIT_SKIN : eMessage::SHOP_EXCHANGE_LIMIT_ITEM);
    return;
  }
  if (SliderValue() <= 0) return;
  if (ConfirmExchange) {
    // The confirmation may close this window first: the exchange keeps what it needs.
    engine::Ref<WindowExchangeDetail> self(this);
    const int shopId = m_shopId;
    const int quantity = SliderValue();
    auto done = OnCompleteExchangeEvent;
    ConfirmExchange([self, shopId, quantity, done] {
      // An active window goes through the virtual call, so a derived window sends its own request,
      // and the quantity is read again. Otherwise the copies taken above are sent.
      if (self != nullptr && self->isActiveAndEnabled())
        self->ActionPurchaseShopItem();
      else
        SendExchange(nullptr, shopId, quantity, done);
    });
    return;
  }
  ActionPurchaseShopItem();
}

void WindowExchangeDetail::ActionPurchaseShopItem() {
  // The quantity is read now: the window may be gone when the answer comes.
  SendExchange(engine::Ref<WindowExchangeDetail>(this), m_shopId, SliderValue(), OnCompleteExchangeEvent);
}

// Static, because the window may be null: then only done is called. Without a server the failure
// is logged, the window stays open and done is not called.
void WindowExchangeDetail::SendExchange(engine::Ref<WindowExchangeDetail> window, int shopId, int quantity,
                                        std::function<void(int)> done) {
  auto server = ServerAccessManager::Instance();
  if (server == nullptr) {
    engine::Debug::LogError("shop: no server access to exchange product " + std::to_string(shopId));
    return;
  }
  // The opener hears of a granted exchange even when the window has gone meanwhile.
  server->ExchangeShopItem(
      shopId, quantity,
      [window, quantity, done](std::shared_ptr<ServerData::ExchangeShopItemResponseData>) {
        if (window != nullptr) window->Close();
        if (done) done(quantity);
      },
      nullptr);
}

void WindowExchangeDetail::OnPurchaseButton() {
  Close();
  // The stone page opens only if the shop's main page is found; otherwise the press just closes
  // this window.
  if (engine::Ref<cShopStatePageMain> top = cShopStatePageMain::FindOpen()) top->OpenStonePage();
}

void WindowExchangeDetail::ShowToast(eMessage key) {
  MessageData message = cMessageExpand::GetMessage(key);
  // A key whose message is not enabled falls back to the FOLLOW_TEXT_SEARCH_ERROR message.
  if (!message.IsEnable()) message = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
  ShowToastText(message.message());
}

void WindowExchangeDetail::ShowToastText(const std::string& text) {
  // Stored even when there is no toast widget, so LastToast reports the request either way.
  m_lastToast = text;
  if (m_fastToast != nullptr) m_fastToast->PlayToast(text);
}
