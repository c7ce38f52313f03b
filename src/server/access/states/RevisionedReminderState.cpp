/*
 * Collects reminders by id within a group, and groups by type, by overwriting whole entries.
 * Revisions are not compared, so the order of calls decides which reminder stays.
 */
#include "server/access/states/RevisionedReminderState.h"

RevisionReminderGroup& RevisionReminderGroup::Update(const std::vector<RevisionReminder>& reminders) {
  for (const auto& reminder : reminders) m_reminders[reminder.id] = reminder;
  return *this;
}

// Ids found only in this group survive: {1, 2} merged with {2, 3} gives 1, 2 and 3, with 2 taken
// from the other.
void RevisionReminderGroup::Merge(const RevisionReminderGroup& other) {
  for (const auto& [id, reminder] : other.m_reminders) m_reminders[id] = reminder;
}

RevisionedReminderState& RevisionedReminderState::UpdateGroup(std::int32_t groupType, const RevisionReminderGroup& group) {
  auto it = m_groups.find(groupType);
  if (it == m_groups.end()) {
    // The first group of a type is copied whole; the key is the argument, not the group's own
    // GroupType.
    m_groups.emplace(groupType, group);
  } else {
    it->second.Merge(group);
  }
  return *this;
}

const RevisionReminderGroup* RevisionedReminderState::Find(std::int32_t groupType) const {
  const auto it = m_groups.find(groupType);
  return it == m_groups.end() ? nullptr : &it->second;
}
