#include "foundation/sound/cVoiceTypeExpand.h"

#include <gtest/gtest.h>

#include "foundation/sound/BgmExpand.h"

namespace {

using Facts = cVoiceTypeExpand::UnitFacts;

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
  EXPECT_FALSE(cVoiceTypeExpand::CanPlay(eVoiceType::Attack, static_cast<const PlayerData*>(nullptr)));
}

TEST(cVoiceTypeExpandTest, HighestHomeVoiceByLevel) {
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(Facts{40, 0, 0}), eVoiceType::HomeLevelUp_2);
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(Facts{60, 0, 0}), eVoiceType::HomeLevelUp_3);
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(Facts{20, 0, 0}), eVoiceType::HomeLevelUp_1);
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(Facts{19, 0, 0}), eVoiceType::Home_3);
  EXPECT_EQ(cVoiceTypeExpand::CanPlayMaxHomeVoice(static_cast<const PlayerData*>(nullptr)), eVoiceType::Home_3);
}

TEST(BgmExpandTest, TitleAndBattleShareTheirMusic) {
  EXPECT_EQ(BgmExpand::GetBGMId(eBgm::Title), 1013);
  EXPECT_EQ(BgmExpand::GetBGMId(eBgm::Battle), 1013);
  EXPECT_EQ(BgmExpand::GetBGMId(static_cast<eBgm>(42)), 0);
}

}  // namespace
