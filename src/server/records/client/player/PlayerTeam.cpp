/*
 * Builds a team from a composition: the slot texts are parsed first, so a bad one throws before
 * exdata is looked at.
 */
#include "server/records/client/player/PlayerTeam.h"

#include "engine/json/RecordDefine.h"
#include "server/records/client/ItemRecords.h"

namespace ServerData {

PlayerTeam::PlayerTeam(const pav::api::Composition& composition)
    : teamId(composition.no),
      teamName(composition.label),
      slots(composition.slots ? PlayerTeamSlot(*composition.slots) : PlayerTeamSlot()) {
  // Empty exdata is valid and leaves enableBomStaticBuff at true.
  if (composition.exdata.empty()) return;
  auto parsed = engine::json::Parse(composition.exdata);
  if (!parsed.ok() || !parsed.value->is_object()) {
    throw RecordError("team " + std::to_string(composition.no) + ": exdata is not a JSON object");
  }
  // The default true survives a missing key, so an exdata of {} also keeps the buff on.
  ExData exData;
  engine::json::Read(*parsed.value, exData);
  enableBomStaticBuff = exData.bom_buf;
}

}  // namespace ServerData

namespace ServerData {

ENGINE_JSON_DEFINE(PlayerTeam::ExData)

}  // namespace ServerData
