/*
 * Reports true at the first in-term event sheet missing from today's handled set; with no sheet in
 * term it is false.
 */
#include "account/states/events/LoginBonusState.h"

#include "masterdata/missions/LoginBonusDataBase.h"

bool LoginBonusState::ShouldLoginBonusApi() const {
  for (int id : LoginBonusDataBase::Instance()->GetIsInTermEventLoginBonusIds()) {
    if (!m_todayAcceptedLoginBonusSheetIds.contains(id)) return true;
  }
  return false;
}
