/*
 * Fills one row of the draw history from a node: size, prize icons, time and title. Widgets the
 * template leaves unset are skipped, and a missing time or title clears its text, so that a row
 * used again for another node keeps nothing from the one before. The icons are copies of one
 * template icon, tracked in a list so that the next fill can destroy them.
 */
#include "gacha/history/GachaHistoryContent.h"

#include "engine/core/RectTransform.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/gacha/GachaDataBase.h"

namespace pav::ui::gacha {

void GachaHistoryContent::Setup(const GachaHistoryNode& node) {
  if (auto rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(node.GetNodeSize());
  SetupUnitListIcons(node.MainPrizeItems());
  if (m_timerText != nullptr) {
    // A record without a time shows none.
    const auto when = node.LogDateTime();
    m_timerText->SetText(when ? ExtraDefine::ToAllDatePattern(*when) : std::string());
  }
  if (m_titleText != nullptr) {
    // A gacha gone from the master data has no title to show.
    const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(node.GachaId());
    m_titleText->SetText(gacha != nullptr ? gacha->title : std::string());
  }
}

void GachaHistoryContent::SetupUnitListIcons(const std::vector<cIconKeysDataPtr>& icons) {
  if (m_unitIcon == nullptr) return;
  // The template is active only while it is being copied; it is hidden again below so that it does
  // not stay visible as an extra icon.
  m_unitIcon->gameObject()->SetActive(true);
  // Without this, a second Setup on the same row would add its icons to the old ones.
  ClearUnitIcons();
  for (const auto& icon : icons) {
    if (icon == nullptr) continue;
    engine::Ref<UnitIcon> view = engine::Instantiate(m_unitIcon, m_content != nullptr ? m_content.get() : transform());
    if (view == nullptr) continue;
    // This has to come before the view's Setup, which is handed the data; it changes the node's
    // own icon data, not a copy.
    icon->ChangeIconType(eIconType::UnitList);
    view->Setup(icon);
    m_unitIcons.push_back(view);
  }
  m_unitIcon->gameObject()->SetActive(false);
}

void GachaHistoryContent::ClearUnitIcons() {
  for (const auto& icon : m_unitIcons) {
    if (icon != nullptr) engine::Destroy(icon->gameObject());
  }
  m_unitIcons.clear();
}

void GachaHistoryContent::OnCloned(const engine::CloneMap& map) {
  m_titleText = map(m_titleText);
  m_timerText = map(m_timerText);
  m_content = map(m_content);
  m_unitIcon = map(m_unitIcon);
  for (auto& icon : m_unitIcons) icon = map(icon);
}

}  // namespace pav::ui::gacha
