/*
 * Converts server rows for wallets, items, sub-skills, expiring lots and deliveries into client
 * records. Most constructors just copy an id and a count; the sub-skill parses a number out of its
 * id and throws if there is none, and the expiring item tolerates a bad time.
 */
#include "server/records/client/ItemRecords.h"

#include "server/records/client/GameTimeOf.h"
#include "server/records/player/MileageRows.h"

#include <charconv>

namespace ServerData {

// Category "a" and name "b" give "wallet.a.b".
PlayerWallet::PlayerWallet(const pav::api::PlayerWallet& wallet)
    : rid("wallet." + wallet.category + "." + wallet.name), count(wallet.val) {}

PlayerItem::PlayerItem(const pav::api::ItemStack& stack) : rid(stack.id), count(stack.val) {}

PlayerSubSkill::PlayerSubSkill(const pav::api::ResourceOrder& order) : resourceId(order.rid), count(order.val) {
  const auto dot = order.rid.rfind('.');
  // A view into order.rid, without a copy; an id without a dot is parsed whole.
  const std::string_view last =
      dot == std::string::npos ? std::string_view(order.rid) : std::string_view(order.rid).substr(dot + 1);
  const auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), subSkillId);
  // The number must fill the last part: "x.12" gives 12, while "x.", "x.12a" and a number too
  // large for the field throw.
  if (last.empty() || ec != std::errc() || end != last.data() + last.size()) {
    throw RecordError("sub-skill resource id \"" + order.rid + "\" does not end in a sub-skill number");
  }
}

ExpiredItem::ExpiredItem(std::int64_t expiredSeconds, std::int32_t count_)
    : count(count_), expiredTime(expiredSeconds), ExpiredTime(GameTimeOf(expiredSeconds, "expiring item")) {}

ExpiredItem::ExpiredItem(const pav::api::VcrBalanceRecord& lot) : ExpiredItem(lot.expire, lot.balance) {}

ExpiredItem::ExpiredItem(std::string rid_, const pav::api::VcrBalanceRecord& lot) : ExpiredItem(lot) {
  rid = std::move(rid_);
}

bool ExpiredItem::IsExpiringSoon(engine::DateTime now) const {
  // An item already past its time gives a negative span and counts as expiring soon; one without a
  // time never does.
  return ExpiredTime.has_value() && *ExpiredTime - now < kExpiringSoonSpan;
}

ItemData::ItemData(const pav::api::ResourceOrder& order) : rid(order.rid), count(order.val) {}

ItemData::ItemData(const pav::api::ResourceDeliverResult& delivered) : rid(delivered.rid), count(delivered.val) {}

ResultItemData::ResultItemData(const pav::api::ResourceDeliverResult& result)
    : ItemData(result.rid, result.val), inbox(result.inbox) {}

}  // namespace ServerData
