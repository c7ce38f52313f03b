/*
 * Keeps how many of one feeding item the player has chosen and updates the count text and buttons
 * to match. The count lives in the shared MaterialData, so whoever passed it to Setup sees each
 * change. Both button handlers go through SetUseNum and then fire UseNumChangeEvent, while Setup
 * and ResetUseNum change the count without firing it.
 */
#include "unit/detail/cLevelUpItemView.h"

#include <algorithm>
#include <cmath>

#include "account/battle/PlayerData.h"
#include "ui/icons/data/UnitFeedingTotals.h"

void cLevelUpItemView::SetUseNum(int64_t value) {
  if (m_materialData == nullptr) m_materialData = std::make_shared<UnitFeedingTotals::MaterialData>();
  m_materialData->Num = value;
  if (m_useNumText != nullptr) m_useNumText->SetText(std::to_string(value));
  if (m_useNumRoot != nullptr) m_useNumRoot->SetActive(value > 0);
  // Only SetupMaxButton makes the button usable again.
  if (m_maxButton != nullptr && IsLastUse(value)) m_maxButton->SetInteractable(false);
}

void cLevelUpItemView::Setup(std::shared_ptr<UnitFeedingTotals::MaterialData> materialData, int64_t possNum,
                             const PlayerData* playerData) {
  m_materialData = materialData != nullptr ? std::move(materialData) : std::make_shared<UnitFeedingTotals::MaterialData>();
  m_possNum = possNum;
  // Comes before SetupAddButton: SetUseNum can only switch the max button off, and SetupMaxButton
  // then decides its final state.
  SetUseNum(m_materialData->Num);
  if (cIcon != nullptr && m_materialData->Item != nullptr) cIcon->Setup(m_materialData->Item);
  if (m_possNumText != nullptr) m_possNumText->SetText(std::to_string(possNum));
  if (!HasPossItem()) {
    SetupAddButton(false);
  } else {
    SetupAddButton(playerData != nullptr && !playerData->IsLevelMax());
  }
}

void cLevelUpItemView::SetupAddButton(bool isActive) {
  if (cIcon != nullptr) cIcon->SetColorEffectiveness(isActive);
  if (m_addButton != nullptr) m_addButton->SetInteractable(isActive);
  SetupMaxButton(isActive);
}

void cLevelUpItemView::SetupMaxButton(bool isActive) {
  if (m_maxButton == nullptr) return;
  m_maxButton->SetInteractable(isActive && HasPossItem() && UseNum() < m_possNum);
}

int64_t cLevelUpItemView::ResetUseNum() {
  SetUseNum(0);
  return 0;
}

void cLevelUpItemView::OnAddUseNum(int value) {
  if (!HasPossItem()) return;
  const int64_t next = UseNum() + value;
  if (IsUseMax(next) || IsUseMin(next)) return;
  // Taking items back skips this check, so a negative value works even when no more may be added.
  if (value >= 0 && CanItemUseFunc && !CanItemUseFunc()) return;
  SetUseNum(next);
  if (UseNumChangeEvent) UseNumChangeEvent();
}

void cLevelUpItemView::OnMaxUse() {
  if (!HasPossItem()) return;
  if (CanItemUseFunc && !CanItemUseFunc()) return;
  const int64_t oneExp =
      m_materialData->Item == nullptr
          ? 0
          : UnitFeedingTotals::GetReinforceExp(*UnitCommonDataManager::Instance(),
                                               {UnitFeedingTotals::MaterialData{m_materialData->Item, 1}}, true);
  const int64_t missing = OnMaxExpFunc ? OnMaxExpFunc() : 0;
  // An item that gives nothing, or nothing missing, still adds one; the quotient is taken only
  // below the held count so it always fits.
  int64_t add = 1;
  // Rounds up so the level is reached: 250 missing at 100 each gives 3. With only 2 held, add
  // becomes 2.
  if (oneExp > 0) {
    const double items = std::ceil(static_cast<double>(missing) / static_cast<double>(oneExp));
    add = items >= static_cast<double>(m_possNum) ? m_possNum : std::max<int64_t>(static_cast<int64_t>(items), 1);
  }
  // Caps the sum as well: with 5 held, 4 chosen and 3 to add, the count ends at 5.
  SetUseNum(std::min(m_possNum, UseNum() + add));
  if (UseNumChangeEvent) UseNumChangeEvent();
}
