#include "gacha/cGachaButton.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "masterdata/gacha/GachaDataBase.h"

void cGachaButton::Setup(const cGachaEnclosureData& gacha, DrawAction onDrawAction) {
  m_buttonData = gacha;
  m_onDrawAction = std::move(onDrawAction);
  if (m_costIcon != nullptr) cWalletManager::GetIcon(gacha.CostType(), gacha.CostName(), m_costIcon);
  m_num = gacha.CalcMaxDrawable();
  for (const auto& text : m_drawNums) {
    if (text != nullptr) text->SetText(std::to_string(m_num));
  }
  // The gacha's own price: the step-up price is not what this label shows.
  if (m_cost != nullptr) m_cost->SetText(std::to_string(gacha.cost_num));
  if (m_button != nullptr) m_button->SetInteractable(UserData::Instance()->GachaState.CanDraw(gacha.id));
  ActivePaidText(gacha.CostName() == cWalletManager::WalletName_StonePaid);
}

void cGachaButton::ActivePaidText(bool active) {
  if (m_textPaidRoot != nullptr) m_textPaidRoot->SetActive(active);
}

void cGachaButton::OnDrawButton() {
  if (!m_onDrawAction) return;
  // The table's record, so the step-up values follow the account; the copy only if it is gone.
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(m_buttonData.id);
  if (gacha == nullptr)
    engine::Debug::LogWarning("cGachaButton: the gacha " + m_buttonData.id + " is no longer in the tables");
  m_onDrawAction(gacha != nullptr ? *gacha : m_buttonData, m_num);
}
