/*
 * Checks that installing the HUD fills the battle's hooks for marks, text lanes and sounds, and
 * that the time limit's text follows its counter. The hooks are static, so the tests empty them
 * before they begin and again at the end.
 */
#include "battle/hud/BattleHudViews.h"

#include <gtest/gtest.h>

#include "battle/core/cores/GameTimeLimitCounter.h"
#include "battle/hud/TimeLimitText.h"
#include "battle/hud/flytext/FlyTextObjectLane.h"
#include "battle/hud/points/KeepOutSummonPointIcon.h"
#include "battle/hud/sound/BattleSoundPlayer.h"
#include "battle/stage/points/BattleMarkEvents.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/objects/BattleSounds.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"

TEST(BattleHudViewsTest, TheBattleGetsTheHudsKeepOutFacesAndTextLanes) {
  engine::testing::World world;
  // With the hooks emptied, the first checks show that a mark gets no icon and a unit no lane
  // until the install.
  BattleMarkEvents::Set({});
  FlyText::Lanes::Set({});
  const engine::Ref<engine::GameObject> mark = engine::GameObject::Create("keep out");
  const engine::Ref<battle_test::TestBattleObject> unit = battle_test::MakeObject();
  BattleMarkEvents::KeepOutMade(*mark);
  ASSERT_EQ(mark->GetComponent<KeepOutSummonPointIcon>(), nullptr);
  ASSERT_EQ(FlyText::Lanes::Make(*unit), nullptr);

  BattleHudViews().InstallForBattle();
  BattleMarkEvents::KeepOutMade(*mark);
  EXPECT_NE(mark->GetComponent<KeepOutSummonPointIcon>(), nullptr);
  const std::unique_ptr<FlyText::Lane> lane = FlyText::Lanes::Make(*unit);
  EXPECT_NE(dynamic_cast<FlyText::ObjectLane*>(lane.get()), nullptr);
  BattleMarkEvents::Set({});
  FlyText::Lanes::Set({});
}

TEST(BattleHudViewsTest, TheTimeLimitTextFollowsTheCounterInMinutesAndSeconds) {
  engine::testing::World world;
  const engine::Ref<engine::GameObject> root = engine::GameObject::Create("TimeLimit");
  const engine::Ref<engine::Text> text = engine::GameObject::Create("Text", root->transform())->AddComponent<engine::Text>();
  GameTimeLimitCounter counter(root);
  BattleHudViews().ShowTimeLimit(counter);
  EXPECT_EQ(text->text(), "00:00") << "the time left is written at once";
  // 3600 ticks at 30 a second are 120 seconds, and setting them rewrites the text without a tick.
  counter.SetData(3600, [] {});
  EXPECT_EQ(text->text(), "02:00");
  while (counter.GetNowTime() > 1770) counter.Action();
  // The loop stops at 1770 ticks, which is exactly 59 seconds.
  EXPECT_EQ(text->text(), "00:59");
  counter.SetData(45, [] {});
  // One tick leaves 44, and 44 / 30 is about 1.47, which is rounded up.
  counter.Action();
  EXPECT_EQ(text->text(), "00:02") << "44 ticks round up to two seconds";

  GameTimeLimitCounter bare(engine::GameObject::Create("NoText"));
  BattleHudViews().ShowTimeLimit(bare);  // nothing to write on: left alone
  bare.SetData(30, [] {});
  EXPECT_EQ(bare.GetSecondsLeft(), 1);
  EXPECT_EQ(TimeLimitText::Of(0), "00:00");
  // 59 minutes are 3540 seconds, and the other 59 make 3599.
  EXPECT_EQ(TimeLimitText::Of(3599), "59:59");
}

TEST(BattleHudViewsTest, TheBattleIsHeardThroughTheSoundPlayer) {
  engine::testing::World world;
  BattleSounds::Set(nullptr);
  BattleHudViews().InstallForBattle();
  ASSERT_NE(dynamic_cast<BattleSoundPlayer*>(BattleSounds::Installed()), nullptr) << "the start installs the sounds";

  BattleSounds::Se(200001);  // no sound manager: nothing is heard, nothing breaks

  const engine::Ref<battle_test::TestBattleObject> unit = battle_test::MakeObject();
  // Gives the unit a voice, so that the null result below comes from its missing data.
  unit->m_voice = true;
  unit->PlayVoice(13);
  ASSERT_NE(unit->VoiceOf(), nullptr);
  EXPECT_EQ(BattleSoundPlayer::PlayingVoice(*unit), nullptr) << "a unit without data has nothing to say";
  unit->StopVoice();
  BattleSounds::Set(nullptr);
}
