/*
 * Merges synced wallets into the title's own list and passes the whole batch on to the wallet
 * manager.
 */
#include "boot/title/TitleAccountSyncTarget.h"

#include <algorithm>

#include "account/possessions/cWalletManager.h"

void TitleAccountSyncTarget::UpdateWalletData(const std::vector<ServerData::PlayerWallet>& wallets) {
  for (const auto& wallet : wallets) {
    if (wallet.rid.empty()) continue;
    auto it = std::find_if(m_wallets.begin(), m_wallets.end(), [&](const auto& w) { return w.first == wallet.rid; });
    if (it != m_wallets.end()) {
      // Replaced, not added: a stored 100 and a new 40 leave 40, in the same position.
      it->second = wallet.count;
    } else {
      m_wallets.emplace_back(wallet.rid, wallet.count);
    }
  }
  engine::Ref<cWalletManager> manager = cWalletManager::Instance();
  if (manager != nullptr) manager->UpdateWalletData(wallets);
}
