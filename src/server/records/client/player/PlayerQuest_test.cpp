/*
 * Checks the mapping of a quest record, mainly the sub-skill map, the self-clear bit and the clear
 * state that follows from wins alone.
 */
#include "server/records/client/player/PlayerQuest.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

TEST(PlayerQuest, MapsTheRecordAndALaterSubSkillRecordWins) {
  pav::api::QuestRecord record;
  record.quest_id = 5;
  record.record_rating = 3;
  record.wins = 2;
  record.tries = 4;
  record.ec_best_score = 70;
  record.flags = 2;
  // Id 10 comes twice, with 1 and then 3; the map must end with 3, not with 1 or the sum 4.
  record.subskills = std::vector<pav::api::SubSkillRecord>{{10, 1, 0}, {11, 2, 5}, {10, 3, 0}};
  record.t_best_rank = 6;
  PlayerQuest quest(record);
  EXPECT_EQ(quest.questId, 5);
  EXPECT_EQ(quest.rank, 3);
  EXPECT_EQ(quest.trys, 4);
  EXPECT_EQ(quest.ec_best_score, 70);
  EXPECT_TRUE(quest.selfClear);
  EXPECT_TRUE(quest.IsClear());
  EXPECT_EQ(quest.subskills, (std::map<std::int32_t, std::int32_t>{{10, 3}, {11, 2}}));
  EXPECT_EQ(quest.trainingEventBestRank, 6);
  // The record never sets its cleared menus, and the missing list is read as an empty one.
  EXPECT_TRUE(quest.trainingEventClearedMenuIds.empty());
}

TEST(PlayerQuest, NoWinsIsNotClearEvenWhenSelfCleared) {
  pav::api::QuestRecord record;
  // The value 3 includes the bit 2, while wins stays at 0, so the two states come out different.
  record.flags = 3;
  PlayerQuest quest(record);
  EXPECT_TRUE(quest.selfClear);
  EXPECT_FALSE(quest.IsClear());
  record.flags = 1;
  EXPECT_FALSE(PlayerQuest(record).selfClear);
}

}  // namespace
}  // namespace ServerData
