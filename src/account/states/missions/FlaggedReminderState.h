/*
 * Keeps the server's flagged reminders as an ordered list of group and id pairs, which each Update
 * replaces as a whole and Remove thins out between updates.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "account/states/missions/RevisionReminder.h"
#include "server/records/SyncData.h"

struct FlaggedReminderKey {
  RevisionReminderGroupType GroupType = RevisionReminderGroupType::None;
  int Id = 0;
  bool operator==(const FlaggedReminderKey&) const = default;
};

// The server's one-off flagged reminders (an enhancement-event reward popup, say).
class FlaggedReminderState {
 public:
  // Replaces the list, in order; the expiry is not kept.
  void Update(const std::vector<pav::api::FlaggedReminder>& reminders) {
    m_reminders.clear();
    for (const auto& r : reminders) m_reminders.push_back({static_cast<RevisionReminderGroupType>(r.group), r.id});
  }
  // Returns the first id of that group in list order, or none; after that entry is removed, the
  // next one of the group comes up.
  std::optional<int> GetIdOpt(RevisionReminderGroupType type) const {
    for (const auto& key : m_reminders)
      if (key.GroupType == type) return key.Id;
    return std::nullopt;
  }
  // Drops every entry equal in both group and id; a pair that is not in the list changes nothing.
  void Remove(RevisionReminderGroupType type, int id) {
    const FlaggedReminderKey key{type, id};
    m_reminders.erase(std::remove(m_reminders.begin(), m_reminders.end(), key), m_reminders.end());
  }
  const std::vector<FlaggedReminderKey>& Reminders() const { return m_reminders; }

 private:
  std::vector<FlaggedReminderKey> m_reminders;
};
