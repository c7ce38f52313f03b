#include "shop/window/ShopTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "shop/list/cShopListItemBase.h"
#include "shop/window/ShopTabContent.h"
#include "shop/window/WindowPurchaseBase.h"

namespace {

template <class T, class V, class Owner>
engine::FieldSpec Member(const char* name, V Owner::*member) {
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& c, V v) { c.*member = std::move(v); });
}

// The component at or above the sender, else the template copy's own.
template <class T>
engine::Ref<T> Find(const engine::EventCall& call) {
  if (call.sender != nullptr) {
    if (auto up = call.sender->template GetComponentInParent<T>(true)) return up;
  }
  if (call.root == nullptr) return nullptr;
  auto own = call.root->template GetComponent<T>();
  return own != nullptr ? own : call.root->template GetComponentInChildren<T>(true);
}

template <class T, class F>
void Allow(const char* name, F f) {
  engine::TemplateHandlers::Allow(name, [f](const engine::EventCall& call) {
    if (auto c = Find<T>(call)) f(*c);
  });
}

}  // namespace

void RegisterShopTemplateTypes() {
  {
    using T = WindowPurchaseBase;
    engine::ComponentRegistry::Register<T>(
        "WindowPurchaseBase",
        {Member<T>("baseCanvas", &T::m_baseCanvas), Member<T>("animator", &T::m_animator),
         Member<T>("scrollLeftImage", &T::m_scrollLeftImage), Member<T>("scrollRightImage", &T::m_scrollRightImage),
         Member<T>("tabScroll", &T::m_tabScroll), Member<T>("toggleButtonGroup", &T::m_toggleButtonGroup),
         Member<T>("shopTabContent", &T::m_shopTabContent), Member<T>("walletCount", &T::m_walletCount),
         Member<T>("walletNameText", &T::m_walletNameText), Member<T>("itemListScroll", &T::m_itemListScroll),
         Member<T>("shopListItem", &T::m_shopListItem), Member<T>("shopListItemPanel", &T::m_shopListItemPanel),
         Member<T>("dateRoot", &T::m_dateRoot), Member<T>("dateText", &T::m_dateText),
         Member<T>("timerText", &T::m_timerText), Member<T>("itemNoneRoot", &T::m_itemNoneRoot),
         Member<T>("unitAwakingLimitText", &T::m_UnitAwakingLimitText), Member<T>("tradeLawRoot", &T::m_tradeLawRoot),
         Member<T>("closeButton", &T::m_closeButton)});
    Allow<T>("Shop.Purchase.OnCloseButton", [](T& c) { c.OnCloseButton(); });
  }
  {
    using T = ShopTabContent;
    engine::ComponentRegistry::Register<T>(
        "ShopTabContent", {Member<T>("toggleButton", &T::m_toggleButton), Member<T>("nameText", &T::m_nameText),
                           Member<T>("newMark", &T::m_newMark)});
  }
  {
    using T = cShopListItemBase;
    engine::ComponentRegistry::Register<T>(
        "cShopListItemBase",
        {Member<T>("itemName", &T::m_itemName), Member<T>("itemDescription", &T::m_itemDescription),
         Member<T>("itemCost", &T::m_itemCost), Member<T>("itemStockDrawRoot", &T::m_itemStockDrawRoot),
         Member<T>("itemBuyLimitNumber", &T::m_itemBuyLimitNumber), Member<T>("remainingNumber", &T::m_remainingNumber),
         Member<T>("purchaseButton", &T::m_purchaseButton), Member<T>("disabledObject", &T::m_disabledObject),
         Member<T>("priceItemName", &T::m_priceItemName)});
    Allow<T>("Shop.ListItem.OnPurchaseButton", [](T& c) { c.OnPurchaseButton(); });
    Allow<T>("Shop.ListItem.OnInfoButton", [](T& c) { c.OnInfoButton(); });
  }
}
