/*
 * Extends the summary page with one icon for each delegate reward, appended to m_icons behind
 * whatever the base set-up put there.
 */
#include "quest/skip/WindowPageResultSummaryDelegate.h"

#include "account/possessions/cWalletManager.h"
#include "ui/icons/wallet/WalletIcons.h"

// The base runs first because the order in m_icons follows the order of these calls.
void WindowPageResultSummaryDelegate::SetupRewards() {
  WindowPageResultSummary::SetupRewards();
  SetupDelegateReward();
}

void WindowPageResultSummaryDelegate::SetupDelegateReward() {
  if (m_data == nullptr || m_resultItemIcon == nullptr || m_rewardContent == nullptr) return;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  engine::Ref<WindowPageResultSummary> self(this);
  for (const ServerData::ItemData& item : m_data->GetDelegateRewards()) {
    engine::Ref<ResultIcon> icon = engine::Instantiate(m_resultItemIcon, m_rewardContent->transform());
    if (icon == nullptr) continue;
    icon->gameObject()->SetActive(true);
    icon->SetupIcon(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, item) : nullptr);
    icon->SetupSkipIcon();
    // Selection can come long after set-up, so the page is held through a Ref and tested again at
    // that moment.
    icon->SetupIconSelectAction([self](engine::Ref<ResultIcon> selected) {
      if (self != nullptr) self->OnIconSelect(selected);
    });
    icon->SetupItemCount(item.count);
    // Active just while it is being filled; the icon is handed on inactive.
    icon->gameObject()->SetActive(false);
    m_icons.push_back(icon);
  }
}
