/*
 * Forwards each call to a shared object or to the page window and keeps no state here. The
 * accepted ids and stamps live in the LoginBonusState of UserData, which also answers whether the
 * request is due.
 */
#include "missions/loginbonus/LoginBonusChoreNeighbours.h"

#include "account/mirror/UserData.h"
#include "masterdata/missions/LoginBonusDataBase.h"
#include "missions/loginbonus/LoginBonusCache.h"
#include "missions/loginbonus/WindowLoginBonusPage.h"

bool LoginBonusChoreNeighbours::ShouldLoginBonusApi() { return UserData::Instance()->LoginBonusState.ShouldLoginBonusApi(); }

void LoginBonusChoreNeighbours::ClearTodayAcceptedLoginBonusSheetIds() {
  UserData::Instance()->LoginBonusState.ClearTodayAcceptedLoginBonusSheetIds();
}

// Makes the next LoginBonusCache GetList ask the server again.
void LoginBonusChoreNeighbours::ClearLoginBonusCache() { LoginBonusCache::Instance()->Clear(); }

std::vector<int> LoginBonusChoreNeighbours::GetIsInTermEventLoginBonusIds() {
  return LoginBonusDataBase::Instance()->GetIsInTermEventLoginBonusIds();
}

// The key is taken from the status itself, so the two cannot disagree.
void LoginBonusChoreNeighbours::SetLoginBonusStamp(const ServerData::LoginBonusStatus& status) {
  UserData::Instance()->LoginBonusState.SetLoginBonusStamp(status.sheet_id, status);
}

// Adds one id at a time without clearing first; an empty list changes nothing.
void LoginBonusChoreNeighbours::AddTodayAcceptedLoginBonusSheetIds(const std::vector<int>& ids) {
  for (int id : ids) UserData::Instance()->LoginBonusState.AddTodayAcceptedLoginBonusSheetId(id);
}

void LoginBonusChoreNeighbours::ShowLoginBonusPages(std::vector<ServerData::LoginBonusStatus> sheets,
                                                    std::function<void()> callback) {
  WindowLoginBonusPage::ShowLoginBonus(std::move(sheets), std::move(callback));
}
