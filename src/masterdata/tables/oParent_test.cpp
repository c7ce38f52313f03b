/*
 * Reads a container from JSON and checks that records are found by composed key and refused when
 * their kind differs from the requested type.
 */
#include "masterdata/tables/oParent.h"

#include "engine/json/Record.h"

#include <gtest/gtest.h>

namespace {

struct MapCell {
  static constexpr std::string_view kSerializedType = "MapCell";
  int x = 0;
};
ENGINE_JSON_FIELDS(MapCell, x)

struct MapWave {
  // Has no kSerializedType, so GetData compares the record's type with the simple type name
  // instead.
  int count = 0;
};
ENGINE_JSON_FIELDS(MapWave, count)

oParent Container() {
  return engine::json::ReadAs<oParent>(engine::json::Json::parse(R"({
    "m_className": "MapCell",
    "m_list": [
      {"name": "MapCell_3_12", "type": "MapCell", "data": {"x": 1}},
      {"name": "MapCell_3_12", "type": "MapCell", "data": {"x": 2}},
      {"name": "MapCell_", "type": "MapCell", "data": {"x": 3}},
      {"name": "MapCell_4", "type": "MapWave", "data": {"count": 9}}
    ]})"));
}

TEST(oParentTest, FindsTheFirstRecordOfAComposedKey) {
  oParent parent = Container();
  EXPECT_EQ(parent.GetData<MapCell>({3, 12}), nullptr);  // nothing before Init
  parent.Init();
  ASSERT_NE(parent.GetData<MapCell>({3, 12}), nullptr);
  // Two records are named "MapCell_3_12"; the first, with x = 1, is the one indexed.
  EXPECT_EQ(parent.GetData<MapCell>({3, 12})->x, 1);
  ASSERT_NE(parent.GetData<MapCell>(), nullptr);
  // Without arguments the key is the class name and the underscore, "MapCell_".
  EXPECT_EQ(parent.GetData<MapCell>()->x, 3);
  EXPECT_EQ(parent.GetData<MapCell>({5}), nullptr);
}

TEST(oParentTest, ARecordOfAnotherKindAnswersNone) {
  oParent parent = Container();
  parent.Init();
  // "MapCell_4" exists, but as a MapWave. The prefix comes from the container and not from T, so
  // the next lines find it under the same key.
  EXPECT_EQ(parent.GetData<MapCell>({4}), nullptr);
  ASSERT_NE(parent.GetData<MapWave>({4}), nullptr);
  EXPECT_EQ(parent.GetData<MapWave>({4})->count, 9);
  EXPECT_EQ(parent.GetData<MapWave>({3, 12}), nullptr);
}

}  // namespace
