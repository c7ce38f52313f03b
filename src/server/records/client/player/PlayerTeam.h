#pragma once

#include "engine/json/RecordFields.h"
#include "server/records/SyncData.h"
#include "server/records/client/ServerDataBase.h"
#include "server/records/client/player/PlayerTeamSlot.h"

#include <cstdint>
#include <string>

namespace ServerData {

// One team (deck) from a composition.
class PlayerTeam : public Base {
 public:
  // The JSON form of a composition's exdata; a missing key reads as switched on.
  struct ExData {
    bool bom_buf = true;
  };

  PlayerTeam() = default;
  // Throws RecordError when a slot text or a non-empty exdata is not JSON.
  explicit PlayerTeam(const pav::api::Composition& composition);

  std::int32_t teamId = 0;
  std::string teamName;
  PlayerTeamSlot slots;
  bool enableBomStaticBuff = true;
};

ENGINE_JSON_RECORD(PlayerTeam::ExData, bom_buf)

}  // namespace ServerData
