/*
 * Checks how the client's item records are filled from the API's records: ids that are joined or
 * taken apart, the player id read from the local save, and the expiry time. The records do this
 * work in their constructors, so most checks build one and read its fields.
 */
#include "engine/testing/SourceRoot.h"
#include "server/api/records/client/ItemRecords.h"

#include "engine/testing/World.h"
#include "foundation/ClientTime.h"
#include "engine/settings/Settings.h"
#include "foundation/cSaveUtl.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace ServerData {
namespace {

// An empty category keeps its place, so the result has two dots in a row.
TEST(ItemRecords, WalletRidJoinsCategoryAndNameWithDots) {
  EXPECT_EQ(PlayerWallet(pav::api::PlayerWallet{"free_coin", "x", 5, 0, 0}).rid, "wallet.free_coin.x");
  EXPECT_EQ(PlayerWallet(pav::api::PlayerWallet{"", "x", 5, 0, 0}).rid, "wallet..x");
  EXPECT_EQ(PlayerItem(pav::api::ItemStack{"item.a", 3}).count, 3);
}

TEST(ItemRecords, SubSkillIdIsTheLastPartOfItsRid) {
  engine::testing::World world;
  PlayerSubSkill skill(pav::api::ResourceOrder{"skill.attachable.17", 2});
  EXPECT_EQ(skill.subSkillId, 17);
  EXPECT_EQ(skill.count, 2);
  EXPECT_EQ(skill.resourceId, "skill.attachable.17");
  // The part after the last dot must be a whole number that fits the id. Letters, nothing at all,
  // digits with a letter behind them and a number that is too large all throw, so no record with a
  // wrong id comes about.
  for (const char* rid : {"skill.attachable.x", "skill.attachable.", "skill.attachable.17a", "skill.attachable.99999999999"}) {
    EXPECT_THROW(PlayerSubSkill(pav::api::ResourceOrder{rid, 1}), RecordError) << rid;
  }
}

TEST(ItemRecords, PlayerIdIsTheSavedUserIdOrNone) {
  engine::testing::World world;
  // The save keys of the local settings, as the stand-in server's setup uses them.
  engine::Settings::SetCurrent(engine::Settings::LoadFile(
      (engine::testing::SourceRoot() / "data/settings/local.json").string()));
  // With no saved user the id is empty, not an empty text. It is read when a record is built, so
  // the one built after the save has it.
  EXPECT_FALSE(PlayerEquipment().playerId);
  ASSERT_TRUE(cSaveUtl::Save(std::string("user-42"), cSaveUtl::SaveKind::UserId));
  EXPECT_EQ(PlayerSubSkill().playerId, "user-42");
}

TEST(ItemRecords, ExpiredItemWithoutExpiryHasNoTime) {
  engine::testing::World world;
  // Zero seconds stands for no expiry: the number stays 0, and the time is left empty instead of
  // becoming a date in 1970.
  ExpiredItem none(0, 4);
  EXPECT_EQ(none.expiredTime, 0);
  EXPECT_FALSE(none.ExpiredTime);
  EXPECT_EQ(none.rid, "");
  ExpiredItem some(1'700'000'000, 4);
  EXPECT_EQ(some.ExpiredTime, ClientTime::FromUnixTimeSeconds(1'700'000'000, true));
}

TEST(ItemRecords, ItemDataFromOrdersAndDeliveries) {
  EXPECT_EQ(ItemData(pav::api::ResourceOrder{"item.a", 7}).count, 7);
  pav::api::ResourceDeliverResult delivered;
  delivered.rid = "item.b";
  delivered.val = 3;
  EXPECT_EQ(ItemData(delivered).rid, "item.b");
  // A unit built from nothing starts with an empty list of duplicates.
  EXPECT_TRUE(ItemDataUnit().dupItems.empty());
}

}  // namespace
}  // namespace ServerData
