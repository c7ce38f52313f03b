#pragma once

// Login-bonus stamps. Holds nothing yet: the issue that fills this state replaces the type.
class LoginBonusState {
 public:
  void SetLoginBonusStamp(int, int) {}
  void AddTodayAcceptedLoginBonusSheetId(int) {}
};
