#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

class GrowthPurse;

// The unit growth of one account (AES envelope, token required), answered from its document and
// the growth rules kept in it under "growth_tables":
//   "unit_exp" (unit_exp wallet name -> experience of one piece), "gold_per_exp" (gold taken per
//   point of experience fed, 0 when absent), "exp_table" (cumulative experience per level, from
//   level 1; the last entry is the cap), "exskill_recipes" (card id -> slot number -> one cost
//   list per level left: [{"rid", "count"}]), "awakening_costs" (card id -> the five point costs),
//   "awake_reset_gold" (the reset fee, 500 when absent), "awake_point_shops" (shop id ->
//   {"rid", "price"}).
// Endpoints:
//   unit/enhancement {instance_id, materials: [{rid, val}]}: feeds unit_exp wallets;
//   unit/enhancement/exskill {instance_id, slot_no}: raises one EX skill by its recipe;
//   unit/awakening {instance_id, skills}: awakens slots 1..5 within the unit's points, or with
//     the empty list resets them for the fee;
//   sales/exchange/unit_awaking_pt {shop_id, instance_id}: one more awakening point (up to 5);
//   unit/exskill/equip {instance_id, slot_no, mode}: the skill in use ("primary" or "rental").
// Every check runs before anything changes; the edits are made on a copy of the document that
// is saved whole, so a refused or failed request leaves the account as it was. The answers' sync
// blocks carry the unit and the wallets and items that changed.
class UnitGrowthApi {
 public:
  static constexpr int MaxAwakePoints = 5;

  UnitGrowthApi(ApiHost& api, AccountStore& store, std::string accountId);

  // How many growth edits were stored (tests).
  int Edits() const;

  // The growth rules of the sample account: three experience wallets, a 60-level table at one
  // gold per point, and the awakening costs of the sample cards.
  static nlohmann::ordered_json SampleGrowthTables();

 private:
  using Json = nlohmann::ordered_json;
  // One unit edit: changes the unit and the purse and fills the answer's data, or refuses.
  using UnitEdit = std::optional<ApiReply> (*)(const Json& request, Json& doc, Json& unit, const std::string& cardKey,
                                               GrowthPurse& purse, Json& data);
  // Finds the unit the request names (404 when unknown), runs the edit, saves and answers the unit's
  // and the wallets' sync (with the data where answersData).
  AccountHandler OnUnit(UnitEdit edit, bool answersData);

  AccountStore& store_;
  std::string accountId_;
  mutable std::mutex mutex_;
  int edits_ = 0;
};

}  // namespace devserver
