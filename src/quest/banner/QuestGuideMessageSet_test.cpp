#include "quest/banner/QuestGuideMessageSet.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"

namespace {

// Both bounds are inclusive; an empty bound is open; a text that is no date keeps the row out.
TEST(QuestGuideMessageSetTest, ARowIsValidFromItsStartToItsEndBothIncluded) {
  const engine::DateTime now(2024, 5, 10, 12, 0, 0);
  struct Case {
    const char* start;
    const char* end;
    bool valid;
  };
  const Case cases[] = {
      {"2024/05/10 12:00:00", "", true},   // starting exactly now
      {"", "2024/05/10 12:00:00", true},   // ending exactly now
      {"", "", true},                      // open on both sides
      {"2024/05/10 12:00:01", "", false},  // not begun
      {"", "2024/05/10 11:59:59", false},  // over
      {"2024/05/01 00:00:00", "2024/05/31 00:00:00", true},
      {"soon", "", false},
      {"", "later", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuestGuideMessageSet::InRange(now, c.start, c.end), c.valid) << c.start << " - " << c.end;
}

// The lines valid now, by type in table order; a type without lines has the empty text, one line
// is always it, several give one of them.
TEST(QuestGuideMessageSetTest, TheSetKeepsTheValidLinesByTypeAndPicksOneOfSeveral) {
  cQuestGuideMessageDataTable table;
  auto row = [](int id, eQuestGuideType type, const char* message, const char* start = "", const char* end = "") {
    cQuestGuideMessageData r;
    r.id = id;
    r.guide_type = type;
    r.message = message;
    r.start_date = start;
    r.end_date = end;
    return r;
  };
  table.table = {row(1, eQuestGuideType::Recommended, "a"), row(2, eQuestGuideType::Story, "story"),
                 row(3, eQuestGuideType::Recommended, "b"),
                 row(4, eQuestGuideType::Recommended, "over", "", "2024/05/01 00:00:00"),
                 row(5, eQuestGuideType::Daily, "later", "2024/06/01 00:00:00")};
  const QuestGuideMessageSet set = QuestGuideMessageSet::Create(&table, engine::DateTime(2024, 5, 10, 12, 0, 0));
  EXPECT_EQ(set.Messages(eQuestGuideType::Recommended), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(set.GetMessage(eQuestGuideType::Story), "story");
  EXPECT_EQ(set.GetMessage(eQuestGuideType::Daily), "");
  EXPECT_EQ(set.GetMessage(eQuestGuideType::SubStory), "");
  engine::Random::InitState(7);
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) seen.insert(set.GetMessage(eQuestGuideType::Recommended));
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
  EXPECT_TRUE(QuestGuideMessageSet::Create(nullptr, engine::DateTime(2024, 5, 10)).msgMap.empty());
}

}  // namespace
