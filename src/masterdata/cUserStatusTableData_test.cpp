/*
 * Runs the rank cap component against a fake master-data world, once with the rank table present
 * and once without it. The load is a coroutine that the world has to run to its end before the
 * caps can be read; until then, and after a load that found nothing, reads fall back to 0.
 */
#include "masterdata/cUserStatusTableData.h"

#include <gtest/gtest.h>

#include "masterdata/MasterDataTestSupport.h"

namespace {

using Category = cUserStatusTableData::UserStatusCategory;

TEST(cUserStatusTableDataTest, AnswersTheCapsOfARankOnceLoaded) {
  masterdata_test::MasterDataWorld w;
  PlayerRankInfoTable table;
  // Rows hold the stamina cap, then the follow cap. Rank 1 reads the first row, so rank 3 gets
  // 4294967295.
  table.table = {{30, 10}, {32, 11}, {4294967295u, 12}};
  w.source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_PLAYER_RANK_INFO), table);
  auto caps = engine::GameObject::Create("UserStatus")->AddComponent<cUserStatusTableData>();

  // Before the load every read is 0 and logged.
  EXPECT_EQ(caps->GetMaxStamina(1), 0);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "player rank caps read before they were loaded"));

  ASSERT_TRUE(w.Run(caps->LoadUserStatusJsonData()));
  ASSERT_NE(caps->RankInfoTable(), nullptr);
  struct Row {
    int rank;
    Category category;
    int expected;
  };
  // Ranks 0 and 4 lie just outside the three rows, and None names no cap, so these expect 0.
  const Row rows[] = {
      {1, Category::Stamina, 30},
      {2, Category::Stamina, 32},
      {1, Category::Follow, 10},
      {2, Category::Follow, 11},
      // An unsigned cap beyond the int range is held at its top.
      {3, Category::Stamina, 2147483647},
      {2, Category::None, 0},
      {4, Category::Stamina, 0},
      {0, Category::Follow, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(caps->GetUserStatusData(r.rank, r.category), r.expected) << r.rank << " " << static_cast<int>(r.category);
  }
  EXPECT_EQ(caps->GetMaxStamina(2), 32);
  EXPECT_EQ(caps->GetMaxFollow(2), 11);
  // The table now sits in the table manager's cache as well.
  EXPECT_NE(
      w.manager->LoadFromCache<PlayerRankInfoTable>(std::string(pav::database::DataBaseManager::FILE_NAME_PLAYER_RANK_INFO)),
      nullptr);
}

TEST(cUserStatusTableDataTest, AMissingTableLeavesTheCapsAtZero) {
  masterdata_test::MasterDataWorld w;
  auto caps = engine::GameObject::Create("UserStatus")->AddComponent<cUserStatusTableData>();
  // The routine still finishes when the table is absent; the failure shows only in the null table
  // and the zero caps.
  ASSERT_TRUE(w.Run(caps->LoadUserStatusJsonData()));
  EXPECT_EQ(caps->RankInfoTable(), nullptr);
  EXPECT_EQ(caps->GetMaxFollow(1), 0);
}

}  // namespace
