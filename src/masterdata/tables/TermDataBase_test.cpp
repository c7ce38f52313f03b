/*
 * Covers the lookup by id, the Init without a table manager and the reset between worlds. The
 * lookup is a singleton, so each test makes a world first.
 */
#include "masterdata/tables/TermDataBase.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

TEST(TermDataBaseTest, FindsTheFirstRowOfAnIdAndNoneForAnUnknownOne) {
  engine::testing::World world;
  auto table = std::make_shared<cTermTemplateTable>();
  // Both weekend rows have the same id and differ in startDay, 5 and 1, which shows which of them
  // was found.
  table->templates.push_back({"weekend", "every_week", 5, 7, 0, 0, "5:00", "4:59"});
  table->templates.push_back({"weekend", "every_week", 1, 2, 0, 0, "0:00", "1:00"});
  table->templates.push_back({"monday", "every_week", 1, 1, 0, 0, "0:00", "23:59"});
  TermDataBase::Instance()->SetTable(table);
  struct Case {
    const char* id;
    int startDay;  // -1: none
  };
  // The match is exact: "Weekend" with a capital finds nothing, nor does an empty id.
  for (const Case& c : {Case{"weekend", 5}, Case{"monday", 1}, Case{"", -1}, Case{"Weekend", -1}}) {
    SCOPED_TRACE(c.id);
    const cTermTemplate* row = TermDataBase::Instance()->GetTermTemplate(c.id);
    if (c.startDay < 0) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->startDay, c.startDay);
    }
  }
}

TEST(TermDataBaseTest, WithoutTheTableManagerInitLogsAndLeavesTheLookupEmpty) {
  engine::testing::World world;
  TermDataBase::Instance()->Init();
  EXPECT_EQ(TermDataBase::Instance()->GetTermTemplate("weekend"), nullptr);
  // The logged line names the asset that could not be taken.
  EXPECT_TRUE(world.HasLog("term_template.asset"));
}

TEST(TermDataBaseTest, EachWorldStartsWithAnEmptyLookup) {
  {
    // The inner scope destroys the first world before the second one is made; the row set here
    // must not outlive it.
    engine::testing::World world;
    auto table = std::make_shared<cTermTemplateTable>();
    table->templates.push_back({"a", "every_week", 0, 0, 0, 0, "0:00", "0:00"});
    TermDataBase::Instance()->SetTable(table);
    ASSERT_NE(TermDataBase::Instance()->GetTermTemplate("a"), nullptr);
  }
  engine::testing::World world;
  EXPECT_EQ(TermDataBase::Instance()->GetTermTemplate("a"), nullptr);
}

}  // namespace
