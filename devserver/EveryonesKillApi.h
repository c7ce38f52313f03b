#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The everyone's-kill event of one account (AES envelope, token required):
//   event/subdue_raid/confirm {scene, event_id}
// The document's "everyones_kill" names each event by id: its quests, a fixed count that stands
// for the other players, and its threshold rewards ({id, kind: "self" | "best" | "everyone",
// target, rid, amount, derived: [{rid, amount}]}). The quest ends of those quests add their kill
// count to the player's total and best ("everyones_kill_progress"); the confirmation answers the
// three counts and grants each reward whose threshold is reached, once.
class EveryonesKillApi {
 public:
  EveryonesKillApi(ApiHost& api, AccountStore& store, std::string accountId);

  // Called by the quest end with the run's kill count; false when the quest is in no event.
  static bool RecordRun(nlohmann::ordered_json& doc, int questId, std::int64_t kills);
  // The sample account's event: id 63, quests 9001 and 9002, thresholds of all three kinds.
  static nlohmann::ordered_json SampleEvents();

 private:
  using Json = nlohmann::ordered_json;
  ApiReply Confirm(const Json& request, Json& doc);

  AccountStore& store_;
  std::string accountId_;
};

}  // namespace devserver
