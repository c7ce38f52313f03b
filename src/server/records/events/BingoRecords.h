#pragma once

// The bingo event: the player's cards, draws, opening a chosen cell, line and card rewards.
// Cell index = 6 x row + column; a line is a type ("Row", "Col", "Slash", "BackSlash") and an index.
//
// The requests; the rows they send and read are in BingoRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/events/BingoRows.h"

namespace pav::api {

PAV_API_FAMILY(GetBingoRecordAll, "bingo/record/all", "Post", "aes", 1, GetBingoRecordAllResponse200Data, 200, 400, 503)
PAV_API_FAMILY(LotteryBingo, "bingo/lottery", "Post", "aes", 1, LotteryBingoResponse200Data, 200, 400, 404, 422, 503)
PAV_API_FAMILY(OpenBingo, "bingo/open", "Post", "aes", 1, OpenBingoResponse200Data, 200, 400, 404, 422, 503)
PAV_API_FAMILY(ReceiveLineReward, "bingo/line/receive", "Post", "aes", 1, ReceiveLineRewardResponse200Data, 200, 400, 404,
               422, 503)
PAV_API_FAMILY(ReceiveCompleteReward, "bingo/complete/receive", "Post", "aes", 1, ReceiveCompleteRewardResponse200Data, 200,
               400, 404, 422, 503)

}  // namespace pav::api
