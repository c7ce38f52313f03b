#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/routines/CoroutineRunner.h"
#include "shop/list/cShopListItemBase.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"

class cShopData;

// Every step of one step-up product group in a pop-up, in step order.
class ShopStepupWindow : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Shop/Shop_StepupWindow.prefab";
  using ParentType = WindowPageController::ParentType;
  using Callback = std::function<void(engine::Ref<ShopStepupWindow>)>;

  // 1150 under a caller below 1101, else 50 above it.
  static int SortingOrderOver(int callerOrder) { return callerOrder < 1101 ? 1150 : callerOrder + 50; }
  // Dropped when the menu state changes before the window has loaded.
  static std::shared_ptr<CoroutineRunner> Open(ParentType parentType, int sortingOrder, const cShopData& shopData,
                                               Callback callback);

  void SetupCanvas(int sortingOrder);
  virtual void Setup(const cShopData& shopData);
  virtual void SetupShopItemList(const cShopData& shopData);
  // Adds a row for each product not listed yet, then sets every row up in listing order.
  virtual void SetupShopItemListContent(const std::vector<const cShopData*>& products);

  // The rows in listing order.
  std::vector<engine::Ref<cShopListItemBase>> ListItems() const;
  ParentType GetParentType() const { return m_parentType; }
  // A row's buy button: the product's purchase dialog above this window; the rows follow the
  // purchase (the next step, a sold-out one).
  void OnPurchase(const cShopData& shopData);

  // Set on the screen template.
  engine::Ref<engine::Canvas> m_baseCanvas;
  engine::Ref<engine::ScrollRect> m_itemListScroll;
  engine::Ref<cShopListItemBase> m_shopListItem;
  engine::Ref<cShopListItemBase> m_shopListItemPanel;

 private:
  ParentType m_parentType = ParentType::None;
  int m_listedShopId = 0;
  // Product id to its row, in insertion order.
  std::vector<std::pair<int, engine::Ref<cShopListItemBase>>> m_shopListItems;
};

// Lets screen templates name the step-up window.
void RegisterShopStepupTemplateTypes();
