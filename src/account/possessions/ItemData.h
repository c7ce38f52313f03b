#pragma once

#include <string>

#include "masterdata/shop/cWalletTemplateTable.h"

// The small display record of a wallet kind: its resource id and display name.
class ItemData {
 public:
  explicit ItemData(const cWalletTemplate& wallet) : Rid(wallet.GetRid()), Name(wallet.wallet_name) {}

  std::string Rid;
  std::string Name;
};
