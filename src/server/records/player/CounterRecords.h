#pragma once

// Limit counters and periods (paged), flagged reminders and the two reminder check-offs.
//
// The requests; the rows they send and read are in CounterRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/player/CounterRows.h"

namespace pav::api {

PAV_API_FAMILY(GetLimitCounterListSeqStart, "limit/list/seq_start", "Post", "aes", 1,
               GetLimitCounterListSeqStartResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetLimitCounterListSeqContinue, "limit/list/seq_continue", "Post", "aes", 1,
               GetLimitCounterListSeqContinueResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetPeriodInfoListSeqStart, "period/list/seq_start", "Post", "aes", 1,
               GetPeriodInfoListSeqStartResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetPeriodInfoListSeqContinue, "period/list/seq_continue", "Post", "aes", 1,
               GetPeriodInfoListSeqContinueResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetFlagList, "reminder/flag/list", "Post", "aes", 1, GetFlagListResponse200Data, 200, 400, 503)
PAV_API_FAMILY(CheckoffFlaggedReminder, "reminder/flag/checkoff", "Put", "aes", 1, void, 200, 400, 404, 503)
PAV_API_FAMILY(CheckoffRevisionedReminder, "reminder/rev/checkoff", "Put", "aes", 1, void, 200, 400, 404, 503)

}  // namespace pav::api
