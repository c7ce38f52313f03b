/*
 * Writes a price into whichever of its text widgets are set, skipping null ones.
 */
#include "shop/list/cShopPriceView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "ui/icons/data/cIconKeysData.h"

namespace {

void Show(const engine::Ref<engine::Text>& text, bool shown) {
  if (text != nullptr && text->gameObject() != nullptr) text->gameObject()->SetActive(shown);
}

}  // namespace

void cShopPriceView::Setup(const cIconKeysData& priceIcon, int64_t value) {
  const std::string name = priceIcon.GetIconName();
  // The yen sign has a text object of its own, so the name text is hidden and not rewritten for
  // yen; for other currencies the two swap visibility.
  const bool yen = name == "￥";
  Show(m_currencyText, yen);
  Show(m_nameText, !yen);
  if (!yen && m_nameText != nullptr) m_nameText->SetText(name);
  if (m_valueText != nullptr) m_valueText->SetText(std::to_string(value));
}

void cShopPriceView::OnCloned(const engine::CloneMap& map) {
  m_nameText = map(m_nameText);
  m_currencyText = map(m_currencyText);
  m_valueText = map(m_valueText);
}
