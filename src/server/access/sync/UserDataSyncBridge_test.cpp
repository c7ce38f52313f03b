/*
 * Sample records are read from JSON, converted to the client's record types and sent through the
 * bridge, and the tests then read the result back from the mirror. They also cover unit lists with
 * null entries.
 */
#include "server/access/sync/UserDataSyncBridge.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "server/records/SyncData.h"

namespace {

// Records of a sample answer: two units, stamina and one team.
constexpr const char* kUnits = R"([{"instance_id":101,"card_id":5001,"gear_set":{"A":0,"B":0,"C":0,"D":0}},
                                   {"instance_id":102,"card_id":5002,"gear_set":{"A":0,"B":0,"C":0,"D":0}}])";
constexpr const char* kStamina =
    R"({"section":"stamina","amount":40,"capacity":60,"max_capacity":999,"recover_val":1,"recover_interval":300})";
constexpr const char* kTeam = R"({"section":"unit_deck","no":2,"label":"Front line","slots":[],"exdata":""})";

TEST(UserDataSyncBridgeTest, ASampleAnswerFillsTheMirrorsUnitsDeckAndStamina) {
  engine::testing::World world;
  auto units = engine::json::FromText<std::vector<pav::api::PlayerUnit>>(kUnits);
  auto stamina = engine::json::FromText<pav::api::StaminaModuleProp>(kStamina);
  auto team = engine::json::FromText<pav::api::Composition>(kTeam);
  ASSERT_TRUE(units && stamina && team);
  std::vector<std::shared_ptr<ServerData::PlayerUnit>> list;
  // The bridge takes shared pointers to client records, so each unit read from JSON is converted
  // and wrapped first.
  for (const auto& u : *units) list.push_back(std::make_shared<ServerData::PlayerUnit>(u));

  UserDataSyncBridge::SetUnitData(list);
  UserDataSyncBridge::SetStaminaData(ServerData::StaminaModule(*stamina));
  UserDataSyncBridge::SetFormationData({ServerData::PlayerTeam(*team)});
  // The 0 in the middle has to survive: the mirror returns the list as given, with neither zeros
  // removed nor entries sorted.
  UserDataSyncBridge::UpdateLendUnits({101, 0, 102});

  auto& mirror = *UserData::Instance();
  EXPECT_EQ(mirror.GetAllUnitInvIds(), (std::vector<int>{101, 102}));
  EXPECT_NE(mirror.GetPossUnitFromCardId(5002), nullptr);
  ASSERT_TRUE(mirror.StaminaModule().has_value());
  // The two limits come from different fields: 60 is "capacity" and 999 is "max_capacity".
  EXPECT_EQ(mirror.StaminaMax, 60);
  EXPECT_EQ(mirror.StaminaMaxCap, 999);
  // The deck is looked up by the record's "no", which is 2, and not by its position in the list.
  auto deck = mirror.GetFormationData().GetDeckData(2);
  ASSERT_TRUE(deck);
  EXPECT_EQ(deck->DeckName(), "Front line");
  EXPECT_EQ(mirror.LendUnitIds(), (std::vector<int>{101, 0, 102}));
}

TEST(UserDataSyncBridgeTest, EmptyUnitEntriesAreSkippedAndTheRestApplied) {
  engine::testing::World world;
  // Only the id is set, which is enough to recognise the unit in the mirror's list.
  auto unit = std::make_shared<ServerData::PlayerUnit>();
  unit->invId = 7;
  UserDataSyncBridge::SetUnitData({nullptr, unit});
  EXPECT_EQ(UserData::Instance()->GetAllUnitInvIds(), std::vector<int>{7});
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "an empty entry in the unit list"));
  // Runs after unit 7 was stored, so the check can tell a skipped call from one that emptied the
  // mirror.
  UserDataSyncBridge::SetUnitData({nullptr});
  EXPECT_EQ(UserData::Instance()->GetAllUnitInvIds(), std::vector<int>{7}) << "only empty entries change nothing";
}

}  // namespace
