#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/views/CostView.h"

class cShopData;

// The price block of a single-product screen: the price with the held count before and after,
// or, for stone prices, the free and paid stones before and after.
class ShopPriceItemDetail : public engine::Cloneable<ShopPriceItemDetail> {
 public:
  // canPurchase false shows the after-numbers as if nothing were spent.
  void Setup(const cShopData& shopData, bool canPurchase);
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<CostViewDiv> m_freeCoin;
  engine::Ref<CostViewDiv> m_paidCoin;
  engine::Ref<engine::GameObject> m_resource;
  engine::Ref<engine::GameObject> m_possesseion;
  engine::Ref<engine::Text> m_priceItemValueText;
  engine::Ref<engine::Text> m_priceItemNameText;
  engine::Ref<engine::Text> m_beforePriceItemValueText;
  engine::Ref<engine::Text> m_afterPriceItemValueText;
  engine::Ref<engine::Text> m_coinText;
};
