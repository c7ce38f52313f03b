#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/pages/WindowCreatePage.h"

class cShopData;

// The common base of the single-product purchase dialogs: it looks the product up and shows its
// icon, name, description, held count and stock before and after one more purchase.
class WindowPurchaseDetailsBase : public WindowCreatePage {
 public:
  // The product, or null (logged) when no row has that id.
  virtual const cShopData* Setup(int shopId);
  void SetupCanvas(int sortingOrder);
  virtual void SetupItemData(const cShopData& shopData);
  // The price currency's icon-key object, or null without a wallet manager.
  virtual std::shared_ptr<cIconKeysData> SetupPriceItem(const cShopData& shopData);

  engine::Ref<engine::Canvas> m_baseCanvas;
  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::Text> m_itemName;
  engine::Ref<engine::Text> m_itemPoss;
  engine::Ref<engine::Text> m_itemPossName;
  engine::Ref<engine::Text> m_itemDescription;
  engine::Ref<engine::GameObject> m_stockRoot;
  engine::Ref<engine::Text> m_beforeStockValueText;
  engine::Ref<engine::Text> m_afterStockValueText;
  engine::Ref<engine::Text> m_buyLimitValueText;

 protected:
  const cShopData* m_shopData = nullptr;
};
