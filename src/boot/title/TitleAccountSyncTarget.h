#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "server/access/sync/UserDataSyncTarget.h"

// The account mirror's sync target as the title binds it: everything goes to UserData as usual,
// and the wallets, which the mirror does not hold, are also kept here (and handed to the wallet
// manager when one runs) so the title can tell what the load brought.
class TitleAccountSyncTarget : public UserDataSyncTarget {
 public:
  void UpdateWalletData(const std::vector<ServerData::PlayerWallet>& wallets) override;

  // (resource id, amount) in the order the server sent them; a later answer replaces a wallet.
  const std::vector<std::pair<std::string, std::int64_t>>& Wallets() const { return m_wallets; }

 private:
  std::vector<std::pair<std::string, std::int64_t>> m_wallets;
};
