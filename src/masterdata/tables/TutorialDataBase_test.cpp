/*
 * Checks that messages are found by id only after Init, and that the first of two equal ids wins.
 */
#include "masterdata/tables/TutorialDataBase.h"

#include <gtest/gtest.h>

#include "masterdata/tables/LookupTestSupport.h"

namespace {

TEST(TutorialDataBaseTest, MessagesByIdFirstInTableOrder) {
  masterdata_test::MasterDataWorld w;
  cTutorialMessageDataTable table;
  table.table.resize(3);
  table.table[0].id = 5, table.table[0].next_id = 6;
  // The two rows with id 6 differ in face_id, so the 1 expected below proves that the earlier row
  // was returned.
  table.table[1].id = 6, table.table[1].face_id = 1;
  table.table[2].id = 6, table.table[2].face_id = 2;
  ASSERT_TRUE(masterdata_test::CacheTable(w, pav::database::DataBaseManager::FILE_NAME_TUTORIAL_MESSAGE_DATA, table));
  // Caching the table is not enough; the lookup holds nothing until Init takes it.
  EXPECT_EQ(TutorialDataBase::Instance()->GetMessageData(5), nullptr);  // before Init
  TutorialDataBase::Instance()->Init();
  ASSERT_NE(TutorialDataBase::Instance()->GetMessageData(5), nullptr);
  EXPECT_EQ(TutorialDataBase::Instance()->GetMessageData(5)->next_id, 6);
  EXPECT_EQ(TutorialDataBase::Instance()->GetMessageData(6)->face_id, 1);
  EXPECT_EQ(TutorialDataBase::Instance()->GetMessageData(7), nullptr);
}

}  // namespace
