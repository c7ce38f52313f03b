/*
 * Checks how gallery rows are grouped, ordered and hidden, first with a table set directly and
 * then through the cache. The expected id list covers section order and row order together, since
 * it is the sections read from first to last.
 */
#include "masterdata/tables/GalleryDataBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "masterdata/tables/LookupTestSupport.h"

namespace {

// The defaults describe a visible row with order 0, so a case spells out just what it varies.
cGalleryData Row(int id, const char* date, const char* header, int order = 0, bool hide = false) {
  cGalleryData row;
  row.id = id;
  row.date = date;
  row.header_title = header;
  row.sort_order = order;
  row.is_normal_hide = hide;
  return row;
}

TEST(GalleryDataBaseTest, SectionsByDateAndHeaderLatestFirstRowsBySortOrder) {
  engine::testing::World world;
  auto table = std::make_shared<cGalleryDataTable>();
  table->table = {
      Row(10, "2024/01/01 00:00:00", "New year", 2),     Row(11, "2024/03/01 00:00:00", "Spring"),
      Row(12, "2024/01/01 00:00:00", "New year", 1),     Row(13, "2024/01/01 00:00:00", "New year", 1),
      Row(9, "2024/01/01 00:00:00", "Winter"),  // same date, other header: its own section
      Row(14, "2024/03/01 00:00:00", "Spring", 0, true), Row(15, "someday", "Broken"),
  };
  engine::Debug::ClearCaptured();
  auto& db = *GalleryDataBase::Instance();
  db.SetTable(table);

  const auto& sections = db.GetDateGroupedDataList();
  ASSERT_EQ(sections.size(), 4u);
  EXPECT_EQ(sections[0].HeaderTitle, "Spring");
  ASSERT_EQ(sections[0].DataList.size(), 1u);    // the hidden row is not listed
  EXPECT_EQ(sections[1].HeaderTitle, "Winter");  // equal dates: the lower first id first
  EXPECT_EQ(sections[2].HeaderTitle, "New year");
  EXPECT_EQ(sections[2].DateStr, "2024/01/01 00:00:00");
  EXPECT_EQ(sections[3].HeaderTitle, "Broken");
  EXPECT_FALSE(sections[3].Date.has_value());
  // Spring gives 11 and Winter 9. In New year, 12 and 13 tie at order 1 and are split by id, then
  // 10 follows with order 2; the undated 15 comes last and the hidden 14 is absent.
  EXPECT_EQ(db.GetIdList(), (std::vector<int>{11, 9, 12, 13, 10, 15}));
  ASSERT_EQ(db.GetVisibleDataList().size(), 6u);
  EXPECT_EQ(db.GetVisibleDataList()[2]->id, 12);
  // The one error comes from the unparsable date of row 15.
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);
}

TEST(GalleryDataBaseTest, InitFromTheCacheAndWithoutATable) {
  masterdata_test::MasterDataWorld w;
  engine::Debug::ClearCaptured();
  GalleryDataBase::Instance()->Init();
  // With no table cached, Init logs one error and leaves the lists empty.
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);
  EXPECT_TRUE(GalleryDataBase::Instance()->GetIdList().empty());

  cGalleryDataTable table;
  table.table = {Row(3, "2024/01/01 00:00:00", "A")};
  ASSERT_TRUE(masterdata_test::CacheTable(w, pav::database::DataBaseManager::FILE_NAME_GALLERY_DATA, table));
  GalleryDataBase::Instance()->Init();
  EXPECT_EQ(GalleryDataBase::Instance()->GetIdList(), (std::vector<int>{3}));
}

}  // namespace
