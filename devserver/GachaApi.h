#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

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
class GachaApi {
 public:
  GachaApi(ApiHost& api, AccountStore& store, std::string accountId);
  GachaApi(ApiHost& api, AccountStore& store, std::string accountId, std::uint32_t seed);

  int Draws() const;

 private:
  ApiReply Answer(const ApiCall& call, const std::string& endpoint);
  ApiReply Draw(nlohmann::ordered_json& doc, const std::string& gachaId, int execNum, bool paid);

  AccountStore& store_;
  std::string accountId_;
  mutable std::mutex mutex_;
  std::mt19937 random_;
  int draws_ = 0;
};

}  // namespace devserver
