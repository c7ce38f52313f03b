#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The item sale and the ranch of one account (AES envelope, token required), from its document:
//   sales/sell/item {sell_orders: [{resource_id, amount}]}: each order sells `amount` of a wallet
//     ("wallet.<category>.<name>"), an item ("item....") or a sub-skill in stock (an item row
//     named "skill.attachable.<id>"), at the price of the document's
//     "sale_prices" table (resource id -> gold for one). The gold goes to wallet point/gold and
//     stops at the document's "gold_cap" (no cap when absent). An order of 0 or less, a resource
//     the table does not price, one named twice or more than is held answers 400; nothing changes.
//   farming/yield {section, assumed_duration}: the farming module of that section grants, per whole
//     minute from its start_at to the server's clock (at most term_min), the tier's gold and unit
//     experience of the document's "ranch_rewards" table (tier -> {gold, unit_exp}); the experience
//     comes as unit_exp wallets of "exp_items" ([{name, exp}], the largest first). The reported
//     duration is never used. The module starts again at now.
//   bom/enhancement and bom/enhancement/passive {instance_id}: raise the support unit's skill
//     (exskill_lv) or passive (passive_lv) by one, paying the materials of the document's
//     "bom_recipes" table: {"exskill"|"passive": {<card id>: {"max": n, "levels": {<level>:
//     [{rid, val}]}}}}. A unit the account lacks answers 404, one at its maximum 422
//     ALREADY_MAX_LEVEL, a level without recipe 422 HAS_INVALID_MATERIAL, too few materials 422
//     NOT_ENOUGH_MATERIAL.
// Every check comes before any change; the document is saved whole and the answer syncs what changed.
class SideScreensApi {
 public:
  using Clock = std::function<std::int64_t()>;

  // clock: Unix seconds; the system clock when none is given.
  SideScreensApi(ApiHost& api, AccountStore& store, std::string accountId, Clock clock = nullptr);

 private:
  using Json = nlohmann::ordered_json;
  ApiReply Sell(const Json& request, Json& doc);
  ApiReply Yield(const Json& request, Json& doc);
  ApiReply EnhanceBom(const Json& request, Json& doc, bool passive);

  AccountStore& store_;
  std::string accountId_;
  Clock clock_;
  std::mutex mutex_;
};

}  // namespace devserver
