/*
 * Fills the profile data once, in the constructor, from the account itself or from a friend
 * record. The own branch returns early, so the friend lookup never runs for it.
 */
#include "home/profile/LendUnitStateData.h"

#include "account/mirror/UserData.h"
#include "account/states/social/Friend.h"
#include "engine/core/Debug.h"
#include "home/profile/OtherPlayerUnitCheck.h"

LendUnitStateData::LendUnitStateData(const std::string& userCode, bool isOwn) {
  const auto& user = UserData::Instance();
  const auto& own = user->MetaData;
  if (isOwn) {
    m_isOwn = true;
    if (own != nullptr) {
      metaData.Code = own->Code;
      metaData.Nickname = own->Nickname;
      metaData.PlayerText = own->PlayerText;
    }
    favoriteUnitCardId = user->HomePrefs.FavoriteUnitCardId();
    if (user->ExpModule()) exp = *user->ExpModule();
    unitsBaseData = user->GetLendUnits();
    return;
  }
  // Set before the lookup, so an unknown player still has a code while the other fields keep their
  // defaults.
  metaData.Code = userCode;
  const auto record = user->FriendState.FindFriend(userCode);
  if (record == nullptr) {
    engine::Debug::LogError("profile: no record of the player " + userCode);
    return;
  }
  metaData.Nickname = record->Nickname;
  metaData.PlayerText = PlayerText(record->Nickname, record->SelfIntroduction);
  LastLoginTime = record->LastLoginAt;
  favoriteUnitCardId = record->FavUnitCardId;
  favoriteUnitSkinId = record->FavUnitSkinId;
  exp.level = std::max(0, record->Rank);
  exp.exp = 0;
  for (const auto& unit : record->RentalUnits()) {
    if (unit == nullptr) {
      // Empty slots stay as null so that the index remains the slot: A, null, C keep 0, 1 and 2. A
      // unit that fails the check below leaves a null for the same reason.
      unitsBaseData.push_back(nullptr);
      continue;
    }
    // A copy: the check clamps it, and it is never taken for one of the player's own units.
    auto copy = std::make_shared<UnitBasisData>(*unit);
    copy->InvId = 0;
    unitsBaseData.push_back(OtherPlayerUnitCheck::CheckOtherPlayerUnit(*copy) ? copy : nullptr);
  }
}
