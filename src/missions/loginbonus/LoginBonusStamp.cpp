/*
 * Fills one day cell of a login-bonus sheet and handles its stamp animation and touch. Setup
 * copies the day's data, so the caller's cell need not outlive it, and it has to run first because
 * the accessors and OnClick rely on what it stores.
 */
#include "missions/loginbonus/LoginBonusStamp.h"

#include "account/possessions/cWalletManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/wallet/WalletIcons.h"

void LoginBonusStamp::Setup(const cLoginBonusCell& dailyData, int count, bool isPreview, ClickAction onClick) {
  m_dailyData = dailyData;
  m_hasDailyData = true;
  m_count = count;
  m_clickAction = std::move(onClick);
  if (m_canvasGroup != nullptr) {
    // Reads the stored action, since onClick has been moved from; without an action the cell lets
    // touches through.
    m_canvasGroup->SetBlocksRaycasts(static_cast<bool>(m_clickAction));
    m_canvasGroup->SetInteractable(static_cast<bool>(m_clickAction));
  }
  const std::vector<cReward>& rewards = m_dailyData.rewards.Rewards();
  // A day without rewards leaves icon and count as they were.
  if (!rewards.empty()) {
    const cReward& first = rewards.front();
    engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
    if (m_icon != nullptr && wallets != nullptr)
      m_icon->Setup(WalletIcons::CreateIconData(*wallets, first.Category(), first.Name()));
    if (m_num != nullptr) m_num->SetText(cMessageExpand::GetMessage(eMessage::CROSS_COUNT, {first.Count()}).message());
  }
  // Today's cell is stamped by the page's animation; a preview shows today stamped already.
  if (m_stamp != nullptr) m_stamp->SetActive(isPreview ? m_dailyData.day <= count : m_dailyData.day < count);
  if (m_day != nullptr) m_day->SetText(std::to_string(m_dailyData.day));
}

void LoginBonusStamp::Stamp() {
  // The name must match the trigger parameter of the animator.
  if (m_stampAnimation != nullptr) m_stampAnimation->SetTrigger("Stamp");
}

void LoginBonusStamp::OnClick() {
  if (m_clickAction) m_clickAction(engine::Ref<LoginBonusStamp>(this));
}
