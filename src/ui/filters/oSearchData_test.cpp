/*
 * Parses a small preset from JSON text and checks that the getters return its values.
 */
#include "ui/filters/oSearchData.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace {

TEST(oSearchDataTest, ReadsItsPreset) {
  const auto preset = engine::json::ReadAs<oSearchData>(engine::json::Json::parse(
      R"({"m_defaultSortParam": 1, "m_sortParamList": [0, 1], "m_priorSortDefaultEnable": true,
          "m_filterBaseList": [{"key": 2, "conditionData": []}]})"));
  EXPECT_EQ(preset.DefaultSort(), eSortType::Attribute);
  EXPECT_EQ(preset.SortList().size(), 2u);
  // The JSON leaves this list out, so it shows that an absent key is accepted and keeps the empty
  // default.
  EXPECT_TRUE(preset.PriorSortParamList().empty());
  EXPECT_TRUE(preset.PriorSortDefaultEnable());
  ASSERT_EQ(preset.ConditionList().size(), 1u);
  EXPECT_EQ(preset.ConditionList()[0].Key(), eFilterCategory::Attribute);
  EXPECT_TRUE(preset.ConditionList()[0].Condition().empty());
}

}  // namespace
