#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

#include <nlohmann/json.hpp>

namespace devserver {

// The document's basic stamina module (the first one when none is "basic"), or null.
nlohmann::ordered_json* StaminaModuleOf(nlohmann::ordered_json& doc);

// The stamina recoveries of one account (AES envelope, token required), from its document:
//   player/restore/stamina/coin {num}: each recovery costs "stamina_price" stones (100 when the
//     document names none), paid from "free_coin" first, then "paid_coin", and adds the gauge
//     maximum (the stamina module's "capacity").
//   player/restore/stamina/item {name, num}: each recovery spends one potion of the "potion" wallet
//     of that name and adds its value from the document's "potions" table
//     (name -> {eff_type, eff_val}; eff_type "P" is a percentage of the gauge maximum).
// A body that is not of that shape, a num below 1 or a potion the table lacks answers 400; stamina
// that would pass the module's "max_capacity" 422 EXCESSIVE_STAMINA, too few stones or potions
// 422 NOT_ENOUGH_CURRENCY. Every check comes before any change; the document is saved whole and
// the answer syncs the stamina module and the wallets spent.
class StaminaApi {
 public:
  static constexpr std::int64_t DefaultStonePrice = 100;

  StaminaApi(ApiHost& api, AccountStore& store, std::string accountId);

  // How many recoveries were granted (tests).
  int Restores() const;

 private:
  using Json = nlohmann::ordered_json;
  ApiReply Restore(const Json& request, Json& doc, bool byItem);

  AccountStore& store_;
  std::string accountId_;
  mutable std::mutex mutex_;
  int restores_ = 0;
};

}  // namespace devserver
