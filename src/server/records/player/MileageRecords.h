#pragma once

// Paid-currency lots with their expiry (VCR), the mileage program and the purchase tier.
//
// The requests; the rows they send and read are in MileageRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/player/MileageRows.h"

namespace pav::api {

PAV_API_FAMILY(GetVcrRecordList, "purchase/vcr/record/list", "Post", "aes", 1, GetVcrRecordListResponse200Data, 200, 400,
               503)
PAV_API_FAMILY(GetVcrRecordListContinue, "purchase/vcr/record/list/continue", "Post", "aes", 1,
               GetVcrRecordListContinueResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetMileage, "mileage_program", "Post", "aes", 1, GetMileageResponse200Data, 200, 400, 404, 422, 503)
PAV_API_FAMILY(GetMileageRecordList, "mileage_program/record/list", "Post", "aes", 1, GetMileageRecordListResponse200Data,
               200, 400, 503)
PAV_API_FAMILY(GetMileageRecordListContinue, "mileage_program/record/list/continue", "Post", "aes", 1,
               GetMileageRecordListContinueResponse200Data, 200, 400, 503)
PAV_API_FAMILY(CommitMileageItem, "mileage_program/commit", "Post", "aes", 1, CommitMileageItemResponse200Data, 200, 400,
               404, 422, 503)
PAV_API_FAMILY(ConfirmPutchaseTier, "purchase/tier/confirm", "Post", "aes", 1, void, 200, 400, 422, 503)

}  // namespace pav::api
