#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/records/client/ItemRecords.h"
#include "server/records/client/player/PlayerModules.h"
#include "server/records/client/player/PlayerQuest.h"
#include "server/records/client/player/PlayerTeam.h"
#include "server/records/client/player/PlayerUnit.h"

#include "server/records/SyncData.h"

class FriendState;
class Prefs;
class UserMetaData;
class GachaState;
class MissionState;
class RevisionedReminderState;
class StoryState;

// The account's setters as the sync steps call them (the mirror, the wallet manager, the equipment
// and sub-skill stocks, the quest records); only this file sees them, so the access layer does not
// depend on all of the account. One setter for each operation of AccountSyncOps.inc that the
// target does not apply itself:
// - the unit and bom lists skip empty entries with a logged error; a list of only empty entries
//   changes nothing;
// - the wallets and items merge each document of a category the mirror holds and commit it; they
//   answer false (logged) when no wallet manager is present, and nothing is applied then;
// - the sub-skills set the held stock of each; a count below 1 leaves none.
class UserDataSyncBridge {
 public:
  // The mirror's meta data's Code: none until it has meta data, and a new account's after a Clear.
  static std::optional<std::string> OwnPlayerCode();
#define PAV_SYNC_BRIDGE_void(setter, type) static void setter(const type& value);
#define PAV_SYNC_BRIDGE_bool(setter, type) static bool setter(const type& value);
#define PAV_SYNC_BRIDGE_Own(setter, type)
#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) PAV_SYNC_BRIDGE_##bridge(setter, type)
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP
#undef PAV_SYNC_BRIDGE_void
#undef PAV_SYNC_BRIDGE_bool
#undef PAV_SYNC_BRIDGE_Own
};
