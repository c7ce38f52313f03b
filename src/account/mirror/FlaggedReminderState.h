#pragma once

// Flagged reminders. Holds nothing yet: the issue that fills this state replaces the type.
class FlaggedReminderState {
 public:
  template <class T>
  void Update(const T&) {}
};
