/*
 * Checks the order and filtering of the movie links on a table set directly, then the way through
 * the cache and Init.
 */
#include "masterdata/tables/MovieLinkDataBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "masterdata/tables/LookupTestSupport.h"

namespace {

cMovieLinkData Row(int id, const char* postDate, bool hide = false) {
  cMovieLinkData row;
  row.id = id;
  row.post_date = postDate;
  row.is_normal_hide = hide;
  return row;
}

TEST(MovieLinkDataBaseTest, NewestFirstStableOnTiesHiddenDroppedBrokenLast) {
  engine::testing::World world;
  auto table = std::make_shared<cMovieLinkDataTable>();
  table->table = {Row(1, "2024/01/01 00:00:00"), Row(2, "yesterday"),           Row(3, "2024/03/01 00:00:00"),
                  Row(4, "2024/01/01 00:00:00"), Row(5, "2030/01/01 00:00:00"), Row(6, "2024/02/01 00:00:00", true)};
  engine::Debug::ClearCaptured();
  auto& db = *MovieLinkDataBase::Instance();
  db.SetTable(table);

  // Row 5 is from 2030 and row 3 from March; 1 and 4 share a date and keep their table order; 2
  // has no readable date and goes last. Row 6 is hidden, so it is missing here but still in Get.
  EXPECT_EQ(db.GetIdList(), (std::vector<int>{5, 3, 1, 4, 2}));  // a future post is listed too
  ASSERT_EQ(db.GetPostDateOrderedData().size(), 5u);
  EXPECT_EQ(db.GetPostDateOrderedData()[1]->id, 3);
  EXPECT_EQ(db.Get().size(), 6u);
  EXPECT_EQ(db.Get()[5]->id, 6);
  // The sort asks for the unreadable date more than once, yet it is logged once.
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);
}

TEST(MovieLinkDataBaseTest, InitTakesTheTableFromTheCache) {
  masterdata_test::MasterDataWorld w;
  cMovieLinkDataTable table;
  // Cached oldest first, so the expected 8, 7 shows that Init sorts as well.
  table.table = {Row(7, "2024/01/01 00:00:00"), Row(8, "2024/01/02 00:00:00")};
  ASSERT_TRUE(masterdata_test::CacheTable(w, pav::database::DataBaseManager::FILE_NAME_MOVIE_LINK_DATA, table));
  MovieLinkDataBase::Instance()->Init();
  EXPECT_EQ(MovieLinkDataBase::Instance()->GetIdList(), (std::vector<int>{8, 7}));
}

}  // namespace
