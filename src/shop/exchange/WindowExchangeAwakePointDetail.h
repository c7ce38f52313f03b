#pragma once

#include <memory>

#include "account/units/UnitBasisData.h"
#include "shop/exchange/WindowExchangeDetail.h"

// The exchange window that raises the awakening points of one owned unit: the unit in place of
// the product icon, its points before and after, and one exchange per request.
class WindowExchangeAwakePointDetail : public WindowExchangeDetail {
 public:
  static constexpr const char* kAwakePointPrefabPath = "UI/Shop/Shop_ExchangeAwakePointDetails.prefab";
  using AwakePointCallback = std::function<void(engine::Ref<WindowExchangeAwakePointDetail>)>;

  static std::shared_ptr<CoroutineRunner> Open(ParentType parentType, int sortingOrder, int shopId, int targetUnitId,
                                               AwakePointCallback callback);

  void SetupItemData(const cShopData& shopData) override;
  std::shared_ptr<cIconKeysData> SetupPriceItem(const cShopData& shopData) override;
  void SetupPriceCount(int64_t purchaseNum) override;
  void ActionPurchaseShopItem() override;

  engine::Ref<engine::Text> m_awakePointBeforeText;
  engine::Ref<engine::Text> m_awakePointAfterText;
  std::shared_ptr<UnitBasisData> m_targetUnit;
};
