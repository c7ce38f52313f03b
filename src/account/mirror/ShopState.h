#pragma once

// Shop limit counters and sale periods. Holds nothing yet: the issue that fills this state replaces the type.
class ShopState {
 public:
  template <class T>
  void UpdateByLimitCounters(const T&) {}
  template <class T>
  void UpdateByPeriods(const T&) {}
  template <class T>
  void UpdateBySpecialFavors(const T&) {}
};
