/*
 * Plain data with no logic: the fields are public and are written directly by whoever fills a
 * holder. Lists and cards are optional and start unset, so an absent value can be told from an
 * empty one, while flags and numbers start at false and 0.
 */
#pragma once

// The holders of the bingo answers: the cards, a draw, an opening and a reward receipt.

#include "server/records/client/ResponseDataBase.h"
#include "server/records/events/SessionBingoState.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ServerData {

class BingoCampaignResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<BingoInfo>> records;
};

class BingoLotteryResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<std::int32_t>> open_indexes;
  bool is_new_index = false;
  std::optional<std::vector<BingoLineInfo>> complete_lines;
  bool is_complete_bingo = false;
  std::optional<BingoInfo> update_record;
};

class BingoOpenNumberResponseData : public ResponseDataBase {
 public:
  // An unfilled holder looks the same here as one that reports index 0.
  std::int32_t open_index = 0;
  bool is_new_index = false;
  std::optional<std::vector<BingoLineInfo>> complete_lines;
  bool is_complete_bingo = false;
  std::optional<BingoInfo> update_record;
};

class ReceiveBingoRewardResponseData : public ResponseDataBase {
 public:
  std::optional<BingoInfo> update_record;
};

}  // namespace ServerData
