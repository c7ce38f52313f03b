#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "account/mirror/Friend.h"

// Friends and rental units, keyed by the friend's user code in the order first seen.
class FriendState {
 public:
  // Stores a copy of each friend under its user code; a known link time stays when it is earlier
  // or the new friend has none.
  FriendState& UpdateByFriends(const std::vector<Friend>& friends) {
    for (const Friend& incoming : friends) {
      Friend copy = incoming;
      auto known = m_friends.find(incoming.UserCode);
      if (known != m_friends.end() && known->second.LinkedAt &&
          (!copy.LinkedAt || *known->second.LinkedAt < *copy.LinkedAt)) {
        copy.LinkedAt = known->second.LinkedAt;
      }
      m_friends.insert_or_assign(incoming.UserCode, std::move(copy));
    }
    return *this;
  }

  void Update(const FriendState& other) {
    std::vector<Friend> friends;
    friends.reserve(other.m_friends.size());
    for (const auto& entry : other.m_friends) friends.push_back(entry.second);
    UpdateByFriends(friends);
  }

  const tsl::ordered_map<std::string, Friend>& Friends() const { return m_friends; }

 private:
  tsl::ordered_map<std::string, Friend> m_friends;
};
