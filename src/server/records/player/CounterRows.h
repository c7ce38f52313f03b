#pragma once

// Limit counters and periods (paged), flagged reminders and the two reminder check-offs.
//
// The rows only (no JSON library): the requests that send and read them are in CounterRecords.h.

#include "server/records/ApiRows.h"
#include "server/records/PagedList.h"
#include "server/records/SyncData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

using GetLimitCounterListSeqStartRequestBody = RangeListStartBody;
using GetLimitCounterListSeqStartResponse200Data = ItemsPage<LimitCounter>;

using GetLimitCounterListSeqContinueRequestBody = SequenceContinueBody;
using GetLimitCounterListSeqContinueResponse200Data = ItemsPage<LimitCounter>;

using GetPeriodInfoListSeqStartRequestBody = RangeListStartBody;
using GetPeriodInfoListSeqStartResponse200Data = ItemsPage<PeriodInfo>;

using GetPeriodInfoListSeqContinueRequestBody = SequenceContinueBody;
using GetPeriodInfoListSeqContinueResponse200Data = ItemsPage<PeriodInfo>;

using GetFlagListRequestBody = ApiEmptyBody;
struct GetFlagListResponse200Data {
  std::optional<std::vector<FlaggedReminder>> flag_reminders;
};
ENGINE_JSON_RECORD(GetFlagListResponse200Data, flag_reminders)

struct CheckoffFlaggedReminderRequestBody {
  std::int32_t group = 0;
  std::int32_t id = 0;
};
ENGINE_JSON_RECORD(CheckoffFlaggedReminderRequestBody, group, id)

struct CheckoffRevisionedReminderRequestBody {
  std::int32_t group = 0;
  std::int32_t id = 0;
  std::int32_t rev = 0;  // Unix seconds
};
ENGINE_JSON_RECORD(CheckoffRevisionedReminderRequestBody, group, id, rev)

}  // namespace pav::api
