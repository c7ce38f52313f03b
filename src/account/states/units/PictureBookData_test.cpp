/*
 * Checks how picture-book rows become display records: which are hidden at a fixed game time,
 * which texts are carried over, and when there is no record. The clock must be set before a record
 * is fetched, because the hidden flag is decided while the record is built.
 */
#include "account/states/units/PictureBookData.h"

#include <gtest/gtest.h>

#include "account/states/StatesTestSupport.h"
#include "masterdata/MasterDataTestSupport.h"

namespace {

cPictureBookData Row(int id, std::string startDate) {
  cPictureBookData r;
  r.id = id;
  r.text = "text" + std::to_string(id);
  r.illustrator = "ill";
  r.cv = "cv";
  r.icon_text = "icon";
  r.type = "unit";
  r.startDate = std::move(startDate);
  return r;
}

TEST(PictureBookDataTest, EntriesAreHiddenUntilTheirStart) {
  masterdata_test::MasterDataWorld w;
  cPictureBookDataTable table;
  // The clock set below stands half a day after row 2's start and a full day before row 3's. Row 4
  // cannot be read as a date and is expected to be hidden.
  table.table = {Row(1, ""), Row(2, "2026/03/10 12:00:00"), Row(3, "2026/03/12 00:00:00"), Row(4, "not a date")};
  w.source->AddTable("picturebook_data.asset", table);
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  states_test::SetGameNow(engine::DateTime(2026, 3, 11, 0, 0, 0));
  struct Case {
    int id;
    bool hidden;
  };
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
    const auto book = PictureBookData::GetPictureBookData(c.id);
    ASSERT_TRUE(book.has_value()) << c.id;
    EXPECT_EQ(book->IsHide, c.hidden) << c.id;
    EXPECT_EQ(book->Text, "text" + std::to_string(c.id));
  }
  const auto first = PictureBookData::GetPictureBookData(1);
  EXPECT_EQ(first->Illustrator, "ill");
  EXPECT_EQ(first->Cv, "cv");
  EXPECT_EQ(first->IconText, "icon");
  EXPECT_EQ(first->Type, "unit");
  // Id 9 has no row although the table itself is loaded.
  EXPECT_FALSE(PictureBookData::GetPictureBookData(9).has_value());
}

TEST(PictureBookDataTest, NoTableGivesNone) {
  masterdata_test::MasterDataWorld w;
  EXPECT_FALSE(PictureBookData::GetPictureBookData(1).has_value());
}

}  // namespace
