#include "battle/hud/BattleHudViews.h"

#include <gtest/gtest.h>

#include "battle/hud/flytext/FlyTextObjectLane.h"
#include "battle/hud/points/KeepOutSummonPointIcon.h"
#include "battle/stage/points/BattleMarkEvents.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "engine/testing/World.h"

TEST(BattleHudViewsTest, TheBattleGetsTheHudsKeepOutFacesAndTextLanes) {
  engine::testing::World world;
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
