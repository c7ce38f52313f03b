#include "account/units/CharacterStatusResistance.h"

#include <gtest/gtest.h>

namespace {

using Type = CharacterStatusResistance::Type;

TEST(CharacterStatusResistanceTest, CalcValueLetsThroughTheRest) {
  CharacterStatusResistance r;
  EXPECT_EQ(r.CalcValue(Type::Poison, 30), 30);
  r.Set(Type::Poison, 50);
  EXPECT_EQ(r.CalcValue(Type::Poison, 30), 15);
  EXPECT_EQ(r.CalcValue(Type::Poison, -31), -15);  // toward zero
  r.Set(Type::Poison, 100);
  EXPECT_EQ(r.CalcValue(Type::Poison, 30), 0);
}

TEST(CharacterStatusResistanceTest, IsMaxForAnAilmentCountsEveryResistanceTypeOfIt) {
  constexpr int64_t kPoison = 16384;
  for (Type t : {Type::Poison, Type::PoisonDamage}) {
    CharacterStatusResistance r;
    EXPECT_FALSE(r.IsMaxStatus(kPoison));
    r.Set(t, 100);
    EXPECT_TRUE(r.IsMaxStatus(kPoison));
  }
  CharacterStatusResistance r;
  r.Set(Type::Stun, 100);
  EXPECT_FALSE(r.IsMaxStatus(1));  // no entry
}

TEST(CharacterStatusResistanceTest, IsMaxForABuffTarget) {
  CharacterStatusResistance r;
  r.Set(Type::BaseStatus, 100);
  EXPECT_TRUE(r.IsMaxBuffTarget(0));
  EXPECT_TRUE(r.IsMaxBuffTarget(3));
  EXPECT_FALSE(r.IsMaxBuffTarget(4));
  EXPECT_FALSE(r.IsMaxBuffTarget(7));
  EXPECT_FALSE(r.IsMaxBuffTarget(-1));
  EXPECT_FALSE(r.IsMaxBuffTarget(52));
}

}  // namespace
