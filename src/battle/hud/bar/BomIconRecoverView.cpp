/*
 * Shows a recover button with its price while a bom has neither stock nor standby count left.
 * ActUpdate reads the current counts and the point pool and passes them to UpdateView, which
 * redraws only on a change. A click goes to the callback from Setup; this code spends no points
 * itself.
 */
#include "battle/hud/bar/BomIconRecoverView.h"

#include "account/battle/TokenData.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/units/standby/CharacterStandbyData.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"

void BomIconRecoverView::Setup(std::shared_ptr<const CharacterStandbyData> standbyData,
                               std::function<void()> onRecoverAction) {
  m_standbyData = std::move(standbyData);
  // Stays null when the entry is not a bom, and ActUpdate then leaves the button hidden.
  m_bomData = m_standbyData != nullptr ? std::dynamic_pointer_cast<const BomData>(m_standbyData->Data()) : nullptr;
  m_onRecoverAction = std::move(onRecoverAction);
  // The label's text serves as the format for the price, so it is read before UpdateView writes
  // over it.
  if (m_costText != nullptr) m_costTextFormat = m_costText->text();
  // An empty value equals no tuple, so the first UpdateView after Setup draws.
  m_lastData.reset();
  gameObject()->SetActive(false);
}

void BomIconRecoverView::ActUpdate() {
  if (m_bomData == nullptr || !m_bomData->SupportsRecover() || m_standbyData == nullptr) return;
  UpdateView(m_standbyData->StockCount(), m_bomData->RecoverCost(),
             SortieCostManager::Instance()->HasPoint(m_bomData->RecoverCost()), m_standbyData->StandbyCount() > 0);
}

void BomIconRecoverView::UpdateView(int stockCount, int recoverCost, bool hasCost, bool hasStandbyCount) {
  const auto now = std::make_tuple(stockCount, recoverCost, hasCost, hasStandbyCount);
  if (m_lastData == now) return;
  m_lastData = now;
  // Stock 0 with standby 1 still hides the button; both must be used up.
  if (stockCount > 0 || hasStandbyCount) {
    gameObject()->SetActive(false);
    return;
  }
  if (m_enableRoot != nullptr) m_enableRoot->SetActive(hasCost);
  if (m_disableRoot != nullptr) m_disableRoot->SetActive(!hasCost);
  if (m_costText != nullptr) {
    const auto text = engine::text::TryFormat(m_costTextFormat, recoverCost);
    if (text.has_value()) {
      m_costText->SetText(*text);
    } else {
      // The plain number keeps the price readable when formatting fails.
      engine::Debug::LogError("bom recover cost label: the template text is not a format: " + m_costTextFormat);
      m_costText->SetText(std::to_string(recoverCost));
    }
  }
  gameObject()->SetActive(true);
}

void BomIconRecoverView::OnRecoverClick() {
  if (m_onRecoverAction) m_onRecoverAction();
}
