/*
 * Reads nested records from JSON and checks that negative values are reported with their full
 * path, whether they sit in a list, a map or an optional. Each case compares both the answer of
 * CheckNonNegative and the exact error list, so order matters too.
 */
#include "engine/json/RecordCheck.h"

#include <gtest/gtest.h>

namespace demo_check {

struct Stock {
  std::string id;
  int count = 0;
  std::int64_t balance = 0;
  int offset = 0;  // may be negative
};
ENGINE_JSON_FIELDS(Stock, id, count, balance, offset)
ENGINE_JSON_NON_NEGATIVE(Stock, count, balance)

struct Shelf {
  std::optional<std::vector<Stock>> stocks;
  std::map<std::string, Stock> byName;
  std::optional<Stock> top;
};
// Shelf declares no non-negative fields itself; the check still walks its members to reach each
// Stock.
ENGINE_JSON_FIELDS(Shelf, stocks, byName, top)

}  // namespace demo_check

namespace engine::json {
namespace {

TEST(RecordCheck, NegativeValuesInNonNegativeFieldsAreFoundAtAnyDepthWithTheirPath) {
  struct Case {
    const char* text;
    std::vector<std::string> errors;
  };
  // Errors follow the order of ENGINE_JSON_NON_NEGATIVE, not of the text: the third case writes
  // balance first, yet count is reported first. Its balance is the lowest int64, which still reads
  // without a range error.
  const std::vector<Case> cases = {
      {R"({"stocks":[{"id":"a","count":0,"balance":5,"offset":-3}],"top":null})", {}},
      {R"({"stocks":[{"count":3},{"count":-1}]})", {"stocks[1].count: value out of range: must not be negative"}},
      {R"({"stocks":[{"balance":-9223372036854775808,"count":-1}]})",
       {"stocks[0].count: value out of range: must not be negative",
        "stocks[0].balance: value out of range: must not be negative"}},
      {R"({"byName":{"x":{"count":-2}},"top":{"balance":-1}})",
       {"byName.x.count: value out of range: must not be negative",
        "top.balance: value out of range: must not be negative"}},
  };
  for (const auto& c : cases) {
    const auto shelf = FromText<demo_check::Shelf>(c.text);
    ASSERT_TRUE(shelf.has_value()) << c.text;
    std::vector<std::string> errors;
    EXPECT_EQ(CheckNonNegative(*shelf, &errors), c.errors.empty()) << c.text;
    EXPECT_EQ(errors, c.errors) << c.text;
  }
}

}  // namespace
}  // namespace engine::json
