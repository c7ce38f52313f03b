/*
 * Checks which announcement images are shown and in what order, once with a table set directly and
 * once through the cache. Both tests use the shared Instance, so each sets or loads its table
 * before asking.
 */
#include "masterdata/tables/AnnounceImageDataBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

// Leaves both dates at their defaults, which put no limit on the period.
cAnnounceImageData Row(int id, int order, TargetPlatform platform = TargetPlatform::All) {
  cAnnounceImageData row;
  row.id = id;
  row.sort_order = order;
  row.target_platform = platform;
  return row;
}

std::vector<int> Ids(const std::vector<const cAnnounceImageData*>& rows) {
  std::vector<int> out;
  for (const auto* row : rows) out.push_back(row->id);
  return out;
}

TEST(AnnounceImageDataBaseTest, VisibleRowsBySortOrderForThisBuildInTheirPeriod) {
  engine::testing::World world;
  masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
  auto table = std::make_shared<cAnnounceImageDataTable>();
  // By order the rows run 6, 7, 2, 3, 5, 4, 1, with ties kept in table order. Row 3 drops out for
  // its platform and 4, 6 and 7 for their dates, leaving 2, 5, 1.
  table->table = {Row(1, 3), Row(2, 1), Row(3, 1, TargetPlatform::AppStore), Row(4, 2), Row(5, 1), Row(6, 0), Row(7, 0)};
  table->table[3].end_date = "2024/05/10 12:00:00";    // ended now: end exclusive
  table->table[5].start_date = "2024/05/11 00:00:00";  // not yet
  table->table[6].start_date = "10th of May";          // broken: out, one log line

  engine::Debug::ClearCaptured();
  AnnounceImageDataBase::Instance()->SetTable(table);
  EXPECT_EQ(Ids(AnnounceImageDataBase::Instance()->GetVisibleDatas()), (std::vector<int>{2, 5, 1}));
  // Asked a second time to show that the broken date is not logged again.
  EXPECT_EQ(Ids(AnnounceImageDataBase::Instance()->GetVisibleDatas()), (std::vector<int>{2, 5, 1}));
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);

  masterdata_test::SetGameNow(engine::DateTime(2024, 5, 11, 0, 0, 0));  // the period is read at each call
  // Row 6 starts at exactly this moment, so the start is inclusive, and its order 0 puts it first.
  EXPECT_EQ(Ids(AnnounceImageDataBase::Instance()->GetVisibleDatas()), (std::vector<int>{6, 2, 5, 1}));
}

TEST(AnnounceImageDataBaseTest, InitFromTheCacheAndWithoutATable) {
  masterdata_test::MasterDataWorld w;
  engine::Debug::ClearCaptured();
  AnnounceImageDataBase::Instance()->Init();
  // Nothing is cached yet, so loading logs one error and the list stays empty.
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);
  EXPECT_TRUE(AnnounceImageDataBase::Instance()->GetVisibleDatas().empty());

  cAnnounceImageDataTable table;
  table.table = {Row(8, 0)};
  ASSERT_TRUE(masterdata_test::CacheTable(w, pav::database::DataBaseManager::FILE_NAME_ANNOUNCE_IMAGE_DATA, table));
  AnnounceImageDataBase::Instance()->Init();
  EXPECT_EQ(Ids(AnnounceImageDataBase::Instance()->GetVisibleDatas()), (std::vector<int>{8}));
}

}  // namespace
