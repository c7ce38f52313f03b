/*
 * Checks the folding rules of TalentOption and how it stores keys. A table of cases runs each calc
 * type with and without contributions, and separate tests cover saturation, clearing, keys outside
 * the enum and the key to calc type mapping. Every case builds a fresh option, so no value leaks
 * from one to the next.
 */
#include "battle/talents/actions/TalentOption.h"

#include <gtest/gtest.h>

namespace {

using V = TalentOption::ValueType;

// One row of the fold table. hasBase separates a key that was never set from one set to 0: the
// first must give -1, the second folds as usual.
struct FoldCase {
  const char* name;
  V type;
  bool hasBase;
  int base;
  std::vector<int> entries;
  int expected;
};

// The rate row with 1000 and 150, 50 goes 1.0 to 1.5 to 0.75, giving 750. The 115 row guards
// single precision: 1.15f times 100 rounds to exactly 115, while the same sum in double lands just
// below it and would truncate to 114.
TEST(TalentOptionTest, GetResultFoldsByCalcType) {
  const FoldCase cases[] = {
      {"rate", V::Damage, true, 1000, {150, 50}, 750},
      {"rate without entries", V::Buff, true, 40, {}, 40},
      {"rate of base 0", V::Damage, true, 0, {300, 500}, 0},
      {"rate in float order", V::Damage, true, 100, {115}, 115},
      {"entries without base", V::Damage, false, 0, {150}, -1},
      {"actual", V::SummonCost, true, 10, {5, -3}, 12},
      {"fix takes the last entry", V::ShotCount, true, 2, {5, 3}, 3},
      {"fix without entries", V::ShotCount, true, 2, {}, 2},
      {"max", V::Avoidance, true, 0, {30, 20}, 30},
      {"max keeps a greater base", V::Result, true, 7, {1}, 7},
      {"no calc type", V::Weather, true, 5, {1}, -1},
      {"no calc type, touch", V::TouchPos_X, true, 5, {}, -1},
  };
  for (const FoldCase& c : cases) {
    TalentOption option;
    if (c.hasBase) option.Set(c.type, c.base);
    for (int e : c.entries) option.AddList(c.type, e);
    EXPECT_EQ(option.GetResult(c.type), c.expected) << c.name;
  }
}

// INT32_MAX plus 10 must stay at the limit instead of wrapping to a negative cost.
TEST(TalentOptionTest, ActualSumSaturates) {
  TalentOption option;
  option.Set(V::SummonCost, INT32_MAX);
  option.AddList(V::SummonCost, 10);
  EXPECT_EQ(option.GetResult(V::SummonCost), INT32_MAX);
}

// Adding to a list must not make the key count as set, which is why ContainsData stays false for
// Result after two AddList calls.
TEST(TalentOptionTest, ValuesListsAndClear) {
  TalentOption option;
  EXPECT_EQ(option.GetData(V::Power), 0);
  EXPECT_FALSE(option.ContainsData(V::Power));
  EXPECT_TRUE(option.GetListData(V::Power).empty());
  option.Set(V::Power, 3);
  option.Set(V::Power, 8);
  option.AddList(V::Result, 4);
  option.AddList(V::Result, 1);
  EXPECT_EQ(option.GetData(V::Power), 8);
  EXPECT_TRUE(option.ContainsData(V::Power));
  EXPECT_EQ(option.GetListData(V::Result), (std::vector<int>{4, 1}));
  EXPECT_FALSE(option.ContainsData(V::Result));
  option.Clear();
  EXPECT_FALSE(option.ContainsData(V::Power));
  EXPECT_TRUE(option.GetListData(V::Result).empty());
}

TEST(TalentOptionTest, KeysPastTheNamedOnesAreKeptToo) {
  // A row may carry any number as its key: those live beside the named ones, apart from them.
  TalentOption option;
  const auto far = static_cast<V>(500);
  const auto negative = static_cast<V>(-3);
  option.Set(far, 7);
  option.AddList(negative, 2);
  // The highest named key, 29, takes the last array slot, so this also checks the upper edge of
  // the in-place storage.
  option.Set(V::IsIgnoreAbility, 1);
  EXPECT_EQ(option.GetData(far), 7);
  EXPECT_TRUE(option.ContainsData(far));
  EXPECT_FALSE(option.ContainsData(negative));
  EXPECT_EQ(option.GetListData(negative), (std::vector<int>{2}));
  EXPECT_EQ(option.GetData(V::IsIgnoreAbility), 1);
  EXPECT_EQ(option.GetResult(far), TalentOption::InvalidResultValue);
  option.Clear();
  EXPECT_FALSE(option.ContainsData(far));
  EXPECT_FALSE(option.ContainsData(V::IsIgnoreAbility));
  EXPECT_TRUE(option.GetListData(negative).empty());
}

TEST(TalentOptionTest, CalcTypeTable) {
  using C = TalentOption::CalcType;
  EXPECT_EQ(TalentOption::CalcTypeTable(V::Gold), C::Rate);
  EXPECT_EQ(TalentOption::CalcTypeTable(V::PlayerExp), C::Rate);
  EXPECT_EQ(TalentOption::CalcTypeTable(V::SummonCost), C::Actual);
  EXPECT_EQ(TalentOption::CalcTypeTable(V::DeleteDamageField), C::Fix);
  EXPECT_EQ(TalentOption::CalcTypeTable(V::TimeShortening), C::Max);
  EXPECT_FALSE(TalentOption::CalcTypeTable(V::IgnoreAvoidance).has_value());
  EXPECT_FALSE(TalentOption::CalcTypeTable(V::IsIgnoreAbility).has_value());
}

}  // namespace
