/*
 * Models the server's revision reminders: single reminders with a group type, an id and a
 * revision, and groups that hold them by id. Groups keep shared pointers, so copying or merging a
 * group shares the reminder objects and does not duplicate them.
 */
#pragma once

#include <map>
#include <memory>

enum class RevisionReminderGroupType : int { None = 0, Friend = 1, BattleLog = 2, EnhanceEventReward = 3 };

// One server revision reminder: m_revision is a Unix time in seconds, 0 for none.
class RevisionReminder {
 public:
  RevisionReminder(RevisionReminderGroupType groupType, int id, int revision)
      : m_groupType(groupType), m_id(id), m_revision(revision) {}
  virtual ~RevisionReminder() = default;

  RevisionReminderGroupType m_groupType = RevisionReminderGroupType::None;
  int m_id = 0;
  int m_revision = 0;
};

// A reminder of the friend group; its id names the friend kind.
class RevisionedReminderFriend : public RevisionReminder {
 public:
  // The values serve as reminder ids within the friend group, so they must match the ids the
  // server sends.
  enum class RevisionedReminderFriendType : int { None = 0, Follower = 1, MutualFollow = 2 };
  using RevisionReminder::RevisionReminder;
};

struct RevisionReminderKey {
  RevisionReminderGroupType GroupType = RevisionReminderGroupType::None;
  int Id = 0;
};

class RevisionedReminderBattleLog {
 public:
  // The revision of shared battle logs.
  static constexpr RevisionReminderKey SharedLogKey{RevisionReminderGroupType::BattleLog, 1};
};

class RevisionReminderGroup {
 public:
  explicit RevisionReminderGroup(RevisionReminderGroupType groupType) : m_groupType(groupType) {}

  const std::map<int, std::shared_ptr<RevisionReminder>>& RevisionReminders() const { return m_revisionReminders; }
  std::shared_ptr<RevisionReminder> FindRevisionReminders(int id) const {
    auto it = m_revisionReminders.find(id);
    return it == m_revisionReminders.end() ? nullptr : it->second;
  }
  // Entries with the same id are replaced and the others stay, so a partial update never drops a
  // reminder.
  void Update(const RevisionReminderGroup& group) {
    for (const auto& [id, reminder] : group.m_revisionReminders) m_revisionReminders[id] = reminder;
  }
  // The reminder must not be null, since its id is read to find its place.
  void Update(const std::shared_ptr<RevisionReminder>& reminder) { m_revisionReminders[reminder->m_id] = reminder; }

  RevisionReminderGroupType m_groupType;

 private:
  std::map<int, std::shared_ptr<RevisionReminder>> m_revisionReminders;
};
