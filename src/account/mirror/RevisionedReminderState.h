#pragma once

// Revisioned reminders. Holds nothing yet: the issue that fills this state replaces the type.
class RevisionedReminderState {
 public:
  void Update(const RevisionedReminderState&) {}
  // Whether the state holds a group of type Friend.
  bool HasFriendGroup() const { return false; }
};
