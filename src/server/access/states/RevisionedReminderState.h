/*
 * Holds reminders in two levels, group type and then reminder id, both in ordered maps. Reminders
 * enter a group through Update, and UpdateGroup either stores that group or merges it into the one
 * already held.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

struct RevisionReminder {
  std::int32_t groupType = 0;
  std::int32_t id = 0;
  std::int32_t revision = 0;
};

// The reminders of one group by id; a later one replaces an earlier one.
class RevisionReminderGroup {
 public:
  // The type is fixed here; Update and Merge do not check it against the reminders they take in.
  explicit RevisionReminderGroup(std::int32_t groupType) : m_groupType(groupType) {}
  RevisionReminderGroup& Update(const std::vector<RevisionReminder>& reminders);
  void Merge(const RevisionReminderGroup& other);
  std::int32_t GroupType() const { return m_groupType; }
  const std::map<std::int32_t, RevisionReminder>& Reminders() const { return m_reminders; }

 private:
  std::int32_t m_groupType = 0;
  std::map<std::int32_t, RevisionReminder> m_reminders;
};

// Reminder groups by group type.
class RevisionedReminderState {
 public:
  RevisionedReminderState& UpdateGroup(std::int32_t groupType, const RevisionReminderGroup& group);
  // Null when no group has this type; otherwise a pointer into the map, which sees later merges
  // into that group.
  const RevisionReminderGroup* Find(std::int32_t groupType) const;
  const std::map<std::int32_t, RevisionReminderGroup>& Groups() const { return m_groups; }

 private:
  std::map<std::int32_t, RevisionReminderGroup> m_groups;
};
