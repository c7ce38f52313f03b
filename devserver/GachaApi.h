#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The lottery of one account (AES envelope, token required): gacha/draw, gacha/draw/payment,
// gacha/probabilities and gacha/history. It draws from its own prize tables, kept in the account document under
// "gacha_tables" (gacha id -> {"cost": {"category", "name", "num"}, "draw", "max_exec",
// "prizes": [{"no", "rid", "weight", "rarity", "p"}], "rarities": [{"rid", "p"}]}), with its
// own generator. A draw must name an open gacha (in "gacha_ids"); its cost is taken from the
// account's wallets ("stone" takes "free_coin" first, then "paid_coin") and the prizes are
// added to them; the answer's sync block carries the wallets it changed. A paid draw names a
// payment id of "gacha_payments" ({"payment_id", "gacha_id", "used"}), which it uses up.
// Every draw is recorded, newest first, in "gacha_history" ({"log_at", "gacha_id", "result"}),
// which gacha/history answers.
// A gacha table with a "stamp" ({"id", "steps", "cells", "loop", "rewards": {"<step>": {"<cell>":
// [{"category", "name", "val"}]}}}) stamps the next cell of its card in "gacha_stamp_records"
// ({"id", "step", "cell_index", "in_progress"}; cell_index counts the stamps of the card) on every
// draw request, credits the cell's rewards, and answers them as "stamp_prizes" with the record in
// the sync block.
class GachaApi {
 public:
  // The sample account's stamp card on its standard gacha: two cards of ten cells, starting again
  // after the last.
  static void AddSampleStampCard(nlohmann::ordered_json& account);

  GachaApi(ApiHost& api, AccountStore& store, std::string accountId);
  GachaApi(ApiHost& api, AccountStore& store, std::string accountId, std::uint32_t seed);

  int Draws() const;

 private:
  using Json = nlohmann::ordered_json;
  ApiReply DrawAsked(const Json& request, Json& doc);
  ApiReply DrawPaid(const Json& request, Json& doc);
  ApiReply Probabilities(const Json& request, Json& doc);
  ApiReply History(const Json& request, Json& doc);
  // The gacha the request names and its table; a refusal when it names none the account has.
  static std::optional<ApiReply> TableOf(const Json& request, const Json& doc, std::string& gachaId, Json& table);
  ApiReply Draw(nlohmann::ordered_json& doc, const std::string& gachaId, int execNum, bool paid);

  AccountStore& store_;
  std::string accountId_;
  mutable std::mutex mutex_;
  std::mt19937 random_;
  int draws_ = 0;
};

}  // namespace devserver
