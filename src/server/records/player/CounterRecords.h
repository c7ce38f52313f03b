#pragma once

// Limit counters and periods (paged), flagged reminders and the two reminder check-offs.

#include "server/records/ApiRequest.h"
#include "server/records/PagedList.h"
#include "server/records/SyncData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

using GetLimitCounterListSeqStartRequestBody = RangeListStartBody;
using GetLimitCounterListSeqStartResponse200Data = ItemsPage<LimitCounter>;
PAV_API_FAMILY(GetLimitCounterListSeqStart, "limit/list/seq_start", "Post", "aes", 1,
               GetLimitCounterListSeqStartResponse200Data, 200, 400, 503)

using GetLimitCounterListSeqContinueRequestBody = SequenceContinueBody;
using GetLimitCounterListSeqContinueResponse200Data = ItemsPage<LimitCounter>;
PAV_API_FAMILY(GetLimitCounterListSeqContinue, "limit/list/seq_continue", "Post", "aes", 1,
               GetLimitCounterListSeqContinueResponse200Data, 200, 400, 503)

using GetPeriodInfoListSeqStartRequestBody = RangeListStartBody;
using GetPeriodInfoListSeqStartResponse200Data = ItemsPage<PeriodInfo>;
PAV_API_FAMILY(GetPeriodInfoListSeqStart, "period/list/seq_start", "Post", "aes", 1,
               GetPeriodInfoListSeqStartResponse200Data, 200, 400, 503)

using GetPeriodInfoListSeqContinueRequestBody = SequenceContinueBody;
using GetPeriodInfoListSeqContinueResponse200Data = ItemsPage<PeriodInfo>;
PAV_API_FAMILY(GetPeriodInfoListSeqContinue, "period/list/seq_continue", "Post", "aes", 1,
               GetPeriodInfoListSeqContinueResponse200Data, 200, 400, 503)

using GetFlagListRequestBody = ApiEmptyBody;
struct GetFlagListResponse200Data {
  std::optional<std::vector<FlaggedReminder>> flag_reminders;
};
ENGINE_JSON_RECORD(GetFlagListResponse200Data, flag_reminders)
PAV_API_FAMILY(GetFlagList, "reminder/flag/list", "Post", "aes", 1, GetFlagListResponse200Data, 200, 400, 503)

struct CheckoffFlaggedReminderRequestBody {
  std::int32_t group = 0;
  std::int32_t id = 0;
};
ENGINE_JSON_RECORD(CheckoffFlaggedReminderRequestBody, group, id)
PAV_API_FAMILY(CheckoffFlaggedReminder, "reminder/flag/checkoff", "Put", "aes", 1, void, 200, 400, 404, 503)

struct CheckoffRevisionedReminderRequestBody {
  std::int32_t group = 0;
  std::int32_t id = 0;
  std::int32_t rev = 0;  // Unix seconds
};
ENGINE_JSON_RECORD(CheckoffRevisionedReminderRequestBody, group, id, rev)
PAV_API_FAMILY(CheckoffRevisionedReminder, "reminder/rev/checkoff", "Put", "aes", 1, void, 200, 400, 404, 503)

}  // namespace pav::api
