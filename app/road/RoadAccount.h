#pragma once

#include <string>

// One line of the account as the client holds it: stamina, player level, stones, units with
// their levels, items and the other wallets.
class RoadAccount {
 public:
  static std::string Summary();
};
