#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

// The bingo cards of one account (AES envelope, token required). The document's "bingo" holds one
// entry per campaign: {bingo_id, open_indexes, line_statuses, bingo_status, ticket, dupli,
// line_reward, complete_reward}, where ticket and dupli are {category, name, count} (the price of a
// draw and of a chosen cell) and the rewards are lists of {category, name, count}: this server reads
// no master data, so what a card costs and pays is written beside it.
//   bingo/record/all: every card's record.
//   bingo/lottery {bingo_id, exec_num}: draws exec_num cells (1 to 10) with its own generator; a
//     drawn open cell pays one duplicate point; drawing stops once the card is complete and only
//     the draws made are paid for.
//   bingo/open {bingo_id, target_index}: opens a closed cell for the duplicate points.
//   bingo/line/receive {bingo_id, line_type, index}, bingo/complete/receive {bingo_id}: pay a
//     completed line or card once.
// Refusals answer 422 with the rejected reason; changed wallets come back as sync blocks.
class BingoApi {
 public:
  // Gives a cell index in 0 to 35; the default draws uniformly.
  using CellDraw = std::function<int()>;

  BingoApi(ApiHost& api, AccountStore& store, std::string accountId, CellDraw draw = {});

  // The sample account's card of the sample campaign 9801: nothing open yet.
  static nlohmann::ordered_json SampleBingo();

 private:
  using Json = nlohmann::ordered_json;
  // A card endpoint: changes the card and the wallets and fills its answer's data, or refuses.
  using CardAnswer = std::optional<ApiReply> (BingoApi::*)(const Json& request, Json& doc, Json& card, Json& data,
                                                           ChangedWallets& changed);
  ApiReply RecordAll(const Json& request, Json& doc);
  // Finds the card the request names, runs the answer on it, saves and answers the record and the wallets' sync.
  AccountHandler OnCard(CardAnswer answer);
  std::optional<ApiReply> Lottery(const Json& request, Json& doc, Json& card, Json& data, ChangedWallets& changed);
  std::optional<ApiReply> Open(const Json& request, Json& doc, Json& card, Json& data, ChangedWallets& changed);
  std::optional<ApiReply> ReceiveLine(const Json& request, Json& doc, Json& card, Json& data, ChangedWallets& changed);
  std::optional<ApiReply> ReceiveComplete(const Json& request, Json& doc, Json& card, Json& data, ChangedWallets& changed);

  AccountStore& store_;
  std::string accountId_;
  CellDraw draw_;
  std::mutex mutex_;
};

}  // namespace devserver
