#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/states/UserMetaData.h"
#include "account/units/UnitBasisData.h"
#include "engine/time/DateTime.h"
#include "server/records/client/player/PlayerModules.h"

// What a profile shows of one player: the player's own account when the opener says it is the own
// profile, else the friend record of that player code (a friend whose code happens to equal the
// own nickname still shows the friend). Another player's lent units are checked against the master
// data (unknown card or skin left out, experience clamped) and carry no inventory id of theirs.
class LendUnitStateData {
 public:
  LendUnitStateData(const std::string& userCode, bool isOwn);

  UserMetaData metaData;
  // Another player's last login; none for the own profile or an unknown player.
  std::optional<engine::DateTime> LastLoginTime;
  int favoriteUnitCardId = 0;
  int favoriteUnitSkinId = 0;
  ServerData::ExpModule exp;
  // The lent units by slot.
  std::vector<std::shared_ptr<UnitBasisData>> unitsBaseData;
  // The opener marked this as the own profile.
  bool IsOwn() const { return m_isOwn; }

 private:
  bool m_isOwn = false;
};
