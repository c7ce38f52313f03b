/*
 * Pins down how trigger options are parsed and applied, and how talent parameters are scaled and
 * kept per rate. Triggers are built from numbers and option words and then asked directly, without
 * any tables. The last test guards the kept sets against answering for parameters that changed
 * after a copy or an assignment.
 */
#include "masterdata/talents/cAbilityTrigger.h"

#include <gtest/gtest.h>

#include <climits>

#include "masterdata/talents/cAbilityTalent.h"

namespace {

cAbilityTrigger Trigger(std::vector<int> num, std::vector<std::string> option) {
  cAbilityTrigger t;
  t.num = std::move(num);
  t.option = std::move(option);
  return t;
}

TEST(cAbilityTrigger, TheFirstComparisonInTheFixedOrderWins) {
  // ">=" is listed first, yet ">" is tested first in the code, so 3 against 3 fails.
  auto t = Trigger({3}, {">=", ">"});
  EXPECT_TRUE(t.GetParsedOptions().isGreater);
  EXPECT_FALSE(t.CheckNumbers(3));  // ">" alone decides
  EXPECT_TRUE(t.CheckNumbers(4));
}

TEST(cAbilityTrigger, ComparisonsAndInversion) {
  EXPECT_TRUE(Trigger({3}, {">="}).CheckNumbers(5));
  EXPECT_FALSE(Trigger({3}, {">="}).CheckNumbers(2));
  EXPECT_FALSE(Trigger({3}, {">=", "!"}).CheckNumbers(5));
  EXPECT_TRUE(Trigger({3}, {">=", "!"}).CheckNumbers(2));
  // 9 equals neither number, but 4 equals the second, and one matching pair is enough.
  EXPECT_TRUE(Trigger({1, 4}, {}).CheckNumbers(std::vector<int>{9, 4}));
  EXPECT_TRUE(Trigger({3}, {"!"}).CheckNumbers(std::vector<int>{}));
  EXPECT_FALSE(Trigger({3}, {}).CheckNumbers(std::vector<int>{}));
}

TEST(cAbilityTrigger, OnlyTheFirstOrAndModuloWordsCount) {
  auto t = Trigger({2}, {"|3", "|5", "%1", "%0"});
  EXPECT_EQ(t.GetDistinctionNumber(), 3);
  EXPECT_EQ(t.GetParsedOptions().modValue, 1);
  // A bare "%" leaves no digits and reads as 0, which still switches the modulo test on; without
  // such a word modValue stays -1.
  EXPECT_EQ(Trigger({2}, {"%"}).GetParsedOptions().modValue, 0);
  EXPECT_EQ(Trigger({2}, {}).GetDistinctionNumber(), -1);
}

TEST(cAbilityTrigger, ModuloMatchesOddValuesAndNeverZero) {
  auto odd = Trigger({2}, {"%1"});
  EXPECT_TRUE(odd.CheckNumbers(5));
  EXPECT_FALSE(odd.CheckNumbers(4));
  EXPECT_TRUE(odd.CheckNumbers(-3) == false);  // the remainder takes the sign of t: -1
  // 0 % 2 is 0 and would fit "%0", but a target of 0 is excluded.
  EXPECT_FALSE(Trigger({2}, {"%0"}).CheckNumbers(0));
}

TEST(cAbilityTrigger, ModuloByZeroLeavesTheTargetAndMinByMinusOneIsSafe) {
  // With a divisor of 0 the target stands in for the remainder, so only 7 itself fits "%7".
  EXPECT_TRUE(Trigger({0}, {"%7"}).CheckNumbers(7));
  EXPECT_FALSE(Trigger({0}, {"%7"}).CheckNumbers(8));
  EXPECT_TRUE(Trigger({-1}, {"%0"}).CheckNumbers(INT_MIN));
}

TEST(cAbilityTrigger, Boolean) {
  // A first number of 0 expects false, so a false target matches.
  EXPECT_TRUE(Trigger({0}, {}).CheckBoolean(false));
  EXPECT_TRUE(Trigger({}, {}).CheckBoolean(true));
  EXPECT_FALSE(Trigger({}, {"!"}).CheckBoolean(true));
}

TEST(cAbilityTalent, ParametersScaleBetweenBaseAndMaximum) {
  using P = cAbilityTalent::Param;
  cAbilityTalent row;
  row.param = {P{{100, 10, 7}}, P{{}}, P{{5}}};
  row.maxParam = {P{{200, 21, 0}}};  // none for the second and third sets
  auto half = row.ScaledParamSets(0.5f);
  ASSERT_EQ(half->size(), 3u);
  // At one half, 100 and 200 give 150, and 10 and 21 give 15.5, which is cut to 15.
  EXPECT_EQ((*half)[0].num, (std::vector<int>{150, 15, 7}));  // a maximum of 0 keeps the base
  EXPECT_TRUE((*half)[1].num.empty());
  EXPECT_EQ((*half)[2].num, std::vector<int>{5});
  EXPECT_EQ((*row.ScaledParamSets(0.25f))[0].num[1], 12);  // 12.75 truncated
  EXPECT_TRUE(cAbilityTalent{}.ScaledParamSets(1.f)->empty());
  // Values out of range become 0, not the nearest bound: 5 gives 0 rather than 4.
  EXPECT_EQ(cAbilityTalent::ClampBuffTiming(5), 0);
  EXPECT_EQ(cAbilityTalent::ClampBuffTiming(-1), 0);
  EXPECT_EQ(cAbilityTalent::ClampBuffTiming(4), 4);
}

TEST(cAbilityTalent, ScaledSetsAreSharedPerRateAndACopyScalesItsOwn) {
  using P = cAbilityTalent::Param;
  cAbilityTalent row;
  row.param = {P{{100}}};
  row.maxParam = {P{{200}}};
  EXPECT_NE(row.ScaledParamSets(-0.f), row.ScaledParamSets(0.f));  // told apart by their bits
  auto a = row.ScaledParamSets(0.5f);
  // The same rate returns the same pointer, not just equal contents.
  EXPECT_EQ(row.ScaledParamSets(0.5f), a);
  // Each side of a copy or an assignment holds the sets of the rate asked for here: none of them
  // may answer for parameters changed since.
  cAbilityTalent copy = row;
  copy.param[0].num[0] = 0;
  // 200 x 0.5 + 0 x 0.5 = 100; sets carried over from row would have answered 150.
  EXPECT_EQ((*copy.ScaledParamSets(0.5f))[0].num[0], 100);
  // Sets already handed out stay unchanged, since a shares ownership of them.
  EXPECT_EQ((*a)[0].num[0], 150);
  row = copy;  // the row's own sets are dropped
  EXPECT_EQ((*row.ScaledParamSets(0.5f))[0].num[0], 100);
  row = copy;  // and its source's are not taken
  row.param[0].num[0] = 50;
  // 200 x 0.5 + 50 x 0.5 = 125, while the sets kept by copy hold 100.
  EXPECT_EQ((*row.ScaledParamSets(0.5f))[0].num[0], 125);
}

}  // namespace
