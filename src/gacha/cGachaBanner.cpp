/*
 * Works out when a banner's group ends and shows it: Setup uses the one date from EndDate for both
 * the expiry mark and the text.
 */
#include "gacha/cGachaBanner.h"

#include <algorithm>

#include "foundation/core/D.h"
#include "foundation/utils/cDataUtl.h"

engine::DateTime cGachaBanner::EndDate(const cGachaEnclosureDataGroup& group) {
  engine::DateTime latest = engine::DateTime::MinValue;
  for (const auto& gacha : group.enclosure) {
    const auto end = engine::DateTime::TryParse(gacha.end_at);
    // An unreadable date cannot hide a valid one.
    latest = std::max(latest, end.value_or(engine::DateTime::MinValue));
  }
  return latest;
}

void cGachaBanner::Setup(const cGachaEnclosureDataGroup& group) {
  const engine::DateTime end = EndDate(group);
  if (m_expire != nullptr) m_expire->SetActive(!cDataUtl::IsExpireDate(end));
  if (m_expireText != nullptr) m_expireText->SetText(end.ToString(D::DATE_FORMAT_YMD));
}
