#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "account/states/missions/RevisionReminder.h"
#include "account/states/social/Friend.h"
#include "account/units/UnitBasisData.h"
#include "engine/time/DateTime.h"

// The players the client knows about (followed, followers, recommended, search results, owners
// of offered rental units) by user code, the friend and rental unit chosen for the next quest,
// and the rental candidate list of the deck's friend slot.

class FriendState {
 public:
  using FriendPtr = std::shared_ptr<Friend>;
  using UnitPtr = std::shared_ptr<UnitBasisData>;
  // Rental units to their owners' user codes, in offer order.
  using RentalMap = tsl::ordered_map<UnitPtr, std::string>;

  // The friend groups of the rental list: lowest level base - 4, highest base + the group's
  // addition, at most 20 units each.
  static constexpr int RentalSubMinLevel = 4;
  static constexpr int RentalMutualAddMaxLevel = 30;
  static constexpr int RentalFollowingAddMaxLevel = 15;
  static constexpr int RentalOthersAddMaxLevel = 4;
  static constexpr int RentalTakeMax = 20;

  // Merges the other state's friends; returns this state.
  FriendState& Update(const FriendState& state);
  // Replaces entries by user code (in place) or appends them; friends missing from the list stay.
  // The later follow-link time wins and a missing one never erases a known one.
  FriendState& UpdateByFriends(const std::vector<FriendPtr>& friends);

  // Views in table order.
  std::vector<FriendPtr> Friends() const;
  std::vector<FriendPtr> FollowingFriends() const;
  std::vector<FriendPtr> OnlyMeFollowingFriends() const;
  std::vector<FriendPtr> FollowerFriends() const;
  std::vector<FriendPtr> MutualFollowerFriends() const;
  std::vector<FriendPtr> NotFollowingFriends() const;
  std::vector<FriendPtr> RecommendedFriends() const;
  int FollowCount() const;

  FriendPtr FindFriend(const std::string& userCode) const;
  UnitPtr FindRentalUnit(const std::string& userCode, int invId) const;

  // The chosen rental unit is left as it was.
  bool SelectFriend(const std::string& userCode);
  // False without a selected friend (nothing changes); else the selected friend's unit of that
  // inventory id (none when it lends no such unit) with automatic skill on.
  bool SelectRentalUnit(int invId);
  void SetSelectedRentalUnitAutoSkill(bool isOn) { SelectedRentalUnitAutoSkill = isOn; }
  void UnselectFriend();
  // The entry stays, no longer followed.
  void UnFollowFriend(const std::string& userCode);
  // Drops the selection when its friend is not followed, then every friend not followed.
  void ClearNotFollowingFriends();

  // The deck's rental list, units to their owners' user codes: mutual followers, then players only
  // the player follows, then players not followed. forcedUnitCard (the very unit object chosen now)
  // stays a candidate untested.
  std::vector<std::pair<UnitPtr, std::string>> FindFriendsRentalUnits(const std::vector<int>& exclusionCardIds,
                                                                      int baseMaxLevel, const UnitPtr& forcedUnitCard) const;
  // One group of that list: units within [base - subMinLevel, base + addMaxLevel], by level
  // experience then the owner's latest login, at most takeMax.
  RentalMap FindRentalFriendsIconKeyData(const std::vector<FriendPtr>& targetFriends, int baseMaxUnitLevel, int subMinLevel,
                                         int addMaxLevel, int takeMax, const std::vector<int>& exclusionCardIds,
                                         const UnitPtr& forcedUnitCard) const;

  // The latest follow-link time among mutual followers, followers, or (any other kind) all.
  std::optional<engine::DateTime> FindLastLinkedAt(RevisionedReminderFriend::RevisionedReminderFriendType type) const;
  // dateTime is given and at or before the latest link time of that kind.
  bool AnyOverTimeLinkedAt(std::optional<engine::DateTime> dateTime,
                           RevisionedReminderFriend::RevisionedReminderFriendType type) const;

  FriendPtr SelectedFriend;
  UnitPtr SelectedRentalUnit;
  bool SelectedRentalUnitAutoSkill = false;

 private:
  std::vector<FriendPtr> Where(const std::function<bool(const Friend&)>& keep) const;

  tsl::ordered_map<std::string, FriendPtr> m_friends;
};
