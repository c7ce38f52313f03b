/*
 * Checks that records described by field lists survive the trip between JSON text and C++ structs,
 * and how bad input is treated. The demo types cover the supported member kinds, from plain
 * numbers to nested records, private members and renamed keys. The tests either read literal text
 * through ReadRow, Read or FromText, or write a filled record and read it back. Errors are
 * compared by the path that starts each message, so the rest of the wording can change freely.
 */
#include "engine/json/Record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace demo {

// The values have gaps, so a stored 7 can only be Ranged's number and not its position, which is
// 2.
enum class eKind : int { None = 0, Melee = 3, Ranged = 7 };

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};
ENGINE_JSON_FIELDS(Rect, x, y, width, height)

struct Base {
  int id = 0;
};

// One member for each kind of value the reader has to handle. name, rate and active start at
// non-zero values, so a default that was kept can be told from a member that was merely zeroed.
struct Row : Base {
  std::string name = "unnamed";
  eKind kind = eKind::None;
  std::uint32_t flags = 0;
  std::int64_t big = 0;
  float rate = 1.5f;
  double weight = 0;
  bool active = true;
  std::optional<int> limit;
  std::vector<int> values;
  std::vector<std::vector<int>> grid;
  Rect area;
  std::map<std::string, int> counts;
  std::map<int, std::string> labels;
};
// The order here is the order in which keys are written, which the round-trip test checks. id
// comes from Base and is listed like Row's own members.
ENGINE_JSON_FIELDS(Row, id, name, kind, flags, big, rate, weight, active, limit, values, grid, area, counts, labels)

struct Table {
  std::vector<Row> table;
};
ENGINE_JSON_FIELDS(Table, table)

class Hidden {
 public:
  int Level() const { return m_level; }

 private:
  int m_level = 4;
  // Sits inside the class because m_level is private and a field list outside could not name it.
  ENGINE_JSON_FRIEND_FIELDS(Hidden, m_level)
};

struct Renamed {
  int klass = 0;
};
// Written by hand because the key is a C++ keyword: no member can be called class, so the key and
// the member name have to differ.
inline auto EngineJsonFields(const Renamed*) { return std::make_tuple(engine::json::MakeField("class", &Renamed::klass)); }

struct Envelope {
  // Travels as a JSON string whose content is itself JSON, not as a nested object.
  engine::json::Embedded<Rect> payload;
  tsl::ordered_map<std::string, int> order;
};
ENGINE_JSON_FIELDS(Envelope, payload, order)

}  // namespace demo

namespace engine::json {
namespace {

using demo::Row;

// The parse check does not stop the function, and the value is dereferenced right after it, so
// text must be well-formed JSON. Read's own answer is dropped: callers look at errors instead.
Row ReadRow(std::string_view text, std::vector<std::string>* errors) {
  auto parsed = Parse(text);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  Row row;
  Read(*parsed.value, row, errors);
  return row;
}

TEST(JsonRecord, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  std::vector<std::string> errors;
  Row row = ReadRow(R"({"id": 12, "unknown": [1, 2], "nested_unknown": {"a": 1}})", &errors);
  EXPECT_EQ(row.id, 12);
  EXPECT_EQ(row.name, "unnamed");
  EXPECT_FLOAT_EQ(row.rate, 1.5f);
  EXPECT_TRUE(row.active);
  EXPECT_FALSE(row.limit.has_value());
  EXPECT_TRUE(errors.empty());
}

// One input with a single bad member, and the text its only error message must start with.
struct WrongTypeCase {
  const char* text;
  const char* errorPath;
};

// GoogleTest finds this overload by argument lookup and prints the JSON text for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const WrongTypeCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class JsonRecordWrongType : public ::testing::TestWithParam<WrongTypeCase> {};

// Every case runs all the comparisons, so a bad value must neither change its own member nor
// disturb the others compared here.
TEST_P(JsonRecordWrongType, KeepsDefaultAndReportsThePath) {
  std::vector<std::string> errors;
  Row row = ReadRow(GetParam().text, &errors);
  Row defaults;
  EXPECT_EQ(row.id, defaults.id);
  EXPECT_EQ(row.name, defaults.name);
  EXPECT_EQ(row.flags, defaults.flags);
  EXPECT_EQ(row.active, defaults.active);
  EXPECT_EQ(row.values, defaults.values);
  EXPECT_EQ(row.kind, defaults.kind);
  EXPECT_FLOAT_EQ(row.rate, defaults.rate);
  ASSERT_EQ(errors.size(), 1u) << GetParam().text;
  // rfind with start position 0 can match only at the front, so this is a starts-with test.
  EXPECT_EQ(errors[0].rfind(GetParam().errorPath, 0), 0u) << errors[0];
}

// Some cases would slip past the value checks alone: 4294967296 is 2^32, and cut to 32 bits it
// gives 0, which is also the default id. Only the error count reveals it. 3000000000 likewise
// exceeds 2147483647, the largest value of eKind's underlying int.
INSTANTIATE_TEST_SUITE_P(Cases, JsonRecordWrongType,
                         ::testing::Values(WrongTypeCase{R"({"id": "12"})", "id:"},        // text for an int
                                           WrongTypeCase{R"({"id": 1.5})", "id:"},         // float for an int
                                           WrongTypeCase{R"({"id": 4294967296})", "id:"},  // out of int32
                                           WrongTypeCase{R"({"flags": -1})", "flags:"},    // negative for unsigned
                                           WrongTypeCase{R"({"name": 5})", "name:"},
                                           WrongTypeCase{R"({"active": 1})", "active:"},
                                           WrongTypeCase{R"({"rate": "fast"})", "rate:"},
                                           WrongTypeCase{R"({"kind": "Melee"})", "kind:"},
                                           WrongTypeCase{R"({"kind": 3000000000})", "kind:"},
                                           WrongTypeCase{R"({"values": {"a": 1}})", "values:"}));

TEST(JsonRecord, WrongTypeInsideContainersIsLocatedAndElementStaysDefault) {
  std::vector<std::string> errors;
  Row row = ReadRow(R"({"values": [1, "x", 3], "area": {"x": 1, "width": true}, "limit": "many"})", &errors);
  // The bad element keeps its place as 0; dropping it would move 3 from index 2 to index 1.
  EXPECT_EQ(row.values, (std::vector<int>{1, 0, 3}));
  EXPECT_FLOAT_EQ(row.area.x, 1);
  EXPECT_FLOAT_EQ(row.area.width, 0);
  EXPECT_FALSE(row.limit.has_value());  // a wrong type reads as none
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].rfind("limit:", 0), 0u) << errors[0];  // object keys are visited in key order
  EXPECT_EQ(errors[1].rfind("values[1]:", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("area.width:", 0), 0u) << errors[2];
}

TEST(JsonRecord, ReadsWithoutSinkAndAnswersWhetherClean) {
  auto parsed = Parse(R"({"id": "x", "name": "ok"})");
  Row row;
  // False reports that something was wrong, not that reading stopped: name is still filled
  // although id failed.
  EXPECT_FALSE(Read(*parsed.value, row));
  EXPECT_EQ(row.name, "ok");
  EXPECT_TRUE(Read(*Parse(R"({"id": 3})").value, row));
  Row other;
  EXPECT_FALSE(Read(*Parse("[1]").value, other));  // not an object: nothing read
}

TEST(JsonRecord, NullKeepsDefaultAndClearsOptional) {
  std::vector<std::string> errors;
  Row row;
  // Set beforehand, so the check below proves that null empties the optional rather than leaving
  // it untouched.
  row.limit = 5;
  Read(*Parse(R"({"name": null, "limit": null})").value, row, &errors);
  EXPECT_EQ(row.name, "unnamed");
  EXPECT_FALSE(row.limit.has_value());
  // Null counts as an absent value, not as a wrong type, so neither member reports an error.
  EXPECT_TRUE(errors.empty());
}

TEST(JsonRecord, FullRoundTripKeepsDeclarationOrderAndValues) {
  demo::Table t;
  Row r;
  r.id = 7;
  r.name = "ハル";
  r.kind = demo::eKind::Ranged;
  // Above 2147483647, so a path through a signed 32-bit integer would damage it. The value of big
  // needs more than 32 bits in the same way.
  r.flags = 4000000000u;
  r.big = -9000000000000LL;
  r.rate = 0.25f;
  // Far outside the range of float, so weight must stay a double all the way.
  r.weight = 1e300;
  r.active = false;
  r.limit = 3;
  r.values = {1, 2};
  // The empty inner list must come back as an empty row and not vanish.
  r.grid = {{1}, {}, {2, 3}};
  r.area = {1, 2, 3, 4};
  r.counts = {{"b", 2}, {"a", 1}};
  // JSON keys are strings, so the int keys, one of them negative, must become text and be parsed
  // back.
  r.labels = {{10, "ten"}, {-1, "minus"}};
  t.table = {r, Row{}};

  std::string text = ToText(t);
  // The ordered form keeps the keys as they stand in the text, which the comparison with the
  // declaration order depends on.
  auto parsed = ParseOrdered(text);
  ASSERT_TRUE(parsed.ok());
  std::vector<std::string> keys;
  for (auto it = (*parsed.value)["table"][0].begin(); it != (*parsed.value)["table"][0].end(); ++it)
    keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "kind", "flags", "big", "rate", "weight", "active", "limit",
                                            "values", "grid", "area", "counts", "labels"}));
  EXPECT_EQ((*parsed.value)["table"][0]["kind"], 7);

  std::vector<std::string> errors;
  auto back = FromText<demo::Table>(text, &errors);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(back->table.size(), 2u);
  const Row& b = back->table[0];
  EXPECT_EQ(b.id, 7);
  EXPECT_EQ(b.name, "ハル");
  EXPECT_EQ(b.kind, demo::eKind::Ranged);
  EXPECT_EQ(b.flags, 4000000000u);
  EXPECT_EQ(b.big, -9000000000000LL);
  // Exact comparison is fine here because 0.25 is a power of two and has an exact binary form.
  EXPECT_EQ(b.rate, 0.25f);
  EXPECT_EQ(b.weight, 1e300);
  EXPECT_FALSE(b.active);
  EXPECT_EQ(b.limit, 3);
  EXPECT_EQ(b.grid, r.grid);
  EXPECT_EQ(b.area.height, 4);
  EXPECT_EQ(b.counts, r.counts);
  EXPECT_EQ(b.labels, r.labels);
  EXPECT_EQ(back->table[1].name, "unnamed");
}

// JSON has no number literal for NaN or infinity, so they are stored as strings. The dump is
// parsed again to show that the text form carries them too.
TEST(JsonRecord, NonFiniteFloatsWriteAsTextAndReadBack) {
  Row r;
  r.rate = std::numeric_limits<float>::quiet_NaN();
  r.weight = -std::numeric_limits<double>::infinity();
  OrderedJson j = Write(r);
  EXPECT_EQ(j["rate"], "NaN");
  EXPECT_EQ(j["weight"], "-Infinity");
  Row back = ReadAs<Row>(Parse(Dump(j)).value.value());
  EXPECT_TRUE(std::isnan(back.rate));
  EXPECT_TRUE(std::isinf(back.weight) && back.weight < 0);
  EXPECT_EQ(ReadAs<Row>(*Parse(R"({"rate": "Infinity"})").value).rate, std::numeric_limits<float>::infinity());
}

TEST(JsonRecord, FriendFieldsRenamedKeysEmbeddedTextsAndOrderedMaps) {
  demo::Hidden h;
  EXPECT_TRUE(Read(*Parse(R"({"m_level": 9})").value, h));
  EXPECT_EQ(h.Level(), 9);
  EXPECT_EQ(Write(h)["m_level"], 9);

  EXPECT_EQ(ReadAs<demo::Renamed>(*Parse(R"({"class": 2})").value).klass, 2);

  std::vector<std::string> errors;
  // Reading through OrderedJson keeps z ahead of a; a sorted object would hand over a first and
  // the order checks would fail.
  auto env = FromText<demo::Envelope, OrderedJson>(R"({"payload": "{\"x\": 5, \"height\": 2}", "order": {"z": 1, "a": 2}})",
                                                   &errors);
  ASSERT_TRUE(env.has_value());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(env->payload.value.x, 5);
  EXPECT_EQ(env->payload.value.height, 2);
  EXPECT_EQ(env->order.begin()->first, "z");
  OrderedJson written = Write(*env);
  EXPECT_TRUE(written["payload"].is_string());
  EXPECT_EQ(written["order"].begin().key(), "z");

  // The outer text is valid, so a record is still returned and only payload fails. errors was
  // empty until here, so the count of 1 belongs to this call.
  auto bad = FromText<demo::Envelope>(R"({"payload": "{not json"})", &errors);
  ASSERT_TRUE(bad.has_value());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("payload: embedded JSON", 0), 0u) << errors[0];
}

// Text that cannot be parsed gives no record at all, unlike a bad member, which gives a record
// with that default kept.
TEST(JsonRecord, FromTextOfMalformedTextIsNoneWithError) {
  std::vector<std::string> errors;
  EXPECT_FALSE(FromText<Row>("{\"id\": ", &errors).has_value());
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace engine::json
