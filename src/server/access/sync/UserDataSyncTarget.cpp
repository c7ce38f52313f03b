#include "server/access/sync/UserDataSyncTarget.h"

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "server/access/sync/UserDataSyncBridge.h"

std::optional<std::string> UserDataSyncTarget::OwnPlayerCode() const { return UserDataSyncBridge::OwnPlayerCode(); }

// Every setter but the target's own ones hands the value to the bridge; the bridge's answer
// (false when the owner is missing, already logged) changes nothing here.
#define PAV_SYNC_FORWARD_void(setter, type) \
  void UserDataSyncTarget::setter(const type& value) { UserDataSyncBridge::setter(value); }
#define PAV_SYNC_FORWARD_bool(setter, type) PAV_SYNC_FORWARD_void(setter, type)
#define PAV_SYNC_FORWARD_Own(setter, type)
#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) PAV_SYNC_FORWARD_##bridge(setter, type)
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP
#undef PAV_SYNC_FORWARD_void
#undef PAV_SYNC_FORWARD_bool
#undef PAV_SYNC_FORWARD_Own

void UserDataSyncTarget::SetVotesCampaignSummary(const std::vector<pav::api::VotesCampaignSummary>& summaries) {
  UserData::Instance()->PopularVoteState.SetSessionData(summaries);
}
