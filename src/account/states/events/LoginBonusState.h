#pragma once

#include <map>
#include <set>

#include "server/records/client/LoginBonusStatus.h"

// The latest status of each login-bonus sheet and the sheets handled during the current game day,
// which decide whether the day-change step must ask the server again.
class LoginBonusState {
 public:
  void SetLoginBonusStamp(int id, const ServerData::LoginBonusStatus& status) {
    m_loginBonusStamps[id] = status;
    m_todayAcceptedLoginBonusSheetIds.insert(id);
  }
  void AddTodayAcceptedLoginBonusSheetId(int id) { m_todayAcceptedLoginBonusSheetIds.insert(id); }
  void ClearTodayAcceptedLoginBonusSheetIds() { m_todayAcceptedLoginBonusSheetIds.clear(); }
  // An in-term event sheet not handled today.
  bool ShouldLoginBonusApi() const;

  const std::map<int, ServerData::LoginBonusStatus>& Stamps() const { return m_loginBonusStamps; }
  const std::set<int>& TodayAccepted() const { return m_todayAcceptedLoginBonusSheetIds; }

 private:
  std::map<int, ServerData::LoginBonusStatus> m_loginBonusStamps;
  std::set<int> m_todayAcceptedLoginBonusSheetIds;
};
