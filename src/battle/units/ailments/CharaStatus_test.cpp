/*
 * Checks the stun gauge, the knock-back falloff, the two-stage flag commit and the flag
 * classification. The flag tests go through SetValid, PreUpdate and Update in that order, as a
 * flag counts as in force only after Update. The last test needs no CharaStatus, since it calls
 * the static CharacterStatus functions directly.
 */
#include "battle/units/ailments/CharaStatus.h"

#include <gtest/gtest.h>

namespace {

using T = CharacterStatus::Type;
using R = CharacterStatusResistance::Type;

TEST(CharaStatusTest, StunAmountsAgainstResistance) {
  struct Case {
    int resistance;
    std::vector<int> amounts;
    int gauge;
    bool stunned;
  };
  // At resistance 100 a stun of 99 adds nothing, while 100 and 250 skip the resistance and set the
  // gauge as they are. At resistance 50 each 60 adds 30, so two calls reach 60 and four reach 120.
  // At resistance 20 a stun of 30 adds 80 * 30 / 100 = 24.
  for (const Case& c :
       {Case{100, {99}, 0, false}, Case{100, {100}, 100, true}, Case{100, {250}, 250, true}, Case{50, {60, 60}, 60, false},
        Case{50, {60, 60, 60, 60}, 120, true}, Case{0, {40, 40, 20}, 100, true}, Case{20, {30}, 24, false}}) {
    CharaStatus s;
    s.Resistance.Set(R::Stun, c.resistance);
    bool last = false;
    // Only the last call's answer is kept, so it belongs to the final gauge.
    for (int a : c.amounts) last = s.AddStun(a);
    EXPECT_EQ(s.Stun(), c.gauge) << c.resistance;
    EXPECT_EQ(last, c.stunned) << c.resistance;
  }
  CharaStatus s;
  s.AddStun(150);
  s.ResetStun();
  EXPECT_EQ(s.Stun(), 0);
}

TEST(CharaStatusTest, KnockBackStrengthFallsAfterTheTwentieth) {
  CharaStatus s;
  std::vector<int> strengths;
  for (int i = 0; i < 75; ++i) strengths.push_back(s.AddKnockBack());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(strengths[static_cast<size_t>(i)], 100) << i + 1;
  EXPECT_EQ(strengths[20], 98);
  EXPECT_EQ(strengths[21], 96);
  // Index 68 is the 69th call: 138 - 2 * 68 = 2. The next gives 0, and later ones would be
  // negative but are clamped to 0.
  EXPECT_EQ(strengths[68], 2);
  EXPECT_EQ(strengths[69], 0);
  EXPECT_EQ(strengths[74], 0);
  EXPECT_EQ(s.KnockBackCount(), 75);
}

TEST(CharaStatusTest, CommitMakesCollectedFlagsCurrentAndImmunityStripsThem) {
  CharaStatus s;
  s.SetValid(T::Poison | T::Stun);
  // Nothing is in force yet, so all collected flags count as beginning.
  EXPECT_EQ(s.BeginFlags(), T::Poison | T::Stun);
  s.PreUpdate();
  s.Update();
  EXPECT_TRUE(s.IsValid(T::Poison));
  EXPECT_TRUE(s.IsStun());
  // Update empties the collected flags, so a status lasts only while it is set again for each
  // commit.
  EXPECT_EQ(s.NextFlags(), T::None);
  // Next tick: Poison is collected again but made immune; Stun is not collected.
  s.SetValid(T::Poison);
  s.SetInvalid(T::Poison);
  s.PreUpdate();
  // PreUpdate has already stripped Poison from the collected flags, so both flags in force are
  // ending. This has to be read before Update overwrites them.
  EXPECT_EQ(s.EndFlags(), T::Poison | T::Stun);
  EXPECT_EQ(s.BeginFlags(), T::None);
  s.Update();
  EXPECT_EQ(s.Flags(), T::None);
  EXPECT_TRUE(s.IsInvalid(T::Poison));
  // The immunity lasts until the next commit.
  s.PreUpdate();
  s.Update();
  // No immunity was collected since the last commit, so this PreUpdate replaced the old one with
  // None.
  EXPECT_FALSE(s.IsInvalid(T::Poison));
}

TEST(CharaStatusTest, DerivedTestsReadTheirFlags) {
  struct Case {
    T flags;
    bool stun, pause, blockBan, moveBan, skillBan, healBan, stunDisable, petrifyDisable;
  };
  // Each row sets one flag and lists every derived answer. Bind bans only movement and SkillSealed
  // only skills, while TimeStop pauses and bans all three without counting as a stun.
  for (const Case& c : {Case{T::Paralyze, true, false, true, true, true, false, true, false},
                        Case{T::TimeStop, false, true, true, true, true, false, false, false},
                        Case{T::Bind, false, false, false, true, false, false, false, false},
                        Case{T::SkillSealed, false, false, false, false, true, false, false, false},
                        Case{T::HealBan, false, false, false, false, false, true, false, false},
                        Case{T::Frozen, false, true, true, true, true, false, true, true},
                        Case{T::Petrifaction, false, true, true, true, true, false, true, true},
                        Case{T::Poison, false, false, false, false, false, false, false, false}}) {
    CharaStatus s;
    s.SetValid(c.flags);
    s.PreUpdate();
    s.Update();
    const auto bit = static_cast<uint32_t>(c.flags);
    EXPECT_EQ(s.IsStun(), c.stun) << bit;
    EXPECT_EQ(s.IsPause(), c.pause) << bit;
    EXPECT_EQ(s.IsBlockBan(), c.blockBan) << bit;
    EXPECT_EQ(s.IsMoveBan(), c.moveBan) << bit;
    EXPECT_EQ(s.IsSkillBan(), c.skillBan) << bit;
    EXPECT_EQ(s.IsHealBan(), c.healBan) << bit;
    EXPECT_EQ(s.IsStunDisable(), c.stunDisable) << bit;
    EXPECT_EQ(s.IsPetrifactionDisable(), c.petrifyDisable) << bit;
    // Shares the petrifyDisable column because both tests read the same two flags.
    EXPECT_EQ(s.IsFrozenDisable(), c.petrifyDisable) << bit;
  }
}

TEST(CharacterStatusTypeTest, NamesFlyTextsAndAilments) {
  EXPECT_EQ(CharacterStatus::ToName(T::Stun), "スタン");
  EXPECT_EQ(CharacterStatus::ToName(T::EnchantBan), "トークン付与不可");
  EXPECT_EQ(CharacterStatus::ToName(T::HitStop), "");
  for (T t : {T::Paralyze, T::Incite, T::Bind, T::Confuse, T::Charm, T::SkillSealed, T::Down, T::Stun, T::Petrifaction})
    EXPECT_TRUE(CharacterStatus::IsUseFlyText(t)) << static_cast<uint32_t>(t);
  for (T t :
       {T::None, T::TimeStop, T::Flight, T::Covert, T::HitStop, T::SpiderNet, T::Poison, T::KnockBack, T::Burn, T::Darkness})
    EXPECT_FALSE(CharacterStatus::IsUseFlyText(t)) << static_cast<uint32_t>(t);
  // Other values: the small ones by the same table, larger non-flags yes.
  EXPECT_TRUE(CharacterStatus::IsUseFlyText(static_cast<T>(3)));
  // 0x41 is Bind and Paralyze together, which matches no single flag.
  EXPECT_TRUE(CharacterStatus::IsUseFlyText(static_cast<T>(0x41)));
  EXPECT_TRUE(CharacterStatus::IsAilment(T::Poison | T::Flight));
  // Paralyze, Down and Bind are outside the ailment mask, even though the first two count for
  // IsStun.
  EXPECT_FALSE(CharacterStatus::IsAilment(T::Paralyze | T::Down | T::Bind));
  EXPECT_TRUE(CharacterStatus::IsValid(T::Stun | T::Poison, T::Stun));
  // One check value with two bits needs both of them, whereas separate check arguments, as in the
  // next line, need only one match.
  EXPECT_FALSE(CharacterStatus::IsValid(T::Stun, T::Stun | T::Poison));
  EXPECT_TRUE(CharacterStatus::IsValid(T::Poison, T::Stun, T::Poison));
  EXPECT_TRUE(CharacterStatus::IsValid(T::Burn, T::Stun, T::Poison, T::Burn));
}

}  // namespace
