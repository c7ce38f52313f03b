#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "account/states/missions/RevisionReminder.h"
#include "engine/time/DateTime.h"
#include "server/records/SyncData.h"

class FriendState;

// The server's revision reminders by group; they drive the badges for new things.
class RevisionedReminderState {
 public:
  RevisionedReminderState() = default;
  // Groups the reminders of a sync block; unknown group numbers are logged and skipped.
  static RevisionedReminderState FromRecords(const std::vector<pav::api::RevisionedReminder>& records);

  void Update(const RevisionedReminderState& state);
  void UpdateGroup(RevisionReminderGroupType type, const std::shared_ptr<RevisionReminderGroup>& group);
  bool AnyReminderGroupType(RevisionReminderGroupType type) const { return m_revisionReminderGroup.count(type) > 0; }
  // Whether the state holds a group of type Friend.
  bool HasFriendGroup() const { return AnyReminderGroupType(RevisionReminderGroupType::Friend); }
  std::shared_ptr<RevisionReminderGroup> FriendRevisionReminderGroup() const;
  std::optional<engine::DateTime> FriendRevisionedReminderTime(
      RevisionedReminderFriend::RevisionedReminderFriendType type) const;
  std::optional<int> GetRevisionOpt(RevisionReminderKey key) const;
  // Whether a friend of that kind (every kind for None) linked at or after the time up to which
  // the player has seen new links.
  bool IsActiveFriendRevisionedReminderGroup(RevisionedReminderFriend::RevisionedReminderFriendType type,
                                             const FriendState& friends) const;

 private:
  std::map<RevisionReminderGroupType, std::shared_ptr<RevisionReminderGroup>> m_revisionReminderGroup;
};
