/*
 * Fills the widgets of the provision-rate screen: a rarity's rate row, a prize row, and a list
 * with a logo and name over its prize rows. The list's SetData hands its prizes to SetupCharaView,
 * which fills one CharaRateView per prize from a pool kept between calls and clones a template
 * when the pool runs short. The layout is rebuilt last, once it is settled which rows are visible.
 */
#include "gacha/rate/GachaRateViews.h"

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "foundation/utils/cDisplayUtl.h"

namespace {

void RebuildNow(engine::Transform* t) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

void RareRateView::SetData(const std::string& iconPath, const std::string& rate) {
  if (m_icon != nullptr) cImageUtl::LoadStockOfImageSprite(m_icon, iconPath, nullptr, false);
  if (m_text != nullptr) m_text->SetText(rate);
}

void CharaRateView::SetData(const cIconKeysDataPtr& item, const std::string& rate, bool isPickup) {
  if (m_name != nullptr) m_name->SetText(item != nullptr ? item->IconName() : std::string());
  if (m_rate != nullptr) m_rate->SetText(rate);
  if (m_pickup != nullptr) m_pickup->SetActive(isPickup);
}

void CharaRateViewList::SetData(const Rarity& rarity, const std::vector<GachaRatePrize>& list) {
  if (m_icon != nullptr) cImageUtl::LoadStockOfImageSprite(m_icon, rarity.GetLogoPath(), nullptr, false);
  if (m_text != nullptr) m_text->SetText(rarity.name);
  SetupCharaView(list, m_views, m_origin);
}

void CharaRateViewList::SetupCharaView(const std::vector<GachaRatePrize>& list,
                                       std::vector<engine::Ref<CharaRateView>>& rows,
                                       const engine::Ref<CharaRateView>& origin) {
  std::vector<const GachaRatePrize*> ordered;
  ordered.reserve(list.size());
  for (const auto& prize : list) ordered.push_back(&prize);
  // Sorting pointers leaves the caller's list uncopied and in its own order. The sort is stable,
  // so table order survives inside both groups: A, B*, C, D* becomes B*, D*, A, C, where * marks a
  // pick-up.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const GachaRatePrize* a, const GachaRatePrize* b) { return a->isPickup && !b->isPickup; });
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    if (i >= rows.size()) {
      // Without a template the rows already in the pool are still filled; prizes beyond them get
      // no row.
      if (origin == nullptr) break;
      rows.push_back(engine::Instantiate(origin, m_content.get()));
    }
    engine::Ref<CharaRateView>& row = rows[i];
    if (row == nullptr) continue;
    row->SetData(ordered[i]->icon, ordered[i]->rate, ordered[i]->isPickup);
    row->gameObject()->SetActive(true);
  }
  // With 5 rows from an earlier call and 3 prizes now, rows 3 and 4 are hidden here.
  for (std::size_t i = ordered.size(); i < rows.size(); ++i) {
    if (rows[i] != nullptr) rows[i]->gameObject()->SetActive(false);
  }
  RebuildNow(transform());
}
