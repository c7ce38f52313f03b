#pragma once

// Friends and rental units. Holds nothing yet: the issue that fills this state replaces the type.
class FriendState {
 public:
  void Update(const FriendState&) {}
};
