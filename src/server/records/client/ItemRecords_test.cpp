/*
 * Checks how possession records are built from server rows: the joined wallet rid, the number
 * parsed out of a sub-skill rid, the player id taken from the save and the expiry of amounts.
 * Tests that need the engine create a World as their first statement, so it outlives the records
 * made after it; the plain wallet, item and ItemData conversions run without one.
 */
#include "server/records/client/ItemRecords.h"
#include "engine/testing/SourceRoot.h"

#include "engine/settings/Settings.h"
#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/save/cSaveUtl.h"
#include "server/records/player/MileageRows.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace ServerData {
namespace {

TEST(ItemRecords, WalletRidJoinsCategoryAndNameWithDots) {
  EXPECT_EQ(PlayerWallet(pav::api::PlayerWallet{"free_coin", "x", 5, 0, 0}).rid, "wallet.free_coin.x");
  // An empty category keeps its separator, so "wallet." + "" + "." + "x" has two dots in a row.
  EXPECT_EQ(PlayerWallet(pav::api::PlayerWallet{"", "x", 5, 0, 0}).rid, "wallet..x");
  EXPECT_EQ(PlayerItem(pav::api::ItemStack{"item.a", 3}).count, 3);
}

TEST(ItemRecords, SubSkillIdIsTheLastPartOfItsRid) {
  engine::testing::World world;
  PlayerSubSkill skill(pav::api::ResourceOrder{"skill.attachable.17", 2});
  EXPECT_EQ(skill.subSkillId, 17);
  EXPECT_EQ(skill.count, 2);
  EXPECT_EQ(skill.resourceId, "skill.attachable.17");
  // The last part must be a whole int32: "x" and the empty part have no digits, "17a" has trailing
  // text and 99999999999 is above 2147483647.
  for (const char* rid :
       {"skill.attachable.x", "skill.attachable.", "skill.attachable.17a", "skill.attachable.99999999999"}) {
    EXPECT_THROW(PlayerSubSkill(pav::api::ResourceOrder{rid, 1}), RecordError) << rid;
  }
}

TEST(ItemRecords, PlayerIdIsTheSavedUserIdOrNone) {
  engine::testing::World world;
  // The save keys of the local settings, as the stand-in server's setup uses them.
  engine::Settings::SetCurrent(
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
  // Order matters: this record is made before the save and has no player id, the one below is made
  // after it and has one.
  EXPECT_FALSE(PlayerEquipment().playerId);
  ASSERT_TRUE(cSaveUtl::Save(std::string("user-42"), cSaveUtl::SaveKind::UserId));
  EXPECT_EQ(PlayerSubSkill().playerId, "user-42");
}

TEST(ItemRecords, ExpiredItemWithoutExpiryHasNoTime) {
  engine::testing::World world;
  ExpiredItem none(0, 4);
  EXPECT_EQ(none.expiredTime, 0);
  EXPECT_FALSE(none.ExpiredTime);
  EXPECT_EQ(none.rid, "");
  ExpiredItem some(1'700'000'000, 4);
  EXPECT_EQ(some.ExpiredTime, ClientTime::FromUnixTimeSeconds(1'700'000'000, true));
}

TEST(ItemRecords, PaidCoinLotExpiresSoonWithinLessThanSevenDays) {
  engine::testing::World world;
  constexpr std::int64_t kNow = 1'700'000'000;
  constexpr std::int64_t kHour = 3600;
  const auto now = *ClientTime::FromUnixTimeSeconds(kNow, true);
  struct Case {
    const char* name;
    std::int64_t expire;
    bool soon;
  };
  // The bound is strict. Seven days are 604800 seconds, so a lot 604799 seconds ahead is soon and
  // one exactly 604800 ahead is not.
  for (const Case& c :
       {Case{"6 d 23 h", kNow + (6 * 24 + 23) * kHour, true}, Case{"exactly 7 d", kNow + 7 * 24 * kHour, false},
        Case{"7 d 1 s", kNow + 7 * 24 * kHour + 1, false}, Case{"7 d less 1 s", kNow + 7 * 24 * kHour - 1, true},
        Case{"no expiry (0)", 0, false}, Case{"no expiry (no-date value)", 253402300799, false}}) {
    const ExpiredItem lot("wallet.point.paid_coin", pav::api::VcrBalanceRecord{30, c.expire});
    EXPECT_EQ(lot.IsExpiringSoon(now), c.soon) << c.name;
    EXPECT_EQ(lot.rid, "wallet.point.paid_coin");
    EXPECT_EQ(lot.count, 30);
    EXPECT_EQ(lot.expiredTime, c.expire);
  }
}

TEST(ItemRecords, ItemDataFromOrdersAndDeliveries) {
  EXPECT_EQ(ItemData(pav::api::ResourceOrder{"item.a", 7}).count, 7);
  pav::api::ResourceDeliverResult delivered;
  delivered.rid = "item.b";
  delivered.val = 3;
  EXPECT_EQ(ItemData(delivered).rid, "item.b");
  EXPECT_TRUE(ItemDataUnit().dupItems.empty());
}

}  // namespace
}  // namespace ServerData
