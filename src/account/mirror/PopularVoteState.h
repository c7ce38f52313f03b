#pragma once

// Popular-vote campaigns. Holds nothing yet: the issue that fills this state replaces the type.
class PopularVoteState {
 public:
  template <class T>
  void SetSessionData(const T&) {}
};
