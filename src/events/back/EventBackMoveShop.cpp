/*
 * Ties an event to its shop tab: Setup looks the tab up, keeps its id and main wallet, and the
 * button opens the purchase window there. The count and the click both read that stored state, so
 * Setup has to run before either can show or open the right tab. When the window has finished
 * closing, the count is read again.
 */
#include "events/back/EventBackMoveShop.h"

#include "account/possessions/cWalletManager.h"
#include "account/states/shop/eShopWindowType.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/ShopDataBase.h"
#include "quest/state/cQuestStateTypeExpand.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/icons/wallet/WalletIcons.h"

// The base runs first, then each widget reference goes through the clone map; a new reference
// member needs its own line here.
void EventBackMoveShop::OnCloned(const engine::CloneMap& map) {
  EventBackBase::OnCloned(map);
  m_moveShop = map(m_moveShop);
  m_icon = map(m_icon);
  m_text = map(m_text);
  m_buttonText = map(m_buttonText);
}

std::string EventBackMoveShop::WalletIconPath(const std::string& category, const std::string& name) {
  if (!cQuestStateTypeExpand::IsPlainResourceId(category) || !cQuestStateTypeExpand::IsPlainResourceId(name)) {
    engine::Debug::LogError("event shop: the wallet \"" + category + "\" / \"" + name +
                            "\" is not a plain name; its icon is not loaded");
    // Callers see a rejected name only as an empty path, so the log is the one place that says
    // why.
    return {};
  }
  return engine::text::Format("Icon/Wallet/{0}_{1}.png", category, name);
}

void EventBackMoveShop::Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage) {
  EventBackBase::Setup(eventId, chapterId, std::move(ownerPage));
  const EventDataBase& events = *EventDataBase::Instance();
  if (m_buttonText != nullptr) {
    const eMessage key =
        events.IsSubStoryEvent(eventId) ? eMessage::EVENT_EXCHANGE_BUTTON_TEXT : eMessage::EVENT_SHOP_BUTTON_TEXT;
    m_buttonText->SetText(cMessageExpand::GetMessage(key).message());
  }
  // An event without a shop id gets 0, which then goes through the same tab lookup as a real id.
  shopId = events.GetEventShopId(eventId).value_or(0);
  // Cleared before the lookup, so a repeated Setup that finds no tab cannot keep the previous
  // event's wallet.
  m_walletCategory.clear();
  m_walletName.clear();
  if (const cShopTab* tab = ShopDataBase::Instance()->GetShopTabData(shopId)) {
    m_walletCategory = tab->main_draw_wallet_category;
    m_walletName = tab->main_draw_wallet_name;
  } else {
    engine::Debug::LogError("event shop: event " + std::to_string(eventId) + " names shop tab " + std::to_string(shopId) +
                            ", which is not in the shop tab table");
  }
  // Needs the wallet names set just above; called earlier it would count the old wallet or none.
  RefreshPossessCount();
  if (m_icon != nullptr) {
    // A missing tab was already logged, so the empty category skips WalletIconPath and its second
    // error.
    const std::string path = m_walletCategory.empty() ? std::string() : WalletIconPath(m_walletCategory, m_walletName);
    cImageUtl::LoadStockOfImageSprite(m_icon, path, nullptr, false);
  }
  if (m_moveShop != nullptr) {
    engine::Ref<EventBackMoveShop> self(this);
    m_moveShop->onClick().SetListener([self] {
      if (self != nullptr) self->OnMoveShop();
    });
  }
}

void EventBackMoveShop::RefreshPossessCount() {
  if (m_text == nullptr) return;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  WalletIcons::IconDataPtr icon = wallets != nullptr && !m_walletCategory.empty()
                                      ? WalletIcons::CreateIconData(*wallets, m_walletCategory, m_walletName)
                                      : nullptr;
  // No wallet manager, no wallet category and no icon data all end here as "0".
  m_text->SetText(icon != nullptr ? std::to_string(icon->GetPossNum()) : "0");
}

void EventBackMoveShop::OnMoveShop() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  engine::Ref<EventBackMoveShop> self(this);
  WindowPurchaseBase::Open(
      WindowPurchaseBase::ParentType::TopPopup, scene != nullptr ? scene->GetActiveOrderInLayer() : 0,
      static_cast<int>(eShopWindowType::ExchangePage), shopId,
      [self](engine::Ref<WindowPurchaseBase> window) {
        if (window == nullptr) return;
        // Purchases may have changed the wallet, so the count is refreshed once closing is done.
        window->AddFinishCloseFunction([self] {
          if (self != nullptr) self->RefreshPossessCount();
        });
      },
      true, WindowPurchaseBase::PurchaseWindowType::BasicPage);
}
