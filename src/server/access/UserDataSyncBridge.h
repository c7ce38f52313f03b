#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "server/api/records/client/PlayerModules.h"
#include "server/api/records/client/PlayerTeam.h"
#include "server/api/records/client/PlayerUnit.h"

class FriendState;

// The account mirror's setters as the sync steps call them, in terms of the API records only: the
// access layer still has small state types of its own under the names of the mirror's state
// types, so no translation unit may see both; this one sees the mirror.
class UserDataSyncBridge {
 public:
  // Empty entries are skipped with a logged error; a list of only empty entries changes nothing.
  static void SetUnitData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& units);
  static void SetBomData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& boms);
  static void SetFormationData(const std::vector<ServerData::PlayerTeam>& teams);
  static void SetStaminaData(const ServerData::StaminaModule& module);
  static void SetExpData(const ServerData::ExpModule& module);
  static void SetFarming(const ServerData::FarmingModule& module);
  static void UpdateLendUnits(const std::vector<std::int32_t>& ids);
  static void UpdateFriendState(const FriendState& state);
};
