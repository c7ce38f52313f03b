/*
 * Keeps the number of pieces chosen from one item kind between zero and the held count, and
 * redraws the row when it changes. A step passes the row's own limits, then the owner's validator,
 * and only then changes the count and notifies the owner. The glow methods share one list of
 * particle systems that is gathered on first use.
 */
#include "unit/weapon/UniqueWeaponReinforceItemView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/utils/cTextUtl.h"

void UniqueWeaponReinforceItemView::Setup(std::shared_ptr<cIconKeysData> iconKeysData,
                                          const cUniqueWeaponReinforceItemData& itemData, ChangeCallback onChangeUseNum,
                                          ValidateFunc validateChange) {
  m_iconKeysData = std::move(iconKeysData);
  m_itemData = itemData;
  m_onChangeUseNumCallback = std::move(onChangeUseNum);
  m_validateChangeFunc = std::move(validateChange);
  // Without icon data the held count is 0, which makes the row ineffective and its button dead.
  m_possNum = m_iconKeysData != nullptr ? m_iconKeysData->GetPossNum() : 0;
  if (m_icon != nullptr && m_iconKeysData != nullptr) m_icon->Setup(m_iconKeysData);
  UpdateUi();
}

void UniqueWeaponReinforceItemView::UpdateUi() {
  if (m_useNumText != nullptr) cTextUtl::SetText(*m_useNumText, m_useNum);
  if (m_useNumRoot != nullptr) m_useNumRoot->SetActive(m_useNum > 0);
  if (m_possNumText != nullptr) cTextUtl::SetText(*m_possNumText, m_possNum);
  if (m_icon != nullptr) m_icon->SetEffectiveness(m_possNum > 0);
  if (m_itemIconButton != nullptr) m_itemIconButton->SetInteractable(m_possNum > 0);
}

void UniqueWeaponReinforceItemView::OnAddUseNum(int value) {
  // The sum is formed in 64 bits so that it can't overflow an int. With 5 held and 4 put in, a
  // step of 2 would need 6 and is refused.
  if (m_possNum < static_cast<int64_t>(m_useNum) + value) return;
  // Never below none put in.
  if (static_cast<int64_t>(m_useNum) + value < 0) return;
  // Asked before m_useNum changes, so the validator sees the old count and the proposed step.
  if (m_validateChangeFunc && !m_validateChangeFunc(*this, value)) return;
  m_useNum += value;
  UpdateUi();
  // Called last, because the owner reads UseNum again to form its total.
  if (m_onChangeUseNumCallback) m_onChangeUseNumCallback();
}

void UniqueWeaponReinforceItemView::ResetUi(bool keepUseNum) {
  m_possNum = m_iconKeysData != nullptr ? m_iconKeysData->GetPossNum() : 0;
  // The held count is limited by the current use number: 3 held with 5 put in gives 3, 10 held
  // with 5 put in gives 5. The upper bound is an int, so the cast loses nothing.
  m_useNum = keepUseNum ? static_cast<int>(std::clamp<int64_t>(m_possNum, 0, m_useNum)) : 0;
  UpdateUi();
}

const std::vector<engine::Ref<engine::ParticleSystem>>& UniqueWeaponReinforceItemView::GlowBullets() {
  // A flag marks the search as done, so a glow object without particle systems is not searched
  // again; while m_glowBullet is null the search stays open.
  if (!m_glowBulletsGathered && m_glowBullet != nullptr) {
    m_glowBullets = m_glowBullet->GetComponentsInChildren<engine::ParticleSystem>(true);
    m_glowBulletsGathered = true;
  }
  return m_glowBullets;
}

void UniqueWeaponReinforceItemView::SetGlowColor(engine::Color color) {
  if (m_glowFrame != nullptr) m_glowFrame->SetColor(color);
  for (const auto& particles : GlowBullets()) {
    if (particles != nullptr) particles->main.startColor = color;
  }
}

void UniqueWeaponReinforceItemView::SetGlowBulletEmission(bool enabled) {
  for (const auto& particles : GlowBullets()) {
    if (particles != nullptr) particles->emission.enabled = enabled;
  }
}
