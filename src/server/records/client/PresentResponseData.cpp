/*
 * Copies server rows into the holders the client reads, turning raw seconds into optional times
 * and orders or results into items. The reward helpers append, so calls add up in order.
 */
#include "server/records/client/PresentResponseData.h"

#include "server/records/client/GameTimeOf.h"
#include "server/records/player/StoryMissionRows.h"

#include <string_view>

namespace ServerData {

LoginBonusStatus::LoginBonusStatus(const pav::api::LoginBonus& loginBonus)
    : sheet_id(loginBonus.sheet_id),
      progress(loginBonus.progress),
      prev_progress(loginBonus.prev_progress),
      stamp_at(loginBonus.stamp_at) {}

PresentItem::PresentItem(const pav::api::MessageItem& item)
    : inbox(item.inbox),
      no(item.no),
      message(item.message),
      tags(item.tags),
      receive_at(GameTimeOf(item.receive_at, "present receipt")),
      expire_at(GameTimeOf(item.expire_at, "present expiry")) {
  reward.index = item.no;
  reward.rid = item.reward.rid;
  reward.count = item.reward.val;
}

// The other constructor runs first and sets everything except open_at, which stays none if openAt
// is a no-date value.
PresentItem::PresentItem(const pav::api::MessageItem& item, std::int64_t openAt) : PresentItem(item) {
  open_at = GameTimeOf(openAt, "present opening");
}

// Compares whole parts: "wallet.sel_ticket.5" gives the rest "sel_ticket.5" and then "sel_ticket".
// Without a second dot, find returns npos and substr takes the entire rest.
bool PresentItem::IsSelectTicket() const {
  const std::string_view rid = reward.rid;
  const auto first = rid.find('.');
  if (first == std::string_view::npos || rid.substr(0, first) != "wallet") return false;
  const auto rest = rid.substr(first + 1);
  return rest.substr(0, rest.find('.')) == "sel_ticket";
}

void GetZuvPremiumBenefitsResponseResponseData::Setup(bool isObtained_,
                                                      const std::optional<pav::api::ZuvPremiumBenefits>& benefits) {
  // Set before the early return, so the flag is stored even when the benefits are absent.
  isObtained = isObtained_;
  if (!benefits) return;
  year = benefits->year;
  month = benefits->month;
  AddRewards(benefits->rewards);
}

void GetZuvPremiumBenefitsResponseResponseData::AddRewards(
    const std::optional<std::vector<pav::api::ResourceOrder>>& orders) {
  if (!orders) return;
  for (const auto& order : *orders) rewards.emplace_back(order);
}

void YieldFarmingResponseData::AddRewards(const std::vector<pav::api::ResourceDeliverResult>& results) {
  for (const auto& result : results) rewards.emplace_back(result);
}

}  // namespace ServerData
