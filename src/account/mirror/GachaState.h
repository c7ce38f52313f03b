#pragma once

// Gacha draw counts and stamp states. Holds nothing yet: the issue that fills this state replaces the type.
class GachaState {
 public:
  void UpdateGachaStates(const GachaState&) {}
  template <class T>
  void UpdateGachaStampRecords(const T&) {}
};
