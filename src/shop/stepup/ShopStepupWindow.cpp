/*
 * Shows the products of one step-up group as rows and rebuilds them after a purchase. Open
 * prepares the window and calls Setup, which leads to SetupShopItemList; that clears the old rows,
 * looks up the group and lets SetupShopItemListContent create and fill new ones. A row's purchase
 * action returns to OnPurchase, whose completion callback starts the same rebuild from
 * m_listedShopId. The last function registers the window types and their members by name for the
 * screen templates.
 */
#include "shop/stepup/ShopStepupWindow.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "foundation/messages/eMessage.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/hub/ShopSalesPeriodButton.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/data/cShopUtil.h"
#include "shop/stepup/ShopFirstPurchaseInductionWindow.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void ShowOf(const engine::Ref<cShopListItemBase>& row, bool shown) {
  if (row != nullptr) row->gameObject()->SetActive(shown);
}

}  // namespace

std::shared_ptr<CoroutineRunner> ShopStepupWindow::Open(ParentType parentType, int sortingOrder, const cShopData& shopData,
                                                        Callback callback) {
  return WindowPageManager::CreateWindowAsync<ShopStepupWindow>(
      PrefabPath,
      [parentType, sortingOrder, shop = shopData, callback = std::move(callback)](engine::Ref<ShopStepupWindow> window) {
        if (window == nullptr) return;
        window->SetupCanvas(SortingOrderOver(sortingOrder));
        // Kept for OnPurchase, which opens the detail window under the same parent.
        window->m_parentType = parentType;
        window->Setup(shop);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(window), WindowPageManager::Adjunct::PanelBack, parentType);
        }
        if (callback) callback(window);
      },
      CanvasCoverManager::Type::None, true);
}

void ShopStepupWindow::SetupCanvas(int sortingOrder) {
  if (m_baseCanvas != nullptr) m_baseCanvas->SetSortingOrder(sortingOrder);
}

void ShopStepupWindow::Setup(const cShopData& shopData) { SetupShopItemList(shopData); }

void ShopStepupWindow::SetupShopItemList(const cShopData& shopData) {
  // The id is kept rather than the data, so a later rebuild can look the product up afresh.
  m_listedShopId = shopData.id;
  for (auto& [id, row] : m_shopListItems) {
    if (row != nullptr) engine::Destroy(row->gameObject());
  }
  // The list has to be emptied as well as its objects destroyed: SetupShopItemListContent skips
  // ids it finds here, so leftover entries would block their new rows.
  m_shopListItems.clear();
  // The templates are hidden so that only their copies appear as products.
  ShowOf(m_shopListItem, false);
  ShowOf(m_shopListItemPanel, false);
  SetupShopItemListContent(ShopDataBase::Instance()->WhereStepupGroupData(shopData.stepup_group_id, std::nullopt));
  // Each rebuild resets the scroll position, including the one after a purchase.
  if (m_itemListScroll != nullptr) m_itemListScroll->SetNormalizedPosition({1.f, 1.f});
}

// Works in two passes: the first creates one row per product id, the second fills the rows and
// puts them in order.
void ShopStepupWindow::SetupShopItemListContent(const std::vector<const cShopData*>& products) {
  for (const cShopData* product : products) {
    if (product == nullptr) continue;
    // A product id that appears twice gets one row, at the place of its first appearance.
    const bool listed = std::any_of(m_shopListItems.begin(), m_shopListItems.end(),
                                    [&](const auto& entry) { return entry.first == product->id; });
    if (listed) continue;
    // Awake points and unit skins use the panel template if there is one; without it they fall
    // back to the ordinary row.
    const engine::Ref<cShopListItemBase>& origin =
        (product->IsAwakePoint() || product->IsUnitSkin()) && m_shopListItemPanel != nullptr ? m_shopListItemPanel
                                                                                             : m_shopListItem;
    if (origin == nullptr) {
      engine::Debug::LogError("ShopStepupWindow: the template has no row for product " + std::to_string(product->id));
      continue;
    }
    // Without scroll content the copies go beside their template.
    engine::Transform* parent = m_itemListScroll != nullptr && m_itemListScroll->content() != nullptr
                                    ? static_cast<engine::Transform*>(m_itemListScroll->content().get())
                                    : origin->transform()->parent();
    m_shopListItems.emplace_back(product->id, engine::Instantiate(origin, parent));
  }
  int index = 0;
  engine::Ref<ShopStepupWindow> self(this);
  for (const auto& [id, row] : m_shopListItems) {
    if (row == nullptr) continue;
    row->Setup(ShopDataBase::Category::Stone, id, eMessage::SHOP_PRICE);
    row->SetPurchaseAction([self](const cShopData& shop) {
      if (self != nullptr) self->OnPurchase(shop);
    });
    // The row is shown only after Setup and the purchase action are in place.
    row->gameObject()->SetActive(true);
    const cShopData* shop = row->ShopData();
    // The button is off when the row found no product data or the product is out of stock.
    row->SetButtonInteractable(shop != nullptr && !shop->IsOutOfStock(), cShopListItemBase::eGrayOutStatus::None);
    // The index advances only for rows that exist: if the second of three is null, the others get
    // 0 and 1.
    row->transform()->SetSiblingIndex(index++);
  }
}

void ShopStepupWindow::OnPurchase(const cShopData& shopData) {
  engine::Ref<ShopStepupWindow> self(this);
  const int order = m_baseCanvas != nullptr ? m_baseCanvas->sortingOrder() : 0;
  // On completion the list is rebuilt, so stock and button states are read again. If the listed
  // product can no longer be found, the old rows stay.
  cShopUtil::OpenPurchaseDetailWindow(
      shopData, order,
      [self](int) {
        if (self == nullptr) return;
        if (const cShopData* listed = ShopDataBase::Instance()->GetData(self->m_listedShopId))
          self->SetupShopItemList(*listed);
      },
      m_parentType, true);
}

// Follows the display order and may contain null entries, because rows that could not be copied
// are not filtered out.
std::vector<engine::Ref<cShopListItemBase>> ShopStepupWindow::ListItems() const {
  std::vector<engine::Ref<cShopListItemBase>> out;
  for (const auto& [id, row] : m_shopListItems) out.push_back(row);
  return out;
}

// Each quoted name ties a template field to the member beside it, so renaming a member in the code
// must leave the string unchanged.
void RegisterShopStepupTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = ShopStepupWindow;
    engine::ComponentRegistry::Register<T>(
        "ShopStepupWindow",
        {Member<T>("baseCanvas", &T::m_baseCanvas), Member<T>("itemListScroll", &T::m_itemListScroll),
         Member<T>("shopListItem", &T::m_shopListItem), Member<T>("shopListItemPanel", &T::m_shopListItemPanel)});
  }
  {
    using T = ShopFirstPurchaseInductionWindow;
    engine::ComponentRegistry::Register<T>(
        "ShopFirstPurchaseInductionWindow",
        {Member<T>("unitStandingPicture", &T::m_unitStandingPicture), Member<T>("canvasOrder", &T::m_canvasOrder),
         Member<T>("messageTitle", &T::m_messageTitle), Member<T>("messageText", &T::m_messageText)});
    // Makes the button's handler reachable from a template under this name.
    Allow<T>("Shop.FirstPurchase.OnOpenShopFirstPurchase", [](T& c) { c.OnOpenShopFirstPurchase(); });
  }
  {
    using T = ShopSalesPeriodButton;
    // OnImage and OffImage are registered with a capital first letter, unlike the other fields,
    // and have to keep that spelling.
    engine::ComponentRegistry::Register<T>("ShopSalesPeriodButton",
                                           {Member<T>("button", &T::m_button), Member<T>("nullActive", &T::m_nullActive),
                                            Member<T>("hourText", &T::m_hourText), Member<T>("minuteText", &T::m_minuteText),
                                            Member<T>("OnImage", &T::m_OnImage), Member<T>("OffImage", &T::m_OffImage)});
  }
}
