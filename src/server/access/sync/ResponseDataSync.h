#pragma once

#include "server/access/sync/IResponseDataSynchronizer.h"
#include "server/records/IResponsePva.h"
#include "server/records/client/ResponseDataBase.h"

// Brings one answer's sync block into the account: fills the holder from the own entries of the
// block (fields the endpoint service already set stay), splits its items into equipment,
// sub-skills and the rest, then runs the 24 steps in their fixed order. A failing conversion or
// step ends the sync there; what ran stays applied.
class ResponseDataSync {
 public:
  static void OnBeforeSync(ServerData::ResponseDataBase* holder, const pav::api::IResponsePva* response);
  static void SetSyncDadta(ServerData::ResponseDataBase& holder, const pav::api::SyncData& sync);
  static void SplitItems(ServerData::ResponseDataBase& holder);
  static void RunSteps(const ServerData::ResponseDataBase& holder, const IResponseDataSynchronizer* synchronizer);
};
