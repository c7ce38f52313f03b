#pragma once

#include <string>

// "player "Name" (bio), units 3, decks 2, wallets money.free_coin=1500 ..." of the account the
// title loaded: the wallets the sync applied, else the title's own record of them.
class TitleAccountSummary {
 public:
  static std::string Text();
};
