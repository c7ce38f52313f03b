#pragma once

#include <vector>

// The product ids the player has seen in the shop, in the order first seen, kept in save kind
// ShopViewLog as decimal ids joined by "," ("101,102,205"; "" for none).
class ShopViewLog {
 public:
  // A damaged value (an entry that is not a decimal id) is logged and reads as nothing seen.
  static std::vector<int> LoadViewLog();
  static void SaveViewLog(const std::vector<int>& shopIds);
};
