/*
 * Runs a product-list window with its tabs, products, held currency and end date, and leads a
 * purchase to its result. Open creates the section's prefab, configures it and opens it; the tabs
 * are built when opening starts, and SelectTab fills the list from a stored query. A row's button
 * reaches OnPurchase, which picks a detail window, and completion returns through AfterPurchase,
 * which runs the query again. m_shopListItems finds a row by product id and m_shopListOrder holds
 * the display order, so both must change together. Callbacks that capture the window test their
 * reference before using it.
 */
#include "shop/window/WindowPurchaseBase.h"

#include <algorithm>
#include <charconv>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/TemporaryData.h"
#include "account/states/shop/eShopWindowType.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "home/stone/WindowPageStoneDetailsViewPopup.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/MessageData.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/data/PurchaseDetailWindows.h"
#include "shop/exchange/WindowExchangeAwakePointDetail.h"
#include "shop/law/cShopTradeLawContent.h"
#include "shop/result/ShopPurchaseResult.h"
#include "shop/skin/ShopExchangeSkinShopWindow.h"
#include "ui/dialogs/WindowCheckStonePage.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"
#include "unit/select/cMenuUnitSelect.h"

namespace {

using Status = cShopListItemBase::eGrayOutStatus;

// Fixed orders that do not depend on the window's own: the skin window lies above the unit
// selection, and the result's skin layer, 1450, lies above both.
constexpr int kSkinWindowOrder = 1400;
constexpr int kUnitSelectOrder = 1350;
constexpr const char* kStoneInfoPath = "UI/Shop/Shop_Confirm_Stone.prefab";

// Parts of a section's template are optional, so these three helpers pass over null instead of
// making each caller test for it.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

template <class T>
void ShowOf(const engine::Ref<T>& component, bool shown) {
  if (component != nullptr) component->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// The products of a tab as the list shows them: in term, sold-out rows hidden when they ask
// for it, available before sold out, then priority descending.
std::vector<const cShopData*> TermProducts(int tabId) {
  std::vector<const cShopData*> rows;
  // A row is left out only when it is both sold out and marked to hide; other sold-out rows stay
  // and move to the end.
  for (const cShopData* row : ShopDataBase::Instance()->GetTabTermShopData(tabId))
    if (!(row->sold_out_hide && row->IsOutOfStock())) rows.push_back(row);
  // The stock state is read once per row and kept beside it, so the comparison sees the same
  // answer throughout the sort, as std::stable_sort requires.
  std::vector<std::pair<const cShopData*, bool>> keyed;
  for (const cShopData* row : rows) keyed.emplace_back(row, row->IsOutOfStock());
  // With priorities 5 (sold out), 3 and 9, the result is 9, 3, 5. Rows equal in both respects keep
  // the order of the table.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.second != b.second) return !a.second;
    return a.first->sort_priority > b.first->sort_priority;
  });
  rows.clear();
  for (const auto& [row, soldOut] : keyed) rows.push_back(row);
  return rows;
}

// Some product's icon is a unit card of card type Unit.
bool OffersUnitCard(const std::vector<const cShopData*>& rows) {
  auto factory = GameDataFactory::Instance();
  if (factory == nullptr) return false;
  for (const cShopData* row : rows) {
    if (row->iconWalletCategory != "unit") continue;
    int cardId = 0;
    const std::string& name = row->iconWalletName;
    // Only the error code is checked, so digits followed by other characters still give a number:
    // "12a" reads as 12. A name without leading digits fails, and the row is skipped.
    if (std::from_chars(name.data(), name.data() + name.size(), cardId).ec != std::errc()) continue;
    const auto card = factory->GetPlayerUnitCard(cardId);
    if (card != nullptr && card->type == CardType::Unit) return true;
  }
  return false;
}

ShopPurchaseResult::Orders ResultOrders(int sortingOrder) {
  ShopPurchaseResult::Orders orders;
  orders.acquisition = 500;
  orders.skin = 1450;
  // Dialogs follow the window, so order 300 puts them at 350, while the other two layers are
  // fixed.
  orders.dialogs = sortingOrder + 50;
  return orders;
}

}  // namespace

std::string WindowPurchaseBase::PrefabPath(int shopWindowType) {
  // The type number is part of the file name: type 3 loads UI/Shop/Shop_3.prefab, so a new section
  // needs a prefab with its number.
  return engine::text::Format("UI/Shop/Shop_{0}.prefab", shopWindowType);
}

int WindowPurchaseBase::SortingOrderOver(int callerOrder) {
  // A caller below the minimum is raised exactly to it; one at or above it gets 50 more than its
  // own order, so the window covers the caller.
  return callerOrder < MinSortingOrder ? MinSortingOrder : callerOrder + 50;
}

std::shared_ptr<CoroutineRunner> WindowPurchaseBase::Open(ParentType parentType, int sortingOrder, int shopWindowType,
                                                          Callback callback, bool ignoreIfExistsOpen,
                                                          PurchaseWindowType purchaseWindowType) {
  // 0 stands for no particular tab and no particular product; the shorter overloads all end in the
  // longest one.
  return Open(parentType, sortingOrder, shopWindowType, 0, 0, std::move(callback), ignoreIfExistsOpen, purchaseWindowType,
              false);
}

std::shared_ptr<CoroutineRunner> WindowPurchaseBase::Open(ParentType parentType, int sortingOrder, int shopWindowType,
                                                          int shopTabId, Callback callback, bool ignoreIfExistsOpen,
                                                          PurchaseWindowType purchaseWindowType) {
  return Open(parentType, sortingOrder, shopWindowType, shopTabId, 0, std::move(callback), ignoreIfExistsOpen,
              purchaseWindowType, false);
}

std::shared_ptr<CoroutineRunner> WindowPurchaseBase::Open(ParentType parentType, int sortingOrder, int shopWindowType,
                                                          int shopTabId, int shopDataId, Callback callback,
                                                          bool ignoreIfExistsOpen, PurchaseWindowType purchaseWindowType) {
  return Open(parentType, sortingOrder, shopWindowType, shopTabId, shopDataId, std::move(callback), ignoreIfExistsOpen,
              purchaseWindowType, false);
}

std::shared_ptr<CoroutineRunner> WindowPurchaseBase::Open(ParentType parentType, int sortingOrder, int shopWindowType,
                                                          int shopTabId, int shopDataId, Callback callback,
                                                          bool ignoreIfExistsOpen, PurchaseWindowType purchaseWindowType,
                                                          bool isSingleTab) {
  // A BasicPage is opened with the PanelBack adjunct; a ShopPage gets none.
  const auto adjunct = purchaseWindowType == PurchaseWindowType::BasicPage ? WindowPageManager::Adjunct::PanelBack
                                                                           : WindowPageManager::Adjunct::None;
  return WindowPageManager::CreateWindowAsync<WindowPurchaseBase>(
      PrefabPath(shopWindowType),
      [=](engine::Ref<WindowPurchaseBase> page) {
        // When creation fails, everything ends here and the caller's callback is not run.
        if (page == nullptr) return;
        page->SetupCanvas(SortingOrderOver(sortingOrder));
        page->m_parentType = parentType;
        page->m_isSingleTab = isSingleTab;
        page->PurchaseTypeSetting(purchaseWindowType);
        // Only registers work for the start of opening, so it has to come before OpenPage, as do
        // the single-tab flag and parent type that this work relies on.
        page->Setup(shopWindowType, shopTabId, shopDataId);
        // A section whose template holds the legal notices opens them under its own parent.
        if (auto notices = page->gameObject()->GetComponentInChildren<pav::ui::shop::cShopTradeLawContent>(true))
          notices->Setup(parentType);
        engine::Ref<WindowPurchaseBase> self = page;
        // Tied to enabling and not called directly, so the animation also plays when the page is
        // shown again.
        page->AddOnEnableFunction([self, purchaseWindowType] {
          if (self != nullptr) self->PlayAnimation(purchaseWindowType);
        });
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(page), adjunct, static_cast<WindowPageManager::ParentType>(parentType));
        // Comes last, so the caller receives a page that is configured and already handed to the
        // page manager.
        if (callback) callback(page);
      },
      CanvasCoverManager::Type::None, false, false, ignoreIfExistsOpen);
}

void WindowPurchaseBase::SetupCanvas(int sortingOrder) {
  if (m_baseCanvas != nullptr) m_baseCanvas->SetSortingOrder(sortingOrder);
}

// Without a canvas the order counts as 0, and windows opened from here are placed relative to
// that.
int WindowPurchaseBase::SortingOrder() const { return m_baseCanvas != nullptr ? m_baseCanvas->sortingOrder() : 0; }

void WindowPurchaseBase::DisableCloseButton() {
  if (m_closeButton != nullptr) m_closeButton->gameObject()->SetActive(false);
}

void WindowPurchaseBase::PurchaseTypeSetting(PurchaseWindowType type) {
  // A ShopPage belongs to the shop screen, so it loses its close button and fades like a scene; a
  // BasicPage keeps the motions of its prefab.
  if (type == PurchaseWindowType::ShopPage) {
    DisableCloseButton();
    if (m_motionObject != nullptr) {
      m_motionObject->SetFadeInMotion(FadeInOutMotion::Scene_FadeIn_Center);
      m_motionObject->SetFadeOutMotion(FadeInOutMotion::Scene_FadeOut_Center);
    }
  }
  m_purchaseWindowType = type;
}

void WindowPurchaseBase::PlayAnimation(PurchaseWindowType type) {
  if (m_animator != nullptr) m_animator->Play(type == PurchaseWindowType::ShopPage ? "Shop1" : "Normal");
}

void WindowPurchaseBase::Setup(int shopWindowType, int shopTabId, int shopDataId) {
  m_shopType = shopWindowType;
  engine::Ref<WindowPurchaseBase> self(this);
  // Not forced, so pressing the tab that is already selected does not rebuild the list.
  if (m_toggleButtonGroup != nullptr)
    m_toggleButtonGroup->SetPressEvent([self](int tabId) {
      if (self != nullptr) self->SelectTab(tabId, false);
    });
  m_currentTabId = 0;
  Show(m_tradeLawRoot, false);
  // The tabs come first because the row for shopDataId exists only once its tab has been selected.
  // A product that is not on the selected tab is not found, and the window then just shows its
  // list.
  AddStartOpenFunction([self, shopTabId, shopDataId] {
    if (self == nullptr) return;
    self->SetupTabs(shopTabId);
    if (shopDataId <= 0) return;
    const auto found = self->m_shopListItems.find(shopDataId);
    if (found != self->m_shopListItems.end() && found->second != nullptr) found->second->OnPurchaseButton();
  });
}

std::vector<const cShopTab*> WindowPurchaseBase::GetTabDataForSetup(int shopTabId) const {
  const cShopTab* given = ShopDataBase::Instance()->GetShopTabData(shopTabId);
  // A sub-story tab is shown by itself even if the caller did not ask for a single tab, as the
  // normal selection below leaves such tabs out.
  if (m_isSingleTab || (given != nullptr && given->IsSubStory())) {
    if (given == nullptr) return {};
    return {given};
  }
  std::vector<const cShopTab*> rows;
  for (const cShopTab* tab : ShopDataBase::Instance()->GetTypeShopTabData(m_shopType))
    if (tab->IsBeingHeld() && !tab->IsSubStory()) rows.push_back(tab);
  // Ascending, so priority 1 comes before 2, the reverse of the products' order. Stable, so equal
  // tabs keep their table order.
  std::stable_sort(rows.begin(), rows.end(), [](const cShopTab* a, const cShopTab* b) { return a->priority < b->priority; });
  return rows;
}

void WindowPurchaseBase::SetupToggleButtons(const std::vector<const cShopTab*>& rows) {
  // The pattern is switched on while it is copied so that the copies start out active, and is
  // hidden again at the end.
  ShowOf(m_shopTabContent, true);
  // The group lets go of the old buttons before their objects are destroyed.
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->RemoveAll();
  for (auto& [id, view] : m_shopTabs)
    if (view != nullptr) engine::Destroy(view->gameObject());
  m_shopTabs.clear();
  ShopState& shopState = UserData::Instance()->ShopState;
  for (const cShopTab* row : rows) {
    // A skipped tab never enters m_shopTabs, so having a row in the table does not prove that a
    // tab is on screen.
    if (row->IsEmptyHide() && !shopState.AnyShopTabItem(row->id)) continue;
    if (m_shopTabContent == nullptr) break;
    engine::Ref<ShopTabContent> view = engine::Instantiate(m_shopTabContent, m_shopTabContent->transform()->parent());
    // The mark has to be worked out before a tab is selected, because SetupShopItemList records
    // that tab's products as viewed.
    view->Setup(*row, shopState.ExistsNotViewShopDataInTab(row->id));
    if (m_toggleButtonGroup != nullptr && view->m_tabToggleButton != nullptr)
      m_toggleButtonGroup->Add(view->m_tabToggleButton, row->id, false);
    m_shopTabs[row->id] = view;
  }
  ShowOf(m_shopTabContent, false);
}

void WindowPurchaseBase::SetupTabs(int shopTabId) {
  SetupToggleButtons(GetTabDataForSetup(shopTabId));
  int current = 0;
  // Takes the first row that really got a button. If the rows are 4, 7 and 9 and tab 4 was skipped
  // for being empty, tab 7 is chosen.
  if (shopTabId < 1) {
    // The first tab in the order shown.
    for (const cShopTab* row : GetTabDataForSetup(shopTabId))
      if (m_shopTabs.count(row->id) != 0) {
        current = row->id;
        break;
      }
  } else if (m_shopTabs.count(shopTabId) != 0) {
    current = shopTabId;
  } else {
    // The requested tab may be unknown, out of term or hidden for being empty; none is selected in
    // its place.
    engine::Debug::LogError(engine::text::Format("shopTabId {0} is not defined", shopTabId));
  }
  // Forced, because after a second setup the same id can still be current while its views have
  // just been rebuilt.
  if (current != 0) SelectTab(current, true);
  // Both arrows go off first, as UpdateScrollArrows returns early without a tab scroll and would
  // leave them as the prefab has them.
  Show(m_scrollLeftImage, false);
  Show(m_scrollRightImage, false);
  UpdateScrollArrows();
}

void WindowPurchaseBase::OnTabScrollValueChanged(float) { UpdateScrollArrows(); }

void WindowPurchaseBase::UpdateScrollArrows() {
  if (m_tabScroll == nullptr) return;
  const bool enabled = m_tabScroll->horizontal();
  const float x = m_tabScroll->horizontalNormalizedPosition();
  // The position runs from 0 at the left end to 1 at the right: at 0 only the right arrow shows,
  // at 0.5 both, at 1 only the left. A scroll that cannot move sideways shows neither.
  Show(m_scrollLeftImage, enabled && x > 0.f);
  Show(m_scrollRightImage, enabled && x < 1.f);
}

void WindowPurchaseBase::SelectTab(int selectTabId, bool isForcedUpdate) {
  if (selectTabId == m_currentTabId && !isForcedUpdate) return;
  const auto found = m_shopTabs.find(selectTabId);
  // An id without a button leaves the current tab and its list as they were.
  if (found == m_shopTabs.end() || found->second == nullptr) return;
  m_currentTabId = selectTabId;
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(selectTabId);
  SetupShopItemList(selectTabId);
  // The row is looked up anew and may be gone from the tables; the list is still filled then, but
  // wallet and date are not touched.
  if (const cShopTab* tab = found->second->ShopTab()) {
    SetupCostItemCount(*tab);
    SetupDate(*tab);
  }
  found->second->ActiveAttention(false);
  // Raised last, so listeners find the new tab's list, wallet and date in place.
  if (SelectTabEvent) SelectTabEvent(selectTabId);
}

void WindowPurchaseBase::SetupCostItemCount(const cShopTab& tab) {
  const auto wallets = tab.GetDrawWallets();
  if (wallets.empty()) return;
  // The wallet's raw name and a count of 0 are the fallback when the wallet manager or the icon
  // data is not available. Only the tab's first wallet is shown.
  std::string name = wallets.front().second;
  int64_t held = 0;
  if (auto manager = cWalletManager::Instance()) {
    if (auto icon = WalletIcons::CreateIconData(*manager, wallets.front().first, wallets.front().second)) {
      name = icon->GetIconName();
      held = icon->GetPossNum();
    }
  }
  SetupCostItemText(name, held);
}

void WindowPurchaseBase::SetupCostItemText(const std::string& walletName, int64_t walletCount) {
  SetText(m_walletNameText, walletName);
  // The count goes through a message, so its number format is set in the message table and not
  // here.
  SetText(m_walletCount, cMessageExpand::GetMessage(eMessage::SHOP_COMMMA_NUMBER, {walletCount}).message());
}

void WindowPurchaseBase::SetupDate(const cShopTab& tab) {
  const bool limited = tab.IsTermData();
  Show(m_dateRoot, limited);
  if (!limited) return;
  // The end meant for display wins over the real end; if neither is set, the latest possible time
  // is used.
  const engine::DateTime end = tab.ViewEndAt().value_or(tab.EndAt().value_or(engine::DateTime::MaxValue));
  SetText(m_dateText, end.TryFormat("yyyy/M/d").value_or(std::string()));
  // Hours and minutes have two digits, so five past nine shows as 09:05. A failed format leaves
  // the text empty.
  SetText(m_timerText, end.TryFormat("HH:mm").value_or(std::string()));
}

std::vector<const cShopData*> WindowPurchaseBase::RemoveExpiredSale(const std::vector<const cShopData*>& rows) {
  ShopState& shopState = UserData::Instance()->ShopState;
  std::vector<const cShopData*> kept;
  // Rows without a sales period always stay; the others stay only while the player is inside that
  // period, which the table alone cannot tell.
  for (const cShopData* row : rows)
    if (!row->IsSalesPeriodData() || shopState.IsInPeriod(row->id, false)) kept.push_back(row);
  return kept;
}

void WindowPurchaseBase::SetupShopItemList(int tabId) {
  // A change of tab starts from an empty list, unlike the refresh after a purchase, which keeps
  // the rows that are still offered.
  for (auto& [id, view] : m_shopListItems)
    if (view != nullptr) engine::Destroy(view->gameObject());
  m_shopListItems.clear();
  m_shopListOrder.clear();
  // Takes all products in term, so those hidden for being sold out or past their sale are recorded
  // as viewed too.
  UserData::Instance()->ShopState.SaveShopViewLog(ShopDataBase::Instance()->GetTabTermShopData(tabId));
  engine::Ref<WindowPurchaseBase> self(this);
  // Keeps the tab id and not the rows, so each run sees the current stock and sale periods.
  // AfterPurchase depends on this.
  m_query = [self, tabId]() -> std::vector<const cShopData*> {
    if (self == nullptr) return {};
    return self->RemoveExpiredSale(TermProducts(tabId));
  };
  // Both patterns stay hidden; SetupShopItemListContent activates each copy itself.
  ShowOf(m_shopListItem, false);
  ShowOf(m_shopListItemPanel, false);
  SetupShopItemListContent(tabId, m_query);
  Show(m_itemNoneRoot, m_query().empty());
  // Only a change of tab moves the scroll position. After a purchase it is left alone, so the
  // player stays at the same place.
  if (m_itemListScroll != nullptr) m_itemListScroll->SetNormalizedPosition({1.f, 1.f});
}

// Brings the rows on screen in line with the query while reusing those still offered. Kept rows
// stay where they are, so a product that has just sold out moves to the end only when the tab is
// selected again.
void WindowPurchaseBase::SetupShopItemListContent(int, const Query& tabShopData) {
  const std::vector<const cShopData*> shown = ShopDataBase::Instance()->ExceptStepupShopData(tabShopData());
  // Judged by the rows left after step-up products are taken out.
  if (m_UnitAwakingLimitText != nullptr) m_UnitAwakingLimitText->SetActive(OffersUnitCard(shown));
  std::vector<int> ids;
  for (const cShopData* row : shown) ids.push_back(row->id);
  // Rows that go free their place; a new row takes the place of the latest one freed.
  std::vector<size_t> freed;
  for (size_t i = 0; i < m_shopListOrder.size(); ++i) {
    const int id = m_shopListOrder[i];
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
    if (auto view = m_shopListItems[id]) engine::Destroy(view->gameObject());
    m_shopListItems.erase(id);
    freed.push_back(i);
    // 0 marks the gap. It keeps the later positions valid until new rows have been placed, and no
    // product may use it as an id.
    m_shopListOrder[i] = 0;
  }
  for (const cShopData* row : shown) {
    if (m_shopListItems.count(row->id) != 0) continue;
    // Awakening points and skins use the panel pattern if the template has one.
    const engine::Ref<cShopListItemBase>& origin =
        (row->IsAwakePoint() || row->IsUnitSkin()) && m_shopListItemPanel != nullptr ? m_shopListItemPanel : m_shopListItem;
    if (origin == nullptr) break;
    // Without a scroll content the copies go beside their pattern.
    engine::Transform* parent = m_itemListScroll != nullptr && m_itemListScroll->content() != nullptr
                                    ? static_cast<engine::Transform*>(m_itemListScroll->content().get())
                                    : origin->transform()->parent();
    engine::Ref<cShopListItemBase> view = engine::Instantiate(origin, parent);
    m_shopListItems[row->id] = view;
    if (!freed.empty()) {
      // From the order 5, 8, 3, 6, if 5 and 3 go and 9 comes, the gaps are positions 0 and 2. 9
      // takes position 2, the gap at 0 is closed afterwards, and the result is 8, 9, 6.
      m_shopListOrder[freed.back()] = row->id;
      freed.pop_back();
    } else {
      m_shopListOrder.push_back(row->id);
    }
  }
  // Has to come before the loop below, where looking up id 0 in the map would add an empty entry.
  m_shopListOrder.erase(std::remove(m_shopListOrder.begin(), m_shopListOrder.end(), 0), m_shopListOrder.end());
  engine::Ref<WindowPurchaseBase> self(this);
  int index = 0;
  for (int id : m_shopListOrder) {
    engine::Ref<cShopListItemBase> view = m_shopListItems[id];
    if (view == nullptr) continue;
    // Kept rows are set up again too, because a purchase can change their stock and whether they
    // can still be afforded.
    view->Setup(ShopDataBase::Category::Stone, id, eMessage::SHOP_PRICE);
    view->SetPurchaseAction([self](const cShopData& shop) {
      if (self != nullptr) self->OnPurchase(shop);
    });
    view->SetGrayOutAction([self](const cShopData& shop, Status status) {
      if (self != nullptr) self->OnGrayOutAction(shop, status);
    });
    view->gameObject()->SetActive(true);
    // Counts only rows that have a view, so the positions on screen follow m_shopListOrder without
    // gaps.
    view->transform()->SetSiblingIndex(index++);
  }
}

std::vector<engine::Ref<cShopListItemBase>> WindowPurchaseBase::ListItems() const {
  std::vector<engine::Ref<cShopListItemBase>> out;
  for (int id : m_shopListOrder) {
    const auto found = m_shopListItems.find(id);
    if (found != m_shopListItems.end()) out.push_back(found->second);
  }
  return out;
}

const cShopTab* WindowPurchaseBase::CurrentTab() const {
  const auto found = m_shopTabs.find(m_currentTabId);
  // Null before the first selection, and also when the tab's row has gone from the tables; callers
  // have to test for it.
  return found == m_shopTabs.end() || found->second == nullptr ? nullptr : found->second->ShopTab();
}

bool WindowPurchaseBase::IsExchangeWindowType() const {
  const cShopTab* tab = CurrentTab();
  // Decides between exchange and purchase wording. Without a current tab the answer is false, so
  // the purchase texts are used.
  return tab != nullptr && (tab->window_type == static_cast<int>(eShopWindowType::ExchangePage) ||
                            tab->window_type == static_cast<int>(eShopWindowType::GachaPointPage));
}

void WindowPurchaseBase::OnGrayOutAction(const cShopData& shopData, Status status) {
  std::optional<eMessage> key;
  switch (status) {
    case Status::None: return;
    case Status::Limit:
      // Four texts come from two questions: exchange or purchase tab, skin or other item. A skin
      // at its limit on a gacha point tab gives SHOP_EXCHANGE_LIMIT_SKIN.
      if (IsExchangeWindowType())
        key = shopData.IsUnitSkin() ? eMessage::SHOP_EXCHANGE_LIMIT_SKIN : eMessage::SHOP_EXCHANGE_LIMIT_ITEM;
      else
        key = shopData.IsUnitSkin() ? eMessage::SHOP_PURCHASE_LIMIT_SKIN : eMessage::SHOP_PURCHASE_LIMIT_ITEM;
      break;
    case Status::NotEnough: key = eMessage::SHOP_EXCHANGE_NOT_ENOUGH_MATERIAL; break;
  }
  if (!key) {
    ShowToast(std::string());
    return;
  }
  MessageData message = cMessageExpand::GetMessage(*key);
  // A message that is not enabled is replaced by a general one, so the player still sees a text.
  if (!message.IsEnable()) message = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
  ShowToast(message.message());
}

void WindowPurchaseBase::ShowToast(const std::string& message) {
  m_lastToast = message;
  // Only one toast at a time: the earlier one is cancelled and destroyed, so quick presses on
  // greyed-out rows do not pile up.
  if (m_toast != nullptr) {
    m_toast->Cancel();
    engine::Destroy(m_toast->gameObject());
    m_toast = nullptr;
  }
  engine::Ref<WindowPurchaseBase> self(this);
  // The toast arrives through a callback, so m_toast stays null until then.
  cToastTypeExpand::MakeToast(eToastType::Fast, message, [self](engine::Ref<ToastObject> toast) {
    if (self != nullptr) self->m_toast = toast;
  });
}

void WindowPurchaseBase::OnPurchase(const cShopData& shopData) {
  // The id is copied because the completion callback runs later, when the product reference may no
  // longer be valid.
  const int shopId = shopData.id;
  engine::Ref<WindowPurchaseBase> self(this);
  auto onComplete = [self, shopId](int number) {
    if (self != nullptr) self->AfterPurchase(shopId, number);
  };
  // The first skin among the rewards decides the window for the whole product. This path returns
  // before the recommendation check and the awakening-point test below.
  for (const cReward& reward : shopData.ShopRewards()) {
    if (!reward.IsUnitSkin()) continue;
    ShopExchangeSkinShopWindow::Open(reward.UnitSkinUnitCardId(), reward.UnitSkinSkinId(), IsExchangeWindowType(),
                                     shopData.CanPurchase(), shopData, kSkinWindowOrder, onComplete);
    return;
  }
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetBeforeRecomend();
  // Awakening points go to a particular unit, so the player picks one before the exchange window
  // opens.
  if (shopData.IsAwakePoint()) {
    OpenUnitSelectWindow(shopData, onComplete);
    return;
  }
  OpenPurchaseDetailWindow(shopData, onComplete);
}

void WindowPurchaseBase::OpenPurchaseDetailWindow(const cShopData& shopData, std::function<void(int)> onComplete) {
  auto windows = PurchaseDetailWindows::Find();
  if (windows == nullptr) return;
  // Payment through the platform has its own page. All other products use the exchange window,
  // which is also told whether to warn about a key item the player has no unit for.
  if (shopData.IsPlatformPayment())
    windows->OpenPlatformPointPage(m_parentType, SortingOrder(), shopData.id, std::move(onComplete));
  else
    windows->OpenExchangeDetail(m_parentType, SortingOrder(), shopData.id, std::move(onComplete),
                                NeedsExSkillKeyUnitCheck(shopData));
}

bool WindowPurchaseBase::NeedsExSkillKeyUnitCheck(const cShopData& shopData) {
  // One such reward is enough: a product with two key items, of which only one has its unit, still
  // gives true.
  for (const cReward& reward : shopData.ShopRewards())
    if (cWalletManager::IsExSkillKeyItem(reward.Category(), reward.Name()) &&
        !UserData::Instance()->ExSkill().HasUnitOfExSkillKeyItem(reward.Name()))
      return true;
  return false;
}

std::vector<std::shared_ptr<cIconKeysDataUnit>> WindowPurchaseBase::AwakePointCandidates(const cShopData& shopData) {
  std::vector<std::shared_ptr<cIconKeysDataUnit>> candidates;
  auto wallets = cWalletManager::Instance();
  auto factory = GameDataFactory::Instance();
  if (wallets == nullptr || factory == nullptr || shopData.ShopRewards().empty()) return candidates;
  // The first reward alone sets the rarity and class that a unit must have; further rewards are
  // not looked at.
  const cReward& first = shopData.ShopRewards().front();
  const cWalletTemplate* target = wallets->GetWalletTemplate(first.Category(), first.Name());
  if (target == nullptr) {
    engine::Debug::LogError("shop: no wallet template for the awakening points " + first.Name());
    return candidates;
  }
  // Read once before the loop, as the same list of excluded units applies to each unit the player
  // has.
  const std::vector<int> eventTargets = EventDataBase::Instance()->FindReleaseEventCharacterGrowthTargetUnitIds();
  for (int invId : UserData::Instance()->GetAllPossUnitInvIds()) {
    std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
    if (unit == nullptr) continue;
    // A unit has to match both the rarity and the class system of the wallet template, and must
    // not be a growth target of a released event. Without a job table no unit can match.
    if (factory->GetRarity(unit->Rarity()).idName != target->unit_rarity) continue;
    const cJobData* job = factory->JobDataTable != nullptr ? factory->JobDataTable->GetData(unit->ClassId()) : nullptr;
    if (job == nullptr || job->system_id != target->class_system_id) continue;
    if (std::find(eventTargets.begin(), eventTargets.end(), unit->Id()) != eventTargets.end()) continue;
    candidates.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, unit, invId));
  }
  return candidates;
}

void WindowPurchaseBase::OpenUnitSelectWindow(const cShopData& shopData, std::function<void(int)> callback) {
  auto candidates = AwakePointCandidates(shopData);
  // An empty selection window would be of no use, so a toast says that there is no suitable unit.
  if (candidates.empty()) {
    ShowToast("対象のファルミナがいません");
    return;
  }
  // Taken as values because the menu is created asynchronously, when neither the product reference
  // nor this window may still exist.
  const int shopId = shopData.id;
  const ParentType parentType = m_parentType;
  const int order = SortingOrder();
  WindowPageManager::CreateWindowAsync<cMenuUnitSelect>(
      cMenuUnitSelect::PrefabPath, [candidates, shopId, parentType, order, callback](engine::Ref<cMenuUnitSelect> menu) {
        if (menu == nullptr) return;
        menu->Setup(candidates, kUnitSelectOrder, nullptr);
        menu->SetTitleText("ファルミナ選択");
        // Tells whether a unit has reached its maximum of awakening points. An icon that is not a
        // unit gives false and so stays selectable.
        auto full = [](const std::shared_ptr<cIconKeysData>& icon) {
          auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
          auto data = unit != nullptr ? std::dynamic_pointer_cast<PlayerData>(unit->UnitData) : nullptr;
          return data != nullptr && data->IsMaxAwakePoint();
        };
        menu->OnIconDrawAction = [full](engine::Ref<cIconBase> icon) {
          if (icon != nullptr && full(icon->Data())) icon->SetEffectiveness(false);
        };
        // The same test greys out the icon and feeds the menu's drop-off function, so the look and
        // the behaviour agree.
        menu->OnIconDropoffFunc = full;
        engine::Ref<cMenuUnitSelect> picker = menu;
        menu->OnIconSelectAction = [picker, shopId, parentType, order, callback](std::shared_ptr<cIconKeysDataUnit> unit) {
          if (unit == nullptr) return;
          // The menu closes before the detail window opens, and the later steps use copied values,
          // so they do not need it any more.
          if (picker != nullptr) picker->Close();
          WindowExchangeAwakePointDetail::Open(parentType, order, shopId, unit->Id,
                                               [callback](engine::Ref<WindowExchangeAwakePointDetail> window) {
                                                 if (window != nullptr) window->OnCompleteExchangeEvent = callback;
                                               });
        };
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(menu), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::TopPopup);
      });
}

// Refreshes the window before the result appears on top: first the held currency, then the rows.
// Listeners come next and the result last.
void WindowPurchaseBase::AfterPurchase(int shopId, int number) {
  if (const cShopTab* tab = CurrentTab()) SetupCostItemCount(*tab);
  // The query is empty until a tab has been selected.
  if (m_query) {
    SetupShopItemListContent(m_currentTabId, m_query);
    Show(m_itemNoneRoot, m_query().empty());
  }
  if (OnPurchaseCompleted) OnPurchaseCompleted(shopId);
  // Looked up by id because the row may have left the tables; in that case no result is shown.
  if (const cShopData* shop = ShopDataBase::Instance()->GetData(shopId)) ShowPurchaseResult(*shop, number);
}

void WindowPurchaseBase::OnCloseButton() { Close(); }

void WindowPurchaseBase::OnStoneInfo() {
  // Copied along with the parent type, so the callback does not depend on this window still being
  // open.
  const int order = SortingOrder();
  const ParentType parentType = m_parentType;
  WindowPageManager::CreateWindowAsync<WindowCheckStonePage>(
      kStoneInfoPath, [order, parentType](engine::Ref<WindowCheckStonePage> page) {
        if (page == nullptr) return;
        page->Setup();
        page->SetupCanvas(order);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack, parentType);
      });
}

void WindowPurchaseBase::OpenStoneDetail() {
  WindowPageStoneDetailsViewPopup::Open(SortingOrder() + 50, WindowPageStoneDetailsViewPopup::TabType::None, nullptr);
}

void WindowPurchaseBase::OpenPurchaseResult(const cShopData& shopData, int purchaseValue, int sortingOrder,
                                            ParentType parentType) {
  // Shows a result without using this window's fields: the coroutine is bound to the page manager,
  // and the caller supplies the order and parent.
  CoroutineRunner::Run(ShopPurchaseResult::Show(shopData, purchaseValue, parentType, ResultOrders(sortingOrder)),
                       engine::Ref<engine::Behaviour>(WindowPageManager::Instance()));
}

void WindowPurchaseBase::ShowPurchaseResult(const cShopData& shopData, int purchaseValue) {
  // The same result display, but run by this window and placed relative to its own order and
  // parent.
  StartRoutine(ShopPurchaseResult::Show(shopData, purchaseValue, m_parentType, ResultOrders(SortingOrder())));
}
