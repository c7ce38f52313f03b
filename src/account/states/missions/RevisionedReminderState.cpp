/*
 * Sorts the server's revision reminders into groups, merges them into the kept state and answers
 * whether a friend badge is due. FromRecords builds a separate state that Update then merges group
 * by group, so groups and ids missing from a sync stay as they were. The badge check turns the
 * stored friend revisions into times and compares them with the link times in FriendState.
 */
#include "account/states/missions/RevisionedReminderState.h"

#include "account/states/social/FriendState.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"

RevisionedReminderState RevisionedReminderState::FromRecords(const std::vector<pav::api::RevisionedReminder>& records) {
  RevisionedReminderState state;
  for (const auto& record : records) {
    // Checked before the cast, so only the three named groups get into the map and 0, the value of
    // None, is refused as well.
    if (record.group < 1 || record.group > 3) {
      engine::Debug::LogError("revision reminder of unknown group " + std::to_string(record.group));
      continue;
    }
    const auto type = static_cast<RevisionReminderGroupType>(record.group);
    // The map lookup creates an empty pointer for a new type, which the next line fills before it
    // is used.
    auto& group = state.m_revisionReminderGroup[type];
    if (!group) group = std::make_shared<RevisionReminderGroup>(type);
    if (type == RevisionReminderGroupType::Friend)
      group->Update(std::make_shared<RevisionedReminderFriend>(type, record.id, record.rev));
    else
      group->Update(std::make_shared<RevisionReminder>(type, record.id, record.rev));
  }
  return state;
}

void RevisionedReminderState::Update(const RevisionedReminderState& state) {
  for (const auto& [type, group] : state.m_revisionReminderGroup) UpdateGroup(type, group);
}

// A group seen for the first time is copied, so later merges into it do not change the map of the
// source state.
void RevisionedReminderState::UpdateGroup(RevisionReminderGroupType type,
                                          const std::shared_ptr<RevisionReminderGroup>& group) {
  auto it = m_revisionReminderGroup.find(type);
  if (it != m_revisionReminderGroup.end())
    it->second->Update(*group);
  else
    m_revisionReminderGroup[type] = std::make_shared<RevisionReminderGroup>(*group);
}

std::shared_ptr<RevisionReminderGroup> RevisionedReminderState::FriendRevisionReminderGroup() const {
  auto it = m_revisionReminderGroup.find(RevisionReminderGroupType::Friend);
  return it == m_revisionReminderGroup.end() ? nullptr : it->second;
}

// None when the group or the reminder is missing, or when the revision is below 1 and so holds no
// time.
std::optional<engine::DateTime> RevisionedReminderState::FriendRevisionedReminderTime(
    RevisionedReminderFriend::RevisionedReminderFriendType type) const {
  const auto group = FriendRevisionReminderGroup();
  if (!group) return std::nullopt;
  const auto reminder = group->FindRevisionReminders(static_cast<int>(type));
  if (!reminder || reminder->m_revision < 1) return std::nullopt;
  return ClientTime::FromUnixTimeSeconds(reminder->m_revision, true);
}

std::optional<int> RevisionedReminderState::GetRevisionOpt(RevisionReminderKey key) const {
  auto it = m_revisionReminderGroup.find(key.GroupType);
  if (it == m_revisionReminderGroup.end()) return std::nullopt;
  const auto reminder = it->second->FindRevisionReminders(key.Id);
  if (!reminder || reminder->m_revision == 0) return std::nullopt;
  return reminder->m_revision;
}

// Without a friend group the answer is false. For None both kinds are tried and one match is
// enough; a kind without a stored time is passed over, so its links do not light the badge.
bool RevisionedReminderState::IsActiveFriendRevisionedReminderGroup(
    RevisionedReminderFriend::RevisionedReminderFriendType type, const FriendState& friends) const {
  using Type = RevisionedReminderFriend::RevisionedReminderFriendType;
  if (FriendRevisionReminderGroup() == nullptr) return false;
  const std::vector<Type> kinds =
      type != Type::None ? std::vector<Type>{type} : std::vector<Type>{Type::Follower, Type::MutualFollow};
  for (const auto kind : kinds) {
    const auto time = FriendRevisionedReminderTime(kind);
    if (time && friends.AnyOverTimeLinkedAt(time, kind)) return true;
  }
  return false;
}
