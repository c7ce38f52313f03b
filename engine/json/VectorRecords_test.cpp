/*
 * Checks the stored form of the vector types, both as members of a record and on their own. Text
 * is read with FromText and compared with the component defaults, and written values are read
 * back.
 */
#include "engine/json/VectorRecords.h"

#include "engine/json/Record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Placement {
  engine::Vector3 pos;
  // Starts at ones rather than zeros, so components missing from the text visibly keep the
  // member's own default.
  engine::Vector3 scale{1.f, 1.f, 1.f};
  engine::Vector2 size;
};
ENGINE_JSON_FIELDS(Placement, pos, scale, size)

TEST(VectorRecordsTest, ReadsMembersKeepsDefaultsAndReadsNaN) {
  auto read = engine::json::FromText<Placement>(
      R"({"pos": {"x": "NaN", "y": 2, "z": -1.5}, "scale": {"x": 0.5}, "size": {"x": 3, "y": 4}})");
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(std::isnan(read->pos.x));
  EXPECT_FLOAT_EQ(read->pos.y, 2.f);
  EXPECT_FLOAT_EQ(read->pos.z, -1.5f);
  EXPECT_EQ(read->scale, (engine::Vector3{0.5f, 1.f, 1.f}));
  EXPECT_EQ(read->size, (engine::Vector2{3.f, 4.f}));
}

TEST(VectorRecordsTest, AWrongValueKeepsTheDefaultAndIsReported) {
  std::vector<std::string> errors;
  auto read = engine::json::FromText<Placement>(R"({"scale": {"x": "wide", "y": 2}})", &errors);
  ASSERT_TRUE(read.has_value());
  // Only x falls back to 1; y still takes its 2, so one bad component does not discard the vector.
  EXPECT_EQ(read->scale, (engine::Vector3{1.f, 2.f, 1.f}));
  EXPECT_FALSE(errors.empty());
}

TEST(VectorRecordsTest, WritesAndReadsBack) {
  const engine::Vector4 v{1.f, -2.f, 0.25f, 8.f};
  auto back = engine::json::FromText<engine::Vector4>(engine::json::Write(v).dump());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, v);
  // Pins the exact text: keys in field order, and whole floats written with a decimal point.
  EXPECT_EQ(engine::json::Write(engine::Vector2{1.f, 2.f}).dump(), R"({"x":1.0,"y":2.0})");
}

}  // namespace
