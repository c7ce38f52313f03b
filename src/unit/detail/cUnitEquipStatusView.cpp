/*
 * Fills the cell of one equipment piece and, through a nested view, a row of bonuses from which
 * the zero entries disappear. The outer set-up checks the data once and hands the equipment down,
 * so the inner one can take a plain reference. Every widget is optional, and a null reference is
 * skipped.
 */
#include "unit/detail/cUnitEquipStatusView.h"

#include "account/possessions/EquipmentManager.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

void Show(const engine::Ref<CostView>& view, int bonus) {
  if (view == nullptr) return;
  view->SetCost(bonus);
  // Sets the state both ways, so a reused view comes back when its bonus goes from 0 to 5. A
  // negative bonus is shown as well.
  view->gameObject()->SetActive(bonus != 0);
}

}  // namespace

void cUnitEquipParamsView::Setup(const EquipmentData& equipData) {
  Show(m_hpText, equipData.m_life);
  Show(m_attackText, equipData.m_power);
  Show(m_defenseText, equipData.m_defense);
  Show(m_rangeText, equipData.m_equipmentRange);
  Show(m_resistText, equipData.m_equipmentMagicRegist);
  Show(m_attackSpeedText, equipData.m_equipmentAttackSpeed);
  Show(m_attackIntervalText, equipData.m_equipmentAttackInterval);
}

void cUnitEquipParamsView::OnCloned(const engine::CloneMap& map) {
  for (auto* view :
       {&m_hpText, &m_attackText, &m_defenseText, &m_resistText, &m_rangeText, &m_attackSpeedText, &m_attackIntervalText}) {
    *view = map(*view);
  }
}

void cUnitEquipStatusView::Setup(std::shared_ptr<cIconKeysDataEquip> equipIconKeysData, eMessage possNumFormatText) {
  // Without data the cell keeps whatever it showed before.
  if (equipIconKeysData == nullptr || equipIconKeysData->EquipData == nullptr) return;
  const EquipmentData& equip = *equipIconKeysData->EquipData;
  if (m_iconBase != nullptr) m_iconBase->Setup(equipIconKeysData);
  if (m_nameText != nullptr) m_nameText->SetText(equip.Name());
  if (m_possNumText != nullptr) {
    // The count is looked up by item id and becomes the single argument of the message.
    const int64_t held = EquipmentManager::Instance()->GetPossessCount(equip.ItemId());
    m_possNumText->SetText(cMessageExpand::GetMessage(possNumFormatText, {held}).message());
  }
  if (m_unitEquipParamsView != nullptr) m_unitEquipParamsView->Setup(equip);
}

void cUnitEquipStatusView::OnCloned(const engine::CloneMap& map) {
  m_iconBase = map(m_iconBase);
  m_nameText = map(m_nameText);
  m_possNumText = map(m_possNumText);
  m_unitEquipParamsView = map(m_unitEquipParamsView);
}
