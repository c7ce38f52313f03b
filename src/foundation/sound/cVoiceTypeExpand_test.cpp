/*
 * Checks the voice rules at their level limits, through both the plain facts and a unit pointer,
 * and the music number lookup. The facts test the rules alone; the sample unit also tests that its
 * three getters are read into the right facts.
 */
#include "foundation/sound/cVoiceTypeExpand.h"

#include <gtest/gtest.h>

#include "foundation/sound/BgmExpand.h"

namespace {

using Facts = cVoiceTypeExpand::UnitFacts;

// A unit as the rules read one: what a player unit tells of itself.
struct SampleUnit {
  int level = 0;
  int awakingCost = 0;
  int rank = 0;
  int Level() const { return level; }
  int MaxAwakingCost() const { return awakingCost; }
  int Rank() const { return rank; }
};

// The rows sit on both sides of a limit where they can, such as level 19 refused and 20 allowed.
// The level 99 rows show that a high level does not replace a missing awaking cost or class rank.
TEST(cVoiceTypeExpandTest, LevelAndGrowthGates) {
  struct Case {
    eVoiceType kind;
    Facts unit;
    bool may;
  };
  const Case cases[] = {
      {eVoiceType::HomeLevelUp_1, {19, 0, 0}, false},  {eVoiceType::HomeLevelUp_1, {20, 0, 0}, true},
      {eVoiceType::HomeLevelUp_2, {39, 0, 0}, false},  {eVoiceType::HomeLevelUp_3, {60, 0, 0}, true},
      {eVoiceType::LevelUp_1, {30, 0, 0}, true},       {eVoiceType::LevelUp_1, {29, 0, 0}, false},
      {eVoiceType::AwakingAbility, {99, 0, 0}, false}, {eVoiceType::AwakingAbility, {1, 1, 0}, true},
      {eVoiceType::ClassChange, {99, 5, 0}, false},    {eVoiceType::ClassChange, {1, 0, 1}, true},
      {eVoiceType::Attack, {1, 0, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cVoiceTypeExpand::CanPlay(c.kind, c.unit), c.may) << static_cast<int>(c.kind) << " lv " << c.unit.level;
  }
  // The cast gives the template a unit type to deduce; a bare nullptr has none. Even Attack, which
  // needs no level, is refused without a unit.
  EXPECT_FALSE(cVoiceTypeExpand::CanPlay(eVoiceType::Attack, static_cast<const SampleUnit*>(nullptr)));
  // Cost 1 and rank 0 differ on purpose: if the two getters were swapped, both checks below would
  // fail.
  const SampleUnit unit{1, 1, 0};
  EXPECT_TRUE(cVoiceTypeExpand::CanPlay(eVoiceType::AwakingAbility, &unit));
  EXPECT_FALSE(cVoiceTypeExpand::CanPlay(eVoiceType::ClassChange, &unit));
}

TEST(cVoiceTypeExpandTest, HighestHomeVoiceByLevel) {
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(Facts{40, 0, 0}), eVoiceType::HomeLevelUp_2);
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(Facts{60, 0, 0}), eVoiceType::HomeLevelUp_3);
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(Facts{20, 0, 0}), eVoiceType::HomeLevelUp_1);
  // One level below the first limit falls back to Home_3, the same answer as for no unit.
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(Facts{19, 0, 0}), eVoiceType::Home_3);
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(static_cast<const SampleUnit*>(nullptr)), eVoiceType::Home_3);
  const SampleUnit unit{60, 0, 0};
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(&unit), eVoiceType::HomeLevelUp_3);
}

TEST(BgmExpandTest, TitleAndBattleShareTheirMusic) {
  EXPECT_EQ(BgmExpand::GetBGMId(eBgm::Title), 1013);
  EXPECT_EQ(BgmExpand::GetBGMId(eBgm::Battle), 1013);
  // The cast makes a value outside the two named above, and the lookup answers 0 for it.
  EXPECT_EQ(BgmExpand::GetBGMId(static_cast<eBgm>(42)), 0);
}

}  // namespace
