/*
 * Exercises records whose reader and range check are defined once through ENGINE_JSON_DEFINE, here
 * in the same file as their declarations. Card holds Stat values, so reading and checking pass
 * from one record's functions to the other's, carrying the path along. SpecialCard derives from
 * Card but has an inline field list, which shows that the two ways can be mixed.
 */
#include "engine/json/RecordDefine.h"

#include <gtest/gtest.h>

namespace outofline {

struct Stat {
  int power = 0;
  int count = 0;
};
ENGINE_JSON_RECORD(Stat, power, count)
ENGINE_JSON_NON_NEGATIVE(Stat, count)

struct Card {
  int id = 0;
  std::vector<Stat> stats;
  std::optional<Stat> best;
};
ENGINE_JSON_RECORD(Card, id, stats, best)

// A derived record with its own inline field list must not be read or written as its base.
struct SpecialCard : Card {
  std::string title;
};
// RecordTag<SpecialCard> does not convert to RecordTag<Card>, so Card's reader is no match and the
// fields listed here are used, title included.
ENGINE_JSON_FIELDS(SpecialCard, id, stats, best, title)

ENGINE_JSON_DEFINE(Stat)
ENGINE_JSON_DEFINE(Card)

}  // namespace outofline

namespace engine::json {
namespace {

using outofline::Card;
using outofline::SpecialCard;

TEST(JsonRecordDefine, OutOfLineRecordsReadWriteAndReportPathsLikeInlineOnes) {
  std::vector<std::string> errors;
  // The bad power in the second element is reported but does not fail the read: the element is
  // still appended with power at 0.
  auto card = FromText<Card>(R"({"id":7,"stats":[{"power":1,"count":2},{"power":"x"}],"best":{"power":9}})", &errors);
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->id, 7);
  ASSERT_EQ(card->stats.size(), 2u);
  EXPECT_EQ(card->stats[0].count, 2);
  EXPECT_EQ(card->stats[1].power, 0);
  ASSERT_TRUE(card->best.has_value());
  EXPECT_EQ(card->best->power, 9);
  EXPECT_EQ(errors, (std::vector<std::string>{"stats[1].power: expected integer, got string"}));
  EXPECT_EQ(ToText(*card), R"({"id":7,"stats":[{"power":1,"count":2},{"power":0,"count":0}],"best":{"power":9,"count":0}})");

  auto ordered = FromText<Card, OrderedJson>(R"({"id":3,"stats":[{"count":4}]})");
  ASSERT_TRUE(ordered.has_value());
  EXPECT_EQ(ordered->stats.at(0).count, 4);
}

TEST(JsonRecordDefine, RangeChecksReachIntoOutOfLineRecords) {
  Card card;
  // Values are power, then count, so only the -3 breaks the rule; the negative limit is declared
  // on Stat, not Card.
  card.stats = {{1, 1}, {2, -3}};
  std::vector<std::string> errors;
  EXPECT_FALSE(CheckNonNegative(card, &errors));
  EXPECT_EQ(errors, (std::vector<std::string>{"stats[1].count: value out of range: must not be negative"}));
}

TEST(JsonRecordDefine, ADerivedRecordKeepsItsOwnFields) {
  auto special = FromText<SpecialCard>(R"({"id":5,"title":"gold"})");
  ASSERT_TRUE(special.has_value());
  EXPECT_EQ(special->title, "gold");
  // Members absent from the text are still written: an empty list as [] and an empty optional as
  // null.
  EXPECT_EQ(ToText(*special), R"({"id":5,"stats":[],"best":null,"title":"gold"})");
}

}  // namespace
}  // namespace engine::json
