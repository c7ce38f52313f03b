#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/states/UserMetaData.h"
#include "account/states/gacha/GachaState.h"
#include "account/states/missions/MissionState.h"
#include "account/states/missions/RevisionedReminderState.h"
#include "account/states/missions/StoryState.h"
#include "server/records/SyncData.h"
#include "server/records/client/ItemRecords.h"
#include "server/records/client/player/PlayerModules.h"
#include "server/records/client/player/PlayerQuest.h"
#include "server/records/client/player/PlayerTeam.h"
#include "server/records/client/player/PlayerUnit.h"
#include "server/records/events/VotesCampaignSummary.h"

class Prefs;
class FriendState;

// The owners of the account state that the sync steps hand each part of an answer to: the
// account mirror's setters, the wallet manager, the equipment stock, the sub-skill stock and the
// quest records, under the names those owners give them. The mirror binds its own adapter with
// Bind; until then a recording stand-in keeps what it was given. The two shop-state setters are
// overloads, one for the counters and one for the periods.
class IAccountSyncTarget {
 public:
  virtual ~IAccountSyncTarget() = default;

  // The mirror's own player code (its meta data's Code); none until it has meta data.
  virtual std::optional<std::string> OwnPlayerCode() const = 0;

  // One setter for each operation of AccountSyncOps.inc.
#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) virtual void setter(const type& value) = 0;
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP

  static constexpr const char* kServiceName = "account sync target";
};
