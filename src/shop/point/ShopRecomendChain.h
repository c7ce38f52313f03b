#pragma once

#include <functional>

// The new limited shop offers, shown one purchase page at a time: each page takes the first new
// offer off the list; when it closes the next one opens while offers are left, then the callback
// runs. With no new offer nothing opens and the callback is not run.
class ShopRecomendChain {
 public:
  static constexpr int SortingOrder = 2000;
  static void OpenRecomend(std::function<void()> callback);
  static bool CheckRecomend();
};
