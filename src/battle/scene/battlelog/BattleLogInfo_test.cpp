/*
 * Checks that team records lacking gear cost a log only those units, with a warning for each, and
 * not the log itself.
 */
#include "battle/scene/battlelog/BattleLogInfo.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/testing/World.h"

namespace {

pav::api::BattleLog GearlessLog() {
  pav::api::BattleLog log;
  log.log_file_name = "gearless";
  log.quest_id = 12;
  log.rating = 2;
  log.created_at = 1700000000;
  // Slot 1 has a unit without gear and slot 2 is empty, so neither yields a unit, and only the
  // first is warned about.
  log.team.units = {pav::api::TeamSlotUnitSnapshot{1, R"({"instance_id":4,"card_id":1001})"},
                    pav::api::TeamSlotUnitSnapshot{2, ""}};
  log.team.rental = R"({"instance_id":9,"card_id":1002})";
  return log;
}

TEST(BattleLogInfoTest, AUnitRecordWithoutGearReadsAsNoneAndTheLogStays) {
  engine::testing::World world;
  std::optional<BattleLogInfo> info;
  // Without a profile or like list this is an own, unshared log.
  ASSERT_NO_THROW(info.emplace(GearlessLog(), nullptr, nullptr, nullptr));
  EXPECT_EQ(info->FileName(), "gearless");
  EXPECT_EQ(info->QuestId(), 12);
  EXPECT_EQ(info->Rank(), 2);
  EXPECT_TRUE(info->Units().empty());
  EXPECT_EQ(info->RentalUnit(), nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "card 1001) has no gear_set"));
  EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "card 1002) has no gear_set"));
}

}  // namespace
