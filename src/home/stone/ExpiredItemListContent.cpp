/*
 * Fills one row of the expiring-items list from its node, skipping labels the template lacks.
 */
#include "home/stone/ExpiredItemListContent.h"

#include <string>

#include "foundation/core/D.h"
#include "foundation/utils/cTextUtl.h"

void ExpiredItemListContent::OnCloned(const engine::CloneMap& map) {
  // The base is mapped first, then each reference, so that a clone writes to its own labels and
  // not to the template's.
  ScrollContentBase<ExpiredItemNode>::OnCloned(map);
  m_itemNameText = map(m_itemNameText);
  m_dateText = map(m_dateText);
  m_timerText = map(m_timerText);
  m_iconBase = map(m_iconBase);
  m_numText = map(m_numText);
}

void ExpiredItemListContent::Setup(const ExpiredItemNode& node, bool notNumX) {
  SetupIconData(node.IconKeyData);
  // A lot without an expiry, or one that fails to format, gives an empty string, which clears any
  // earlier text in the label.
  const auto format = [&node](std::string_view pattern) {
    return node.ExpiredTime.has_value() ? node.ExpiredTime->TryFormat(pattern).value_or("") : std::string();
  };
  if (m_dateText != nullptr) m_dateText->SetText(format(D::DATE_FORMAT_YMD));
  if (m_timerText != nullptr) m_timerText->SetText(format(D::DATE_FORMAT_HM));
  if (m_numText == nullptr) return;
  // A count of 5 is written as "×5" unless notNumX is set.
  if (notNumX)
    cTextUtl::SetText(*m_numText, node.count);
  else
    m_numText->SetText("×" + std::to_string(node.count));
}

void ExpiredItemListContent::SetupIconData(const std::shared_ptr<cIconKeysData>& iconKeyData) {
  if (iconKeyData == nullptr || m_iconBase == nullptr) return;
  m_iconBase->Setup(iconKeyData, nullptr, nullptr, true);
  if (m_itemNameText != nullptr) m_itemNameText->SetText(iconKeyData->IconName());
}
