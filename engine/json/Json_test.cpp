/*
 * Feeds small JSON texts to Parse, ParseOrdered and Dump to pin duplicate keys, key order, nesting
 * depth and bad bytes. A table of cases drives one parameterized test that gives both parsers the
 * same text and options and expects them to agree on success. Separate tests check the resulting
 * values, which the table does not hold.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace engine::json {
namespace {

struct ParseCase {
  const char* text;
  bool strict;
  bool ok;
  // Substring looked for in the error from Parse, only when ok is false; the ordered parser's
  // error text is not compared.
  const char* errorPart;
};

// GoogleTest finds this by argument-dependent lookup and shows a case as its quoted text.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class JsonParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(JsonParse, AnswersValueOrErrorWithoutThrowing) {
  const ParseCase& c = GetParam();
  ParseOptions options;
  options.rejectDuplicateKeys = c.strict;
  auto result = Parse(c.text, options);
  auto ordered = ParseOrdered(c.text, options);
  EXPECT_EQ(result.ok(), c.ok) << c.text << " " << result.error;
  EXPECT_EQ(ordered.ok(), c.ok) << c.text;
  if (!c.ok) {
    EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonParse,
    ::testing::Values(ParseCase{R"({"a": 1, "b": [1, {"c": null}]})", true, true, ""},
                      ParseCase{R"({"a": 1, "a": 2})", false, true, ""},
                      ParseCase{R"({"a": 1, "a": 2})", true, false, "duplicate key \"a\""},
                      ParseCase{R"({"x": {"a": 1, "b": 2, "a": 3}})", true, false, "duplicate key \"a\""},
                      ParseCase{R"([{"a": 1}, {"a": 2}])", true, true, ""},  // same key in sibling objects
                      ParseCase{"", false, false, "parse error"}, ParseCase{"{\"a\": ", false, false, "parse error"},
                      ParseCase{"[1, 2] trailing", false, false, "parse error"},
                      ParseCase{"\"\\ud800\"", false, false, "parse error"}, ParseCase{"NaN", false, false, "parse error"}));

TEST(JsonParse, LastDuplicateWinsWhenAllowed) {
  auto result = Parse(R"({"a": 1, "a": 2})");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ((*result.value)["a"], 2);
}

TEST(JsonParse, OrderedParseKeepsKeyOrder) {
  auto result = ParseOrdered(R"({"z": 1, "a": 2, "m": {"y": 1, "b": 2}})");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(Dump(*result.value), R"({"z":1,"a":2,"m":{"y":1,"b":2}})");
  // Json sorts its keys, so a comes before z here, unlike the ordered value above.
  EXPECT_EQ(Dump(*Parse(R"({"z": 1, "a": 2})").value), R"({"a":2,"z":1})");
}

TEST(JsonParse, DepthIsLimited) {
  // 300 nested arrays exceed the default limit of 256 but fit the 400 set below.
  std::string deep(300, '[');
  deep += std::string(300, ']');
  auto result = Parse(deep);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find("nesting deeper"), std::string::npos);
  ParseOptions wide;
  wide.maxDepth = 400;
  EXPECT_TRUE(Parse(deep, wide).ok());
}

TEST(JsonDump, InvalidUtf8IsReplacedNotThrown) {
  // Split because b is a hex digit and would be taken into the \xff escape.
  Json j = std::string(
      "a\xff"
      "b");
  EXPECT_EQ(Dump(j),
            "\"a\xEF\xBF\xBD"
            "b\"");
}

}  // namespace
}  // namespace engine::json
