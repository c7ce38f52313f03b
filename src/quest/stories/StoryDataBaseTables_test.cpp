/*
 * Builds small story tables in memory, installs them into the StoryDataBaseTables singleton and
 * checks the answers of its lookups, family builders, scenario walks and unlock tests. Each test
 * fills the fixture's table set, calls Install and then queries the singleton, so the order fill,
 * install, query matters. Results are compared by row address where the owning table matters, by
 * id where order matters, and as flattened families where links matter. The two tests that depend
 * on unlocking also write Story entries into the account state of UserData, which the singleton
 * consults beside the tables.
 */
#include "quest/stories/StoryDataBaseTables.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "engine/testing/World.h"

namespace {

using Category = StoryDataBase::StoryCategory;

// Works for any row type with these shared fields, so one helper serves the main, event, NPC, unit
// and group tables. The arguments are positional: chapter comes before scenario, and priority
// before category, so a category can't be given without spelling out the earlier defaults. Fields
// specific to one row type, such as chapter_id or rewardtable, are set by the test afterwards.
template <class Row>
Row MakeRow(int id, std::string owner, int next, std::string chapter = "", std::string scenario = "", bool r18 = false,
            int priority = 0, int category = 0) {
  Row row;
  row.id = id;
  row.story_id = std::move(owner);
  row.next_id = next;
  row.chapter_name = std::move(chapter);
  row.scenario_name = std::move(scenario);
  row.r18 = r18;
  row.view_priority = priority;
  row.story_category = category;
  return row;
}

// Keeps the order of the rows, so comparing the result with a literal list checks sorting as well
// as membership.
template <class Row>
std::vector<int> Ids(const std::vector<const Row*>& rows) {
  std::vector<int> ids;
  for (const Row* row : rows) ids.push_back(row->id);
  return ids;
}

// (head, [(story, next or 0)...]) per head, in family order.
std::vector<std::pair<int, std::vector<std::pair<int, int>>>> Shape(const StoryDataBaseTables::StoryFamily& family) {
  // Both map levels iterate in insertion order, so an equality check on this result also pins the
  // order of heads and links. A null follower becomes 0, which stays unambiguous while no test row
  // has id 0.
  std::vector<std::pair<int, std::vector<std::pair<int, int>>>> out;
  for (const auto& [head, chain] : family) {
    std::vector<std::pair<int, int>> links;
    for (const auto& [story, next] : chain) links.emplace_back(story->id, next != nullptr ? next->id : 0);
    out.emplace_back(head->id, links);
  }
  return out;
}

// Matches a substring of the captured messages, so a test need not repeat the full wording.
// Capture has to be switched on before the call that is expected to log.
bool Logged(const std::string& text) {
  for (const auto& entry : engine::Debug::Captured()) {
    if (entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

// gtest constructs a fresh fixture for every test, so the table set starts with null pointers and
// a test fills just the tables it needs. Tables left null are part of several cases, where a query
// is expected to answer with nothing.
class StoryDataBaseTablesTest : public ::testing::Test {
 protected:
  // Passes a copy of the pointer set, not of the rows. The fixture and the singleton therefore
  // share the same row objects, which is what lets tests compare returned addresses with rows in
  // the fixture's tables. Assigning another table to the fixture later needs a new Install.
  void Install() { StoryDataBaseTables::Instance()->SetTables(tables); }
  StoryDataBaseTables& Db() { return *StoryDataBaseTables::Instance(); }

  // Returns a pointer to a mutable table, although Tables holds pointers to const. A test that
  // must adjust a row keeps this pointer, edits the row and then assigns it to the fixture.
  template <class T>
  static std::shared_ptr<T> Table(decltype(T::table) rows) {
    auto table = std::make_shared<T>();
    table->table = std::move(rows);
    return table;
  }

  engine::testing::World world;
  StoryDataBaseTables::Tables tables;
};

TEST_F(StoryDataBaseTablesTest, FindStoryReadsTheTableOfItsCategoryOnly) {
  // Id 7 is used in five tables on purpose: the id alone could not show which table answered, but
  // the row's address does.
  tables.main = Table<MainStoryDataTable>({MakeRow<MainStoryData>(7, "1", 0)});
  tables.event = Table<StoryDataTable>({MakeRow<StoryData>(7, "1", 0, "", "", false, 0, 2)});
  tables.other = Table<OtherStoryDataTable>({MakeRow<OtherStoryData>(7, "1", 0)});
  tables.unit = Table<UnitStoryDataTable>({MakeRow<UnitStoryData>(7, "1", 0)});
  tables.group = Table<GroupStoryDataTable>({MakeRow<GroupStoryData>(7, "1", 0)});
  Install();
  EXPECT_EQ(Db().FindStory(7, int(Category::Main)), &tables.main->table[0]);
  EXPECT_EQ(Db().FindStory(7, int(Category::Other)), &tables.other->table[0]);
  EXPECT_EQ(Db().FindStory(7, int(Category::Unit)), &tables.unit->table[0]);
  EXPECT_EQ(Db().FindStory(7, int(Category::Group)), &tables.group->table[0]);
  // The kill event reads the event table whatever the row's own category.
  EXPECT_EQ(Db().FindStory(7, int(Category::EveryonesKill)), &tables.event->table[0]);
  // The event table does hold a row 7, so null here shows that the Event category is not served by
  // this lookup, rather than that the row is absent.
  EXPECT_EQ(Db().FindStory(7, int(Category::Event)), nullptr);
  EXPECT_EQ(Db().FindStory(7, int(Category::Costume)), nullptr);
  EXPECT_EQ(Db().FindStory(8, int(Category::Main)), nullptr);
  // The account's story state asks through the installed lookup.
  EXPECT_EQ(StoryDataBase::FindStory(7, Category::Unit), &tables.unit->table[0]);
  EXPECT_EQ(StoryDataBase::FindStory(7, Category::Event), nullptr);
}

TEST_F(StoryDataBaseTablesTest, ListsKeepViewPriorityStably) {
  // Rows 1 and 3 tie at priority 5 and row 2 has 1, so the ascending order is 2, 1, 3, with the
  // tied rows left in table order. Chapter 20 is carried by two rows but is expected once in the
  // chapter id list.
  auto group = Table<GroupStoryDataTable>({MakeRow<GroupStoryData>(1, "1", 0, "", "", false, 5),
                                           MakeRow<GroupStoryData>(2, "1", 0, "", "", false, 1),
                                           MakeRow<GroupStoryData>(3, "1", 0, "", "", false, 5)});
  group->table[0].chapter_id = 30;
  group->table[1].chapter_id = 20;
  group->table[2].chapter_id = 20;
  tables.group = group;
  tables.main = Table<MainStoryDataTable>(
      {MakeRow<MainStoryData>(9, "1", 0, "", "", false, 5), MakeRow<MainStoryData>(4, "1", 0, "", "", false, 1)});
  Install();
  EXPECT_EQ(Ids(Db().GetGroupStory()), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(Db().GetGroupStoryChapterIds(), (std::vector<int>{20, 30}));
  EXPECT_EQ(Ids(Db().GetGroupStoryByChapter(20)), (std::vector<int>{2, 3}));
  EXPECT_EQ(Ids(Db().GetMainStory()), (std::vector<int>{9, 4})) << "main rows keep table order";
}

TEST_F(StoryDataBaseTablesTest, GetDataByKeyAnswersAnEmptyRowWhenNothingMatches) {
  tables.chapter = Table<cStoryDataTable>({[] {
    cStoryData row;
    row.id = 3;
    row.title = "chapter three";
    return row;
  }()});
  Install();
  EXPECT_EQ(Db().GetDataByKey(StoryDataBaseTables::Type::Chapter, 3).title, "chapter three");
  // Four ways to miss: a key no row has, a table that was never set, and two types that stand for
  // no table. Key 3 exists in the chapter table, so the last three also show that no other table
  // is searched instead. The answer is a row by value with id 0 and chapter -1, so callers test
  // the fields, not a pointer.
  for (auto [type, key] : {std::pair{StoryDataBaseTables::Type::Chapter, 0},
                           {StoryDataBaseTables::Type::Novel, 3},
                           {StoryDataBaseTables::Type::Max, 3},
                           {StoryDataBaseTables::Type::None, 3}}) {
    const cStoryData row = Db().GetDataByKey(type, key);
    EXPECT_EQ(row.id, 0);
    EXPECT_EQ(row.chapter, -1);
  }
}

TEST_F(StoryDataBaseTablesTest, GroupedFamiliesFindHeadsWithinTheirOwner) {
  // Owner 1: 1 -> 2 -> 3 and a second chain 10 -> 11; owner 2: row 21 ends a chain whose
  // predecessor (row 20) belongs to owner 1, so 21 heads its own chain.
  std::vector<GroupStoryData> rows = {MakeRow<GroupStoryData>(1, "1", 2),  MakeRow<GroupStoryData>(2, "1", 3),
                                      MakeRow<GroupStoryData>(3, "1", 0),  MakeRow<GroupStoryData>(10, "1", 11),
                                      MakeRow<GroupStoryData>(11, "1", 0), MakeRow<GroupStoryData>(20, "1", 21),
                                      MakeRow<GroupStoryData>(21, "2", 0)};
  tables.group = Table<GroupStoryDataTable>(rows);
  Install();
  std::vector<const StoryData*> source;
  // The addresses must come from the installed table, since the local rows vector was copied into
  // it.
  for (const auto& row : tables.group->table) source.push_back(&row);
  const auto families = Db().GetStoryFamily(source);
  ASSERT_EQ(families.size(), 2u);
  ASSERT_TRUE(families.contains(1));
  using Links = std::vector<std::pair<int, int>>;
  // Links are listed from the end of the chain back to its head: 3, then 2, then 1. This matches
  // GetSeriesStory, which collects predecessors nearest first. Row 20 appears in neither family,
  // because its next_id 21 names a row of another owner.
  EXPECT_EQ(Shape(families.at(1)),
            (std::vector<std::pair<int, Links>>{{1, {{3, 0}, {2, 3}, {1, 2}}}, {10, {{11, 0}, {10, 11}}}}));
  EXPECT_EQ(Shape(families.at(2)), (std::vector<std::pair<int, Links>>{{21, {{21, 0}}}}));
}

TEST_F(StoryDataBaseTablesTest, NpcFamiliesLeaveOutLockedHeads) {
  tables.other = Table<OtherStoryDataTable>(
      {MakeRow<OtherStoryData>(1, "50", 2, "", "", false, 0, 3), MakeRow<OtherStoryData>(2, "50", 0, "", "", false, 0, 3),
       MakeRow<OtherStoryData>(5, "50", 0, "", "", false, 0, 3), MakeRow<OtherStoryData>(6, "51", 0, "", "", false, 0, 3)});
  Install();
  // Only row 5 gets an unlocked entry. Row 1 heads the chain 1 -> 2 but has no entry in the
  // account state, so that chain is left out, and row 6 belongs to another NPC.
  auto unlocked = std::make_shared<Story>(int(Category::Other), 5, "50");
  unlocked->isUnlock = true;
  UserData::Instance()->StoryState.Update({unlocked});
  const auto families = Db().GetNpcStoryFamily(50);
  ASSERT_EQ(families.size(), 1u);
  // Shape takes families of the base row type, so the NPC rows are converted first; the conversion
  // keeps the order and the same row objects.
  const auto shape = Shape(StoryDataBaseTables::ConvertStoryData(families.at(50)));
  ASSERT_EQ(shape.size(), 1u);
  EXPECT_EQ(shape[0].first, 5);
  // The NPC with no unlocked chain still has its key, with an empty family.
  const auto none = Db().GetNpcStoryFamily(99);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none.at(99).empty());
}

TEST_F(StoryDataBaseTablesTest, ForwardFamilyAndFollowers) {
  tables.main = Table<MainStoryDataTable>(
      {MakeRow<MainStoryData>(1, "100", 2), MakeRow<MainStoryData>(2, "100", 3), MakeRow<MainStoryData>(3, "100", 0)});
  tables.event = Table<StoryDataTable>(
      {MakeRow<StoryData>(40, "1", 41, "", "", false, 0, 6), MakeRow<StoryData>(41, "1", 0, "", "", false, 0, 2)});
  Install();
  // The category arrives as text here and "1" selects the main table. The family starts at the
  // requested row 2, not at the chain's true head 1, and its links run forward, unlike the grouped
  // families.
  const auto family = Db().FindStoryGroup(2, "1");
  ASSERT_TRUE(family.has_value());
  EXPECT_EQ(Shape(*family), (std::vector<std::pair<int, std::vector<std::pair<int, int>>>>{{2, {{2, 3}, {3, 0}}}}));
  const StoryData* second = &tables.main->table[1];
  EXPECT_EQ(StoryDataBaseTables::FindNextStory(second, *family), &tables.main->table[2]);
  // Null has two meanings in these checks: row 3 is in the chain but ends it, while row 1 lies
  // before the start of this family and is not found at all.
  EXPECT_EQ(StoryDataBaseTables::FindNextStory(&tables.main->table[2], *family), nullptr);
  EXPECT_EQ(StoryDataBaseTables::FindNextStory(&tables.main->table[0], *family), nullptr) << "not in the family";
  EXPECT_EQ(StoryDataBaseTables::FindNextStory(nullptr, *family), nullptr);
  // The kill event walks only event rows of its own category: 41 is an Event row.
  const auto kill = Db().FindStoryGroup(40, int(Category::EveryonesKill));
  ASSERT_TRUE(kill.has_value());
  // Row 40 points to 41, but 41 has category 2 instead of 6 and is filtered out, leaving a chain
  // of one link.
  EXPECT_EQ(kill->begin()->second.size(), 1u);
  EXPECT_FALSE(Db().FindStoryGroup(1, int(Category::Group)).has_value());
  EXPECT_FALSE(Db().FindStoryGroup(9, int(Category::Main)).has_value());
  EXPECT_FALSE(Db().GetStoryFamily(&tables.main->table[0], int(Category::Event)).has_value());
}

TEST_F(StoryDataBaseTablesTest, ChainsWithACycleEndInsteadOfLooping) {
  // Rows 1 and 2 name each other as next. The walk from 1 takes 1 and 2, meets 1 again and stops,
  // so the chain has two links and the names after "a" are just "b".
  tables.main =
      Table<MainStoryDataTable>({MakeRow<MainStoryData>(1, "1", 2, "", "a"), MakeRow<MainStoryData>(2, "1", 1, "", "b")});
  Install();
  const auto family = Db().FindStoryGroup(1, int(Category::Main));
  ASSERT_TRUE(family.has_value());
  EXPECT_EQ(family->begin()->second.size(), 2u);
  EXPECT_EQ(Db().GetNextListInMainAndEvent("a", ""), (std::vector<std::string>{"b"}));
}

TEST_F(StoryDataBaseTablesTest, NextNamesTryMainThenEventThenNpc) {
  tables.main = Table<MainStoryDataTable>(
      {MakeRow<MainStoryData>(1, "1", 2, "ch", "m1"), MakeRow<MainStoryData>(2, "1", 0, "ch", "m2")});
  // The name m2 is in both tables: its main row has next_id 0 and yields no followers, so the
  // search moves on to the event row, which leads to e2.
  tables.event =
      Table<StoryDataTable>({MakeRow<StoryData>(1, "1", 2, "ch", "m2"), MakeRow<StoryData>(2, "1", 0, "ch", "e2")});
  tables.other = Table<OtherStoryDataTable>(
      {MakeRow<OtherStoryData>(1, "1", 2, "ch", "n1"), MakeRow<OtherStoryData>(2, "1", 9, "ch", "n2")});
  Install();
  EXPECT_EQ(Db().GetNextListInMainAndEvent("m1", "ch"), (std::vector<std::string>{"m2"}));
  // The last scenario of a main chain goes on in the event table.
  EXPECT_EQ(Db().GetNextListInMainAndEvent("m2", "ch"), (std::vector<std::string>{"e2"}));
  // Then the NPC table; a next_id naming no row ends the walk there.
  EXPECT_EQ(Db().GetNextListInMainAndEvent("n1", "ch"), (std::vector<std::string>{"n2"}));
  EXPECT_TRUE(Db().GetNextListInMainAndEvent("e2", "ch").empty());
  EXPECT_TRUE(Db().GetNextListInMainAndEvent("m1", "CH").empty()) << "chapter names match exactly";
}

TEST_F(StoryDataBaseTablesTest, AdultTestReadsTheFirstRowOfEachTable) {
  tables.main = Table<MainStoryDataTable>({MakeRow<MainStoryData>(1, "1", 0, "", "same", false),
                                           MakeRow<MainStoryData>(2, "1", 0, "", "same", true),
                                           MakeRow<MainStoryData>(3, "1", 0, "", "adult", true)});
  tables.unit = Table<UnitStoryDataTable>({MakeRow<UnitStoryData>(1, "1", 0, "", "unitAdult", true)});
  tables.group = Table<GroupStoryDataTable>({MakeRow<GroupStoryData>(1, "1", 0, "", "groupAdult", true)});
  Install();
  // Two rows share the name "same" and the first is not adult, so the adult flag on the second has
  // no effect.
  EXPECT_FALSE(Db().IsR18Contents("same"));
  EXPECT_TRUE(Db().IsR18Contents("adult"));
  EXPECT_TRUE(Db().IsR18Contents("unitAdult"));
  EXPECT_FALSE(Db().IsR18Contents("groupAdult")) << "the group table is not consulted";
  EXPECT_FALSE(Db().IsR18Contents("unknown"));
}

TEST_F(StoryDataBaseTablesTest, NpcRewardStaysAcceptableAfterReading) {
  auto other = Table<OtherStoryDataTable>({MakeRow<OtherStoryData>(1, "50", 0, "", "", false, 0, 3)});
  other->table[0].rewardtable = cRewardTable({cReward("wallet", "stone", 5)});
  tables.other = other;
  Install();
  // The reward is in the table, but with no Story entry the row counts as locked, so nothing can
  // be accepted yet.
  EXPECT_FALSE(Db().AnyCanAcceptanceNpcStory());
  auto story = std::make_shared<Story>(int(Category::Other), 1, "50");
  story->isUnlock = true;
  // Unlocked and already read together: reading must not use up the reward, so row 1 is still
  // reported.
  story->IsAlreadyRead = true;
  UserData::Instance()->StoryState.Update({story});
  EXPECT_TRUE(Db().AnyCanAcceptanceNpcStory());
  EXPECT_EQ(Ids(Db().GetUnLockedRewardOtherStoryes(50)), (std::vector<int>{1}));
}

TEST_F(StoryDataBaseTablesTest, OwnerIdsThatAreNotNumbersAreLoggedAndLeftOut) {
  tables.group = Table<GroupStoryDataTable>({MakeRow<GroupStoryData>(1, "x1", 0), MakeRow<GroupStoryData>(2, "3", 0)});
  Install();
  // Capture is switched on before the families are built, because the message is logged during
  // that call. Row 1 with owner "x1" yields no key, while row 2 still forms the family under 3.
  engine::Debug::SetCapture(true);
  std::vector<const StoryData*> source{&tables.group->table[0], &tables.group->table[1]};
  const auto families = Db().GetStoryFamily(source);
  ASSERT_EQ(families.size(), 1u);
  EXPECT_TRUE(families.contains(3));
  EXPECT_TRUE(Logged("not a number"));
}

}  // namespace
