#pragma once

// The possession and item records of the client: wallet and item amounts, equipment, sub-skills,
// refused presents, expiring amounts and the shown result items.

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/ResourceOrder.h"
#include "server/records/SyncData.h"
#include "server/records/client/ServerDataBase.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pav::api {
struct VcrBalanceRecord;
}  // namespace pav::api

namespace ServerData {

// A client record that cannot be made from what the server sent; the request takes its error path.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayerWallet {
  PlayerWallet() = default;
  // rid "wallet." + category + "." + name.
  explicit PlayerWallet(const pav::api::PlayerWallet& wallet);
  std::string rid;
  std::int64_t count = 0;
};

struct PlayerItem {
  PlayerItem() = default;
  explicit PlayerItem(const pav::api::ItemStack& stack);
  std::string rid;
  std::int64_t count = 0;
};

// invId is the unit's equipment slot 1 to 4 when the record describes a slot, else 0.
class PlayerEquipment : public Base {
 public:
  std::int32_t count = 0;
  std::int32_t invId = 0;
  std::string equipmentId;
  std::int64_t exp = 0;
};

class PlayerSubSkill : public Base {
 public:
  PlayerSubSkill() = default;
  // subSkillId is the last "."-separated part of rid; throws RecordError when that is no int32.
  explicit PlayerSubSkill(const pav::api::ResourceOrder& order);
  std::string resourceId;
  std::int32_t subSkillId = 0;
  std::int32_t count = 0;
};

struct PlayerPresentReject {
  std::string boxName;
  std::int32_t id = 0;
  std::string reason;
};

// An amount with an expiry; ExpiredTime is none for 0 or less and the no-date value.
struct ExpiredItem {
  ExpiredItem() = default;
  ExpiredItem(std::int64_t expiredSeconds, std::int32_t count);
  explicit ExpiredItem(const pav::api::VcrBalanceRecord& lot);
  ExpiredItem(std::string rid, const pav::api::VcrBalanceRecord& lot);

  // How far ahead a lot counts as about to expire.
  static constexpr engine::TimeSpan kExpiringSoonSpan = engine::TimeSpan::FromTicks(7 * engine::TimeSpan::TicksPerDay);
  // The expiry is less than kExpiringSoonSpan after `now`; never for an item without expiry.
  bool IsExpiringSoon(engine::DateTime now) const;

  std::string rid;
  std::int32_t count = 0;
  std::int64_t expiredTime = 0;
  std::optional<engine::DateTime> ExpiredTime;
};

struct ItemData {
  ItemData() = default;
  ItemData(std::string rid, std::int64_t count) : rid(std::move(rid)), count(count) {}
  explicit ItemData(const pav::api::ResourceOrder& order);
  explicit ItemData(const pav::api::ResourceDeliverResult& delivered);
  virtual ~ItemData() = default;
  std::string rid;
  std::int64_t count = 0;
};

// An item of a delivered result, with the result's inbox flag.
struct ResultItemData : ItemData {
  ResultItemData() = default;
  // The result's derived deliveries are not looked at.
  explicit ResultItemData(const pav::api::ResourceDeliverResult& result);
  std::int32_t inbox = 0;
};

// An item with a position among choices (the present box keeps the present's number there).
struct SelectCountData : ItemData {
  std::int32_t index = 0;
};

// A unit won from a lottery.
struct ItemDataUnit : ItemData {
  std::int32_t level = 0;
  bool isDup = false;
  std::vector<ItemData> dupItems;
};

}  // namespace ServerData
