/*
 * Walks test units over small routes and checks position, index, counters, animation and entry
 * abilities after a known number of ticks. Walker builds a unit in the Move state on a route, and
 * Steps calls Move directly, so a test controls exactly how many ticks pass. Most routes use speed
 * 10000, one map unit per tick, which lets the expected values be counted by hand. The last tests
 * cover evacuation, blow-off and the keep-out icon.
 */
#include <gtest/gtest.h>

#include "battle/hud/points/BattleMarkViews.h"

#include <vector>

#include "battle/hud/points/KeepOutSummonPointIcon.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {

using chara_test::CharacterWorld;
using chara_test::NowPlaying;
using chara_test::TestCharacter;
using State = CharacterState::Type;
using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

// The defaults give a plain point: no wait, no warp and no scale of its own.
cMapPointData1 Point(float x, float y, int wait = 0, int warp = 0, int speedScale = 0) {
  cMapPointData1 p;
  p.m_pos = {x, y};
  p.m_wait = wait;
  p.m_warp = warp;
  p.m_speed_scale = speedScale;
  return p;
}

class CharacterRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    // The marks' HUD side, as the battle scene installs it.
    BattleMarkViews::Install();
  }

  engine::Ref<TestCharacter> Walker(std::vector<cMapPointData1> route, int speed) {
    auto c = world.Make();
    // Registered before SetMoveRoute, which already fires EntryPoint for the start point, so
    // entries begins at 1. The lambda holds the fixture, so the unit must not be moved after the
    // fixture is gone.
    c->AddTalentStandIn(TriggerTiming::EntryPoint,
                        [this](ActivateTiming, BattleObject*, BattleObject*, TalentOption*) { ++entries; });
    c->ChangeState(State::Move, true);
    c->ChangeActionState(true);
    c->SetMoveRoute(std::move(route), 0, 0.f, 0);
    // Set after the route, so the placement inside SetMoveRoute still uses the speed the unit was
    // made with.
    c->SetMoveSpeed(speed);
    return c;
  }
  static void Steps(TestCharacter& c, int n) {
    for (int i = 0; i < n; ++i) c.Move();
  }

  CharacterWorld world;
  int entries = 0;
};

TEST_F(CharacterRouteTest, SpeedIsMapUnitsPerTickAlongTheLongerAxis) {
  auto c = Walker({Point(0, 0), Point(3, 4), Point(3, 10)}, 10000);
  EXPECT_EQ(entries, 1);  // the start point
  // The first segment is 4 long on its longer axis and takes 4 ticks; after 2 of them both axes
  // are half way.
  Steps(*c, 2);
  EXPECT_FLOAT_EQ(c->GetPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(c->GetPosition().y, 2.f);
  EXPECT_EQ(c->NowRouteIndex(), 0);
  Steps(*c, 2);
  EXPECT_EQ(c->NowRouteIndex(), 1);
  EXPECT_FLOAT_EQ(c->GetPosition().y, 4.f);
  EXPECT_EQ(entries, 2);
  // The second segment is 6 long, so these ticks end exactly on the last point, where the counter
  // is cleared.
  Steps(*c, 6);
  EXPECT_TRUE(c->IsMoveFinish());
  EXPECT_FLOAT_EQ(c->MoveCounter(), 0.f);
  EXPECT_FLOAT_EQ(c->GetPosition().y, 10.f);
}

TEST_F(CharacterRouteTest, AWaitPointHoldsTheUnitWithTheWaitMotion) {
  auto c = Walker({Point(0, 0), Point(1, 0, 30), Point(2, 0)}, 10000);
  const bool facing = c->IsLookAtRight();
  // The first point is 1 away, so one tick reaches the wait point with its wait still at 0.
  Steps(*c, 1);
  ASSERT_EQ(c->NowRouteIndex(), 1);
  for (int i = 0; i < 30; ++i) {
    c->Move();
    EXPECT_FLOAT_EQ(c->GetPosition().x, 1.f) << i;
    // The 30th tick fills the wait count, so the unit no longer counts as waiting, yet no walking
    // time has been added and it still stands on the point.
    EXPECT_TRUE(c->IsMoveWaiting() || i == 29) << i;
    EXPECT_EQ(c->IsLookAtRight(), facing);
  }
  EXPECT_EQ(c->ActionState(), State::Move);
  // The 31st tick is the first to add walking time, and it covers the whole segment of 1.
  c->Move();
  EXPECT_EQ(c->NowRouteIndex(), 2);
  EXPECT_EQ(NowPlaying(*c), "walk");
}

TEST_F(CharacterRouteTest, AWaitPointPlaysTheWaitAnimation) {
  auto c = Walker({Point(0, 0), Point(1, 0, 30), Point(2, 0)}, 10000);
  // One tick to arrive and two of waiting, well inside the 30.
  Steps(*c, 3);
  EXPECT_EQ(NowPlaying(*c), "wait");
  // The wait changes the animation and leaves the action state alone, so the unit is still in Move
  // while it stands.
  EXPECT_EQ(c->ActionState(), State::Move);
}

TEST_F(CharacterRouteTest, AWarpPointHidesTheUnitAndSkipsTheNextSegment) {
  auto c = Walker({Point(0, 0), Point(1, 0, 0, 5), Point(5, 0), Point(6, 0)}, 10000);
  // A warp of 5 hides the unit for 4 ticks. The first is the tick that reaches the point, as the
  // same loop goes on to hide it.
  for (int tick = 1; tick <= 4; ++tick) {
    c->Move();
    EXPECT_TRUE(c->IsWarpWait) << tick;
    EXPECT_FALSE(c->IsActiveCollider()) << tick;
    // Ten times the view size, which makes the view 1280 by 720 here.
    EXPECT_FLOAT_EQ(c->GetPosition().x, 12800.f) << tick;
    EXPECT_FLOAT_EQ(c->GetPosition().y, 7200.f) << tick;
  }
  c->Move();
  EXPECT_FALSE(c->IsWarpWait);
  EXPECT_TRUE(c->IsActiveCollider());
  // The fifth tick puts the unit on the warp point and at once on the next, so the 4 units between
  // them take no walking time.
  EXPECT_EQ(c->NowRouteIndex(), 2);
  EXPECT_FLOAT_EQ(c->GetPosition().x, 5.f);
}

TEST_F(CharacterRouteTest, ASpeedChangeKeepsTheCoveredDistance) {
  auto c = Walker({Point(0, 0), Point(10, 0)}, 10000);
  Steps(*c, 2);
  // The next Move rescales the counter: 2 ticks at 10000 are 4 at 5000, and its own tick makes 5,
  // which is 2.5 units.
  c->SetMoveSpeed(5000);
  c->Move();
  EXPECT_FLOAT_EQ(c->MoveCounter(), 5.f);  // 2 doubled, then one tick
  EXPECT_FLOAT_EQ(c->GetPosition().x, 2.5f);
  EXPECT_EQ(c->OldMoveSpeed(), 5000);

  c->ChangeMoveSpeed(5000, 0);  // no rescale toward a standstill
  EXPECT_FLOAT_EQ(c->MoveCounter(), 5.f);
  // Integer division would give 1 and leave the counter at 5; the sign is dropped.
  c->ChangeMoveSpeed(-3, 2);  // in floats: 1.5
  EXPECT_FLOAT_EQ(c->MoveCounter(), 7.5f);
}

TEST_F(CharacterRouteTest, SpeedZeroStandsStill) {
  auto c = Walker({Point(0, 0), Point(10, 0)}, 10000);
  Steps(*c, 2);
  c->SetMoveSpeed(0);
  Steps(*c, 3);
  EXPECT_EQ(NowPlaying(*c), "wait");
  EXPECT_FLOAT_EQ(c->MoveCounter(), 2.f);
  // The last walking speed is kept through the standstill, so the counter can be rescaled from it
  // when the unit walks again.
  EXPECT_EQ(c->OldMoveSpeed(), 10000);
  // In a state that keeps its motion the step has no zero divisor and walks nothing either.
  c->ChangeState(State::Attacking, true);
  // Attacking takes the other path through Move: the early return for speed 0 is passed over and
  // the later one stops the walk.
  c->ChangeActionState(true);
  Steps(*c, 3);
  EXPECT_FLOAT_EQ(c->MoveCounter(), 2.f);
  EXPECT_EQ(c->NowRouteIndex(), 0);
  EXPECT_FLOAT_EQ(c->GetPosition().x, 2.f);
}

TEST_F(CharacterRouteTest, PushedBackOverAPointItNeitherWaitsNorFiresThereAgain) {
  auto c = Walker({Point(0, 0), Point(2, 0, 3), Point(4, 0)}, 10000);
  Steps(*c, 2 + 3 + 1);  // reach, wait, one step on
  EXPECT_FLOAT_EQ(c->GetPosition().x, 3.f);
  EXPECT_EQ(entries, 2);
  c->SetMoveSpeed(-10000);
  // The first tick brings the counter from 1 to 0, on the second point. The next makes it -1, and
  // the 2 units of the first segment turn that into 1, half way along it.
  Steps(*c, 2);
  EXPECT_EQ(c->NowRouteIndex(), 0);
  EXPECT_FLOAT_EQ(c->GetPosition().x, 1.f);
  c->SetMoveSpeed(10000);
  // The counter goes from 1 to 2, the full first segment, so the unit is on the wait point again.
  Steps(*c, 1);
  EXPECT_EQ(c->NowRouteIndex(), 1);
  Steps(*c, 1);
  // A second wait would hold it at 2 here.
  EXPECT_FLOAT_EQ(c->GetPosition().x, 3.f);
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(c->ReachedRouteIndex(), 1);
}

TEST_F(CharacterRouteTest, ANewRouteMidWalkIsWalkedWithItsOwnPoints) {
  auto c = Walker({Point(0, 0), Point(4, 0, 50), Point(8, 0)}, 10000);
  // Stops half way, so the unit still has a counter and cached values of the old route when the
  // new one arrives.
  Steps(*c, 2);
  EXPECT_FLOAT_EQ(c->GetPosition().x, 2.f);
  // Started on its second point, the new route's waits and places hold, not the old route's.
  c->SetMoveRoute({Point(0, 10), Point(1, 10, 2), Point(1, 13), Point(1, 20)}, 1, 0.f, 0);
  // Holds before any Move, because SetMoveRoute itself refreshes the cached point and places the
  // unit.
  EXPECT_TRUE(c->IsMoveWaiting());
  EXPECT_FLOAT_EQ(c->GetPosition().y, 10.f);
  Steps(*c, 2);
  EXPECT_FLOAT_EQ(c->GetPosition().x, 1.f);
  EXPECT_FLOAT_EQ(c->GetPosition().y, 10.f);
  EXPECT_FALSE(c->IsMoveWaiting());
  // The new segment from its second point is 3 long; the old route's was 4 and would leave the
  // index at 1.
  Steps(*c, 3);
  EXPECT_EQ(c->NowRouteIndex(), 2);
  EXPECT_FLOAT_EQ(c->GetPosition().y, 13.f);
  EXPECT_FALSE(c->IsMoveWaiting());
  Steps(*c, 7);
  EXPECT_TRUE(c->IsMoveFinish());
  EXPECT_FLOAT_EQ(c->GetPosition().y, 20.f);
}

TEST_F(CharacterRouteTest, EachSegmentIsWalkedAlongItsOwnDirectionWhicheverWayItsIndexChanged) {
  // Three segments of three directions and lengths: a walk placed along another segment's
  // direction is off in both axes.
  auto c = Walker({Point(0, 0), Point(4, 2), Point(4, -6), Point(-2, -6)}, 10000);
  // The rows run in order on one unit, so each starts where the row above ended and changing one
  // shifts those after it.
  struct Leg {
    int speed, steps, index;
    float x, y;
  };
  const Leg legs[] = {
      {10000, 2, 0, 2.f, 1.f},                              // half way along (4, 2)
      {10000, 2, 1, 4.f, 2.f},                              // onto the second point
      {10000, 2, 1, 4.f, 0.f},                              // down (0, -8)
      {10000, 8, 2, 2.f, -6.f},                             // over the third point, along (-6, 0)
      {-30000, 1, 1, 4.f, -5.f},                            // pushed back over the third point at once: 2/3 - 1 + 8/3 left
      {-30000, 2, 1, 4.f, 1.f},  {-30000, 1, 0, 2.f, 1.f},  // back over the second point: 1/3 - 1 + 4/3 left
      {20000, 1, 1, 4.f, 2.f},                              // forward onto it again
      {20000, 2, 1, 4.f, -2.f},
  };
  for (const Leg& leg : legs) {
    // For the first 20000 row the unit is 2 units along, a counter of 2/3 at speed 30000. The
    // change makes that 1 and the tick 2, which is just the 4 / 2 the segment needs.
    c->SetMoveSpeed(leg.speed);
    Steps(*c, leg.steps);
    EXPECT_EQ(c->NowRouteIndex(), leg.index) << leg.speed << " x" << leg.steps;
    // Rescaling by 3 leaves thirds that floats can't hold exactly, hence the tolerance.
    EXPECT_NEAR(c->GetPosition().x, leg.x, 1e-4f) << leg.speed << " x" << leg.steps;
    EXPECT_NEAR(c->GetPosition().y, leg.y, 1e-4f) << leg.speed << " x" << leg.steps;
  }
}

TEST_F(CharacterRouteTest, SpeedScaleOfTheLastScaledPointReached) {
  struct Case {
    std::vector<cMapPointData1> route;
    int index;
    int scale;
  };
  // A point with scale 0 takes the nearest earlier one, and 100 when there is none. Index 99 is
  // past the end and is read as the last point.
  const std::vector<Case> cases = {
      {{Point(0, 0), Point(1, 0), Point(2, 0)}, 2, 100},
      {{Point(0, 0), Point(1, 0, 0, 0, 50), Point(2, 0)}, 0, 100},
      {{Point(0, 0), Point(1, 0, 0, 0, 50), Point(2, 0)}, 1, 50},
      {{Point(0, 0), Point(1, 0, 0, 0, 50), Point(2, 0)}, 2, 50},
      {{Point(0, 0), Point(1, 0, 0, 0, 50), Point(2, 0, 0, 0, 200)}, 99, 200},
      {{}, 0, 100},
  };
  for (const Case& k : cases) {
    auto c = world.Make();
    c->SetMoveRoute(k.route, 0, 0.f, 0);
    EXPECT_EQ(c->GetMoveSpeedScaleByRouteIndex(k.index), k.scale) << k.index;
  }
  auto c = Walker({Point(0, 0), Point(1, 0, 0, 0, 50), Point(2, 0)}, 10000);
  EXPECT_EQ(c->RouteSpeedScale(), 100);
  // Reaching the second point refreshes the scale through RouteIndexChanged, with no call from the
  // test.
  Steps(*c, 1);
  EXPECT_EQ(c->RouteSpeedScale(), 50);
}

TEST_F(CharacterRouteTest, CallMoveWalksAtTheGivenSpeedAndWaitsAtTheEnd) {
  // Its own speed is 0, so the steps below come from the lent speed alone.
  auto c = Walker({Point(0, 0), Point(2, 0)}, 0);
  EXPECT_FALSE(c->CallMove(10000));
  EXPECT_FLOAT_EQ(c->GetPosition().x, 1.f);
  EXPECT_EQ(c->MoveSpeed(), 0);  // its own speed comes back
  // The second step ends on the last point, which is what turns the result true.
  EXPECT_TRUE(c->CallMove(10000));
  EXPECT_EQ(c->NextActionState(), State::Wait);
  auto warped = Walker({Point(0, 0), Point(2, 0), Point(5, 3)}, 10000);
  // No Move is called: the unit goes from the first point straight to the last.
  warped->ActMoveWarp();
  EXPECT_EQ(warped->NowRouteIndex(), 2);
  EXPECT_FLOAT_EQ(warped->GetPosition().y, 3.f);
  EXPECT_EQ(warped->GetNowPointTagName(), "");
}

TEST_F(CharacterRouteTest, EvacuationMarksTheLeave) {
  auto c = world.Make();
  int evacuateTalents = 0;
  c->AddTalentStandIn(TriggerTiming::Evacuate,
                      [&](ActivateTiming, BattleObject*, BattleObject*, TalentOption*) { ++evacuateTalents; });
  // The qualified name runs Character's own body even if a derived class overrides it.
  c->Character::Evacuate(true);
  EXPECT_EQ(c->GetLostCause(), Character::LostCause::EvacuatePseudo);
  EXPECT_TRUE(c->IsDeleteStandby());
  EXPECT_EQ(c->Data->Statistics()->EvacuationCount, 1);
  EXPECT_EQ(evacuateTalents, 1);
  // A second call replaces the cause, so the last one made decides it.
  c->Character::Evacuate(false);
  EXPECT_EQ(c->GetLostCause(), Character::LostCause::Evacuate);
}

TEST_F(CharacterRouteTest, BlowOffFliesAwayFromThePoint) {
  auto c = world.Make();
  c->SetPosition({1.f, 0.f, 0.f}, false);
  c->BlowOff({3.f, 0.f, 0.f});
  EXPECT_EQ(c->Life(), 0);
  // The unit at x 1 is left of the source at 3, so it flies left and up. Both parts are 0.4 /
  // sqrt(2), about 0.28, with a battle size rate of 1.
  const float v = 0.4f / std::sqrt(2.f);
  EXPECT_FLOAT_EQ(c->BlowOffSpeed().x, -v);
  EXPECT_FLOAT_EQ(c->BlowOffSpeed().y, v);
  EXPECT_TRUE(c->IsBlowOff());
  ASSERT_NE(c->BlowOffCenter(), nullptr);
  EXPECT_EQ(c->CharaParent()->transform()->parent(), c->BlowOffCenter()->transform());
  // No offset row: the pivot sits on the Body bone.
  EXPECT_FLOAT_EQ(c->BlowOffCenter()->transform()->localPosition().y, 1.f);
}

TEST_F(CharacterRouteTest, KeepOutMarkerCountsItsShows) {
  std::string error;
  // Puts a bare template in the cache under the icon's path, so the icon can be made without the
  // real asset.
  GameSystem::Instance()->SetCacheObject(
      "Battle/Btl_Overheadicon/Btl_Key",
      engine::Template::ParseText("key", "Battle/Btl_Overheadicon/Btl_Key", R"({"name": "key"})", &error));
  auto c = world.Make();
  c->SetKeepOutIconEnable(2, 0, 0);
  auto icon = c->GetKeepOutIcon();
  ASSERT_NE(icon, nullptr);
  auto face = icon->GetComponent<KeepOutSummonPointIcon>();
  ASSERT_NE(face, nullptr);
  // The digit is added after the first show, so the text checked below can come only from the
  // second.
  face->m_numbers.push_back(engine::GameObject::Create("Number", icon->transform())->AddComponent<engine::Text>());
  c->SetKeepOutIconEnable(3, 0, 1);
  EXPECT_EQ(face->m_numbers[0]->text(), "3");
  EXPECT_TRUE(face->m_numbers[0]->gameObject()->activeSelf());
  // Two shows need two disables: the first leaves the icon up, the second hides it and the third
  // has nothing left to count.
  c->SetKeepOutIconDisable();
  EXPECT_TRUE(icon->activeSelf());
  c->SetKeepOutIconDisable();
  EXPECT_FALSE(icon->activeSelf());
  c->SetKeepOutIconDisable();
  EXPECT_EQ(c->KeepOutIconShowCount(), 0);
}

}  // namespace
