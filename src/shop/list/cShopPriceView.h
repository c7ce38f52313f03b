#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class cIconKeysData;

// A price for other screens' purchase buttons: the currency's name, or the yen sign, and the value.
class cShopPriceView : public engine::Cloneable<cShopPriceView> {
 public:
  void Setup(const cIconKeysData& priceIcon, int64_t value);
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_currencyText;
  engine::Ref<engine::Text> m_valueText;
};
