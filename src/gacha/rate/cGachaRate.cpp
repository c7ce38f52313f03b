/*
 * Drives the provision-rate screen, where one toggle group picks the rates or the detail text and
 * a second picks the prize table. Setup stores the tables by tab id and defers the first drawing
 * until the page starts to open. ShowGachaRatio then fills four pools, rarity rows and prize lists
 * for units and for other prizes, rebuilds the layout and restores that tab's scroll position. The
 * pools persist between tabs, so a switch refills widgets instead of creating them again.
 */
#include "gacha/rate/cGachaRate.h"

#include <algorithm>

#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutGroup.h"

namespace {

// The cast yields null both for a null pointer and for a transform that is not a RectTransform, so
// callers may pass unset template fields.
void RebuildNow(engine::Transform* t) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

Rarity RarityOf(int id) { return GameDataFactory::Instance()->GetRarity(id); }

}  // namespace

void cGachaRate::Awake() {
  WindowCreatePage::Awake();
  // The handlers capture a Ref and test it on each press, so a press that arrives after the page
  // is gone does nothing.
  engine::Ref<cGachaRate> self(this);
  if (m_categoryToggle != nullptr) {
    m_categoryToggle->SetPressEvent([self](int id) {
      if (self != nullptr) self->ShowCategoryContent(id);
    });
  }
  if (m_gachaCategoryToggle != nullptr) {
    m_gachaCategoryToggle->SetPressEvent([self](int id) {
      if (self == nullptr) return;
      // The position of the tab being left is kept for coming back to it.
      if (self->m_categoryContentScrollRect != nullptr) {
        // With two tabs, the one being left is taken to be the other one: pressing 1 writes slot 0
        // and pressing 0 writes slot 1. This must come before ShowGachaRatio, which overwrites the
        // scroll position.
        self->m_gachaCategoryScrollPosition[id == 0 ? 1 : 0] =
            self->m_categoryContentScrollRect->verticalNormalizedPosition();
      }
      self->ShowGachaRatio(id);
    });
  }
}

void cGachaRate::Setup(std::shared_ptr<const GachaRateData> nrm, std::shared_ptr<const GachaRateData> adv,
                       const cGachaDetailData* detailData) {
  // Read before the move below, which leaves adv null.
  const bool hasAlternative = adv != nullptr;
  // The index in m_response is the tab id: 0 for nrm, 1 for adv. A null nrm still takes slot 0,
  // and ShowGachaRatio logs it.
  m_response.push_back(std::move(nrm));
  if (hasAlternative) m_response.push_back(std::move(adv));
  // Only the pointer is kept, so the detail data must outlive this page.
  m_detailData = detailData;
  if (m_categoryToggle != nullptr) m_categoryToggle->Select(0);
  if (m_gachaCategoryToggle != nullptr) m_gachaCategoryToggle->Select(0);
  SetGachaTabsShown(hasAlternative);
  engine::Ref<cGachaRate> self(this);
  AddStartOpenFunction([self] {
    if (self != nullptr) self->ShowGachaRatio(0);
  });
}

void cGachaRate::SetGachaTabsShown(bool shown) {
  if (m_gachaCategoryToggle != nullptr) m_gachaCategoryToggle->gameObject()->SetActive(shown);
}

// The id is also the index into m_categoryContentView: 0 is the rates and 1 the detail text. Other
// ids return before anything changes.
void cGachaRate::ShowCategoryContent(int id) {
  if (id == 1) {
    SetGachaTabsShown(false);
    if (m_detailData == nullptr) engine::Debug::LogError("ShowCategoryContent detail data is not found.");
    if (m_detailText != nullptr) m_detailText->SetText(m_detailData != nullptr ? m_detailData->text : std::string());
  } else if (id == 0) {
    SetGachaTabsShown(true);
  } else {
    return;
  }
  if (m_categoryContentScrollRect != nullptr) m_categoryContentScrollRect->SetVerticalNormalizedPosition(1.f);
  engine::Ref<engine::GameObject> shown;
  for (std::size_t i = 0; i < m_categoryContentView.size(); ++i) {
    if (m_categoryContentView[i] == nullptr) continue;
    const bool isShown = static_cast<int>(i) == id;
    m_categoryContentView[i]->SetActive(isShown);
    if (isShown) shown = m_categoryContentView[i];
  }
  if (shown == nullptr) return;
  if (m_categoryContentScrollRect != nullptr) {
    // ShowGachaRatio rebuilds whatever content the scroll rect holds, so the rect has to follow
    // the view now on show.
    m_categoryContentScrollRect->SetContent(
        engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(shown->transform())));
  }
  RebuildNow(shown->transform());
}

void cGachaRate::ShowGachaRatio(int id) {
  // With a single table the size is 1, so id 1 ends here without a log.
  if (id < 0 || static_cast<std::size_t>(id) >= m_response.size()) return;
  const std::shared_ptr<const GachaRateData>& data = m_response[static_cast<std::size_t>(id)];
  if (data == nullptr) {
    engine::Debug::LogError(engine::text::Format("ShowGachaRatio response is not found. id:{0}", id));
    return;
  }
  // Units and other prizes share a template and a parent but have separate row vectors, so hiding
  // one pool's surplus cannot touch the other's rows.
  SetupRareView(data->unitRariryRate, m_unitRareView, m_rateOrigin);
  SetupRareView(data->itemRariryRate, m_otherRareView, m_rateOrigin);
  SetupCharaView(data->unitRariryRate, m_unitContentView, m_charaOrigin);
  SetupCharaView(data->itemRariryRate, m_itemContentView, m_charaOrigin);
  // Rebuilt from the inside out, so that the scroll content is measured from containers that
  // already have their final size. The scroll position comes last because a normalised position
  // depends on the content's height.
  RebuildNow(m_rarityView.get());
  RebuildNow(m_contentRarityView.get());
  if (m_categoryContentScrollRect != nullptr) {
    RebuildNow(m_categoryContentScrollRect->content().get());
  }
  SetGachaCategoryScrollPosition(id);
}

std::vector<int> cGachaRate::OrderedRarityIds(const RarityRateMap& map) {
  std::vector<std::pair<int, int>> ids;  // (id, order value)
  ids.reserve(map.size());
  for (const auto& [id, rates] : map) ids.emplace_back(id, RarityOf(id).orderVal);
  // Ids 3, 5, 4 with order values 10, 30, 30 come out as 5, 4, 3.
  std::stable_sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<int> out;
  out.reserve(ids.size());
  for (const auto& entry : ids) out.push_back(entry.first);
  return out;
}

void cGachaRate::SetupRareView(const RarityRateMap& map, std::vector<engine::Ref<RareRateView>>& rows,
                               const engine::Ref<RareRateView>& origin) {
  const std::vector<int> ids = OrderedRarityIds(map);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i >= rows.size()) {
      if (origin == nullptr) break;
      rows.push_back(engine::Instantiate(origin, m_rarityView.get()));
    }
    engine::Ref<RareRateView>& row = rows[i];
    if (row == nullptr) continue;
    // The ids were taken from this same map, so at() cannot throw here.
    row->SetData(RarityOf(ids[i]).GetLogoPath(), map.at(ids[i]).first);
    row->gameObject()->SetActive(true);
    RebuildNow(row->transform());
  }
  for (std::size_t i = ids.size(); i < rows.size(); ++i) {
    if (rows[i] != nullptr) rows[i]->gameObject()->SetActive(false);
  }
}

void cGachaRate::SetupCharaView(const RarityRateMap& map, std::vector<engine::Ref<CharaRateViewList>>& lists,
                                const engine::Ref<CharaRateViewList>& origin) {
  const std::vector<int> ids = OrderedRarityIds(map);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i >= lists.size()) {
      if (origin == nullptr) break;
      lists.push_back(engine::Instantiate(origin, m_contentRarityView.get()));
    }
    engine::Ref<CharaRateViewList>& list = lists[i];
    if (list == nullptr) continue;
    list->SetData(RarityOf(ids[i]), map.at(ids[i]).second);
    list->gameObject()->SetActive(true);
    // SetData already rebuilt the list, but possibly while it was still hidden from an earlier,
    // shorter table; this pass runs with it active.
    RebuildNow(list->transform());
  }
  for (std::size_t i = ids.size(); i < lists.size(); ++i) {
    if (lists[i] != nullptr) lists[i]->gameObject()->SetActive(false);
  }
}

void cGachaRate::SetGachaCategoryScrollPosition(int id) {
  // The bounds match the two slots of m_gachaCategoryScrollPosition.
  if (m_categoryContentScrollRect == nullptr || id < 0 || id > 1) return;
  m_categoryContentScrollRect->SetVerticalNormalizedPosition(m_gachaCategoryScrollPosition[static_cast<std::size_t>(id)]);
}
