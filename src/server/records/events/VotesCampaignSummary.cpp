// The JSON readers and range checks of the records declared in VotesCampaignSummary.h, compiled once here.

#include "server/records/events/VotesCampaignSummary.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(VotesCampaignSummary)

}  // namespace pav::api
