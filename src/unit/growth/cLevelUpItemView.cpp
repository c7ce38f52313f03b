/*
 * Keeps the count chosen of one experience item and shows it beside the count held. Button presses
 * end in OnAddUseNum, which checks the limits, redraws and tells the popup, while the popup
 * supplies the callbacks that know about the unit.
 */
#include "unit/growth/cLevelUpItemView.h"

#include <algorithm>
#include <string>

#include "account/battle/PlayerData.h"

void cLevelUpItemView::Setup(const MaterialData& material, int64_t possNum, const PlayerData* playerData) {
  m_material = material;
  m_possNum = std::max<int64_t>(possNum, 0);
  const bool canUse = m_possNum >= 1 && playerData != nullptr && !playerData->IsLevelMax();
  if (m_addButton) m_addButton->SetInteractable(canUse);
  SetupMaxButton(canUse);
  Redraw();
}

void cLevelUpItemView::ResetUseNum() {
  m_material.Num = 0;
  Redraw();
}

void cLevelUpItemView::OnAddUseNum(int64_t value) {
  const int64_t next = m_material.Num + value;
  if (next < 0 || next > m_possNum) return;
  // Only raises ask the popup, so a choice can still be lowered once the unit would reach its cap.
  if (value >= 0 && CanItemUseFunc && !CanItemUseFunc()) return;
  m_material.Num = next;
  Redraw();
  if (UseNumChangeEvent) UseNumChangeEvent();
}

void cLevelUpItemView::OnMaxUse() {
  const int64_t need = OnMaxExpFunc ? OnMaxExpFunc() : 0;
  // Rounds up: 250 missing at 100 a piece gives (250 + 99) / 100 = 3.
  const int64_t one = ExpOfOne();
  // An item worth nothing would divide by zero; it is taken one piece at a time.
  const int64_t pieces = one > 0 ? std::max<int64_t>((need + one - 1) / one, 1) : 1;
  OnAddUseNum(std::min(pieces, m_possNum - m_material.Num));
}

void cLevelUpItemView::SetupMaxButton(bool isActive) {
  if (m_maxButton) m_maxButton->SetInteractable(isActive);
}

int64_t cLevelUpItemView::ExpOfOne() const {
  if (m_material.Item == nullptr) return 0;
  return UnitCommonDataManager::Instance()->GetReinforceExp({MaterialData{m_material.Item, 1}}, false);
}

void cLevelUpItemView::Redraw() {
  if (m_useNumText) m_useNumText->SetText(std::to_string(m_material.Num));
  if (m_possNumText) m_possNumText->SetText(std::to_string(m_possNum));
  if (m_subButton) m_subButton->SetInteractable(m_material.Num > 0);
}

// A clone starts with the original's references; they are mapped to the clone's own parts here.
void cLevelUpItemView::OnCloned(const engine::CloneMap& map) {
  m_useNumText = map(m_useNumText);
  m_possNumText = map(m_possNumText);
  m_addButton = map(m_addButton);
  m_subButton = map(m_subButton);
  m_maxButton = map(m_maxButton);
}
