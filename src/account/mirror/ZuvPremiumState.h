#pragma once

// Platform premium-membership benefits. Holds nothing yet: the issue that fills this state replaces the type.
class ZuvPremiumState {
 public:
  template <class T>
  void UpdateZuvPremiumState(const T&) {}
};
