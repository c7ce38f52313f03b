/*
 * Checks how PlayerUnit is filled from its defaults, from a server unit and from a server BOM.
 * Most tests take the complete unit from Api(), change the few fields under test and compare the
 * result. The fixture gives each test its own world and sets the server time, so that times which
 * fall back to now can be compared with ClientTime::Now().
 */
#include "server/records/client/player/PlayerUnit.h"

#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "server/records/client/ServerRecordLookups.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

constexpr std::int64_t kNow = 1'700'000'000;

class PlayerUnitTest : public ::testing::Test {
 protected:
  // Runs after the fixture is constructed, so world_ already exists when the clock is set.
  void SetUp() override { ClientTime::SetServerTime(kNow); }

  // Includes a gear_set because the constructor throws without one. It leaves upa, aa, flags and
  // the skill numbers at their own defaults for the tests to set.
  static pav::api::PlayerUnit Api() {
    pav::api::PlayerUnit u;
    u.instance_id = 21;
    u.card_id = 300;
    u.t_exp = 5000;
    u.r_unit_lv = 40;
    u.exskill_lv = 3;
    u.exskill_lv_2 = 2;
    u.exskill_lv_3 = 1;
    u.rank = 2;
    u.gear_set = pav::api::GearSet{11, 0, 13, 0};
    u.skin = 4;
    u.created_at = 1'600'000'000;
    u.updated_at = 1'650'000'000;
    return u;
  }

  engine::testing::World world_;
};

TEST_F(PlayerUnitTest, DefaultsBeforeAnyServerData) {
  PlayerUnit unit;
  EXPECT_EQ(unit.skillLevels, std::vector<std::int32_t>{1});
  EXPECT_EQ(unit.skillUnlocked, std::vector<bool>{true});
  EXPECT_EQ(unit.abilityLevel, 1);
  EXPECT_EQ(unit.attachAbilityIds, (std::vector<std::int32_t>{0, 0, 0, 0}));
  for (const auto& slot : unit.equipment) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(unit.uniqueWeaponIndex, -1);
  EXPECT_EQ(unit.createDt, ClientTime::Now());
}

TEST_F(PlayerUnitTest, ServerUnitMapsItsFields) {
  auto api = Api();
  api.upa = pav::api::PlayerUnitUpa{9, 4, std::vector<std::int32_t>{7, 8}};
  api.aa = pav::api::PlayerUnitAa{1, 2, 3, 4};
  PlayerUnit unit(api);
  EXPECT_EQ(unit.invId, 21);
  EXPECT_EQ(unit.cardId, 300);
  EXPECT_EQ(unit.totalExp, 5000);
  // The single t_exp fills three fields, and r_unit_lv fills both levels in the same way.
  EXPECT_EQ(unit.costExp, 5000);
  EXPECT_EQ(unit.skillExp, 5000);
  EXPECT_EQ(unit.totalLevel, 40);
  EXPECT_EQ(unit.costLevel, 40);
  EXPECT_EQ(unit.evoRank, 2);
  EXPECT_EQ(unit.skillLevels, (std::vector<std::int32_t>{3, 2, 1}));
  EXPECT_EQ(unit.primePtAll, 9);
  EXPECT_EQ(unit.primePtUsd, 4);
  EXPECT_EQ(unit.enableAwakingAbilityIds, (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(unit.attachAbilityIds, (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(unit.skinId, 4);
  EXPECT_EQ(unit.createDt, *ClientTime::FromUnixTimeSeconds(1'600'000'000, true));
  EXPECT_EQ(unit.updateDt, *ClientTime::FromUnixTimeSeconds(1'650'000'000, true));
  // Gears B and D are 0 in Api(), yet their slots still get a record; only the default and BOM
  // constructors leave null slots.
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(unit.equipment[i], nullptr);
    EXPECT_EQ(unit.equipment[i]->invId, i + 1);
  }
}

TEST_F(PlayerUnitTest, InstanceIdZeroGivesMinusOneForUnitsAndBoms) {
  auto api = Api();
  api.instance_id = 0;
  EXPECT_EQ(PlayerUnit(api).invId, -1);
  pav::api::PlayerBom bom;
  bom.instance_id = 0;
  EXPECT_EQ(PlayerUnit(bom).invId, -1);
}

TEST_F(PlayerUnitTest, PrimaryExSkillNumberBecomesAZeroBasedIndex) {
  struct Case {
    std::int32_t number, index;
  };
  // Numbers of 0 or less all give index 0, and 3 gives 2. INT32_MIN is included because
  // subtracting 1 from it would overflow.
  for (const auto& c : {Case{0, 0}, Case{1, 0}, Case{3, 2}, Case{-5, 0}, Case{INT32_MIN, 0}}) {
    auto api = Api();
    api.primary_exskill = c.number;
    api.rental_exskill = c.number;
    PlayerUnit unit(api);
    EXPECT_EQ(unit.skillIndex, c.index) << c.number;
    EXPECT_EQ(unit.rentalSkillIndex, c.index) << c.number;
  }
}

TEST_F(PlayerUnitTest, FlagBitsUnlockTheSecondAndThirdExSkills) {
  struct Case {
    std::int32_t flags;
    std::vector<bool> unlocked;
  };
  // The value 7 shows that bits above the lowest two change nothing.
  for (const auto& c : {Case{0, {true, false, false}}, Case{1, {true, true, false}}, Case{2, {true, false, true}},
                        Case{3, {true, true, true}}, Case{7, {true, true, true}}}) {
    auto api = Api();
    api.flags = c.flags;
    EXPECT_EQ(PlayerUnit(api).skillUnlocked, c.unlocked) << c.flags;
  }
}

TEST_F(PlayerUnitTest, NoTimeFromTheServerMeansNow) {
  auto api = Api();
  api.created_at = 0;
  // This large value is read as no time given, just like the 0 above.
  api.updated_at = 253402300799;
  PlayerUnit unit(api);
  EXPECT_EQ(unit.createDt, ClientTime::Now());
  EXPECT_EQ(unit.updateDt, ClientTime::Now());
  api.created_at = 999'999'999'999;  // past the calendar: logged, read as now
  EXPECT_EQ(PlayerUnit(api).createDt, ClientTime::Now());
  EXPECT_TRUE(world_.HasLog(engine::LogType::Error, "outside the calendar"));
}

TEST_F(PlayerUnitTest, MissingGearSetIsAnError) {
  auto api = Api();
  api.gear_set.reset();
  // The braces matter: as a statement, PlayerUnit(api) with parentheses would declare a new
  // default-built variable named api, and nothing would throw.
  EXPECT_THROW(PlayerUnit{api}, RecordError);
}

TEST_F(PlayerUnitTest, LookupsGiveEquipmentItemsAndTheUniqueWeapon) {
  auto api = Api();
  EXPECT_TRUE(PlayerUnit(api).uniqueWeapons.empty());  // no lookup: no weapon
  ServerRecordLookups::SetEquipmentItemIdLookup(
      [](std::int32_t id) { return id == 0 ? std::string() : "equip." + std::to_string(id); });
  // Knows only card 300 and raises the level to at least 1 before forming the id.
  ServerRecordLookups::SetUniqueWeaponIdLookup([](std::int32_t card, std::int32_t level) -> std::optional<std::int32_t> {
    if (card != 300) return std::nullopt;
    return 9000 + std::max(level, 1);
  });
  // Level 0 makes the lookup answer 9000 + 1 = 9001, while the stored weapon keeps the level 0
  // that the server sent.
  api.uqw_lv = 0;
  PlayerUnit unit(api);
  EXPECT_EQ(unit.equipment[0]->equipmentId, "equip.11");
  EXPECT_EQ(unit.equipment[1]->equipmentId, "");
  EXPECT_EQ(unit.equipment[2]->equipmentId, "equip.13");
  ASSERT_EQ(unit.uniqueWeapons.size(), 1u);
  EXPECT_EQ(unit.uniqueWeapons[0].id, 9001);
  EXPECT_EQ(unit.uniqueWeapons[0].level, 0);
  EXPECT_EQ(unit.uniqueWeaponIndex, 0);
  // The lookup gives no id for card 301, so the weapon list stays empty and the index stays -1.
  api.card_id = 301;
  PlayerUnit other(api);
  EXPECT_TRUE(other.uniqueWeapons.empty());
  EXPECT_EQ(other.uniqueWeaponIndex, -1);
}

TEST_F(PlayerUnitTest, BomKeepsOneExSkillAndItsPassiveLevel) {
  pav::api::PlayerBom bom{8, 500, 4, 6, 0, 0};
  PlayerUnit unit(bom);
  EXPECT_EQ(unit.invId, 8);
  EXPECT_EQ(unit.cardId, 500);
  EXPECT_EQ(unit.skillLevels, std::vector<std::int32_t>{4});
  EXPECT_EQ(unit.abilityLevel, 6);
  for (const auto& slot : unit.equipment) EXPECT_EQ(slot, nullptr);
}

TEST_F(PlayerUnitTest, CloneSharesEquipmentRecordsInANewList) {
  PlayerUnit unit(Api());
  PlayerUnit copy = unit.Clone();
  EXPECT_EQ(copy.equipment[0], unit.equipment[0]);
  // Clearing a slot touches only the copy's array. The record itself is shared, so a change made
  // inside it would show in both units.
  copy.equipment[0] = nullptr;
  EXPECT_NE(unit.equipment[0], nullptr);
}

}  // namespace
}  // namespace ServerData
