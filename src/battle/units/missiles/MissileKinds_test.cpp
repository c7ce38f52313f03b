/*
 * Builds real shots through the resource loader and checks which kind a row produces, on which
 * ticks it strikes and how size scales it. Each case fills a row, fires it, then calls Action by
 * hand as the battle tick would and inspects the hits queued in DamageCalcManager. That queue, the
 * stored pictures and the size rate are shared state, so the fixture sets them up before a case
 * and clears them after it.
 */
#include <gtest/gtest.h>

#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/stage/grid/GridTestSupport.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/hits/HitTestSupport.h"
#include "battle/units/missiles/LaserMissile.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/missiles/MissileResourceLoader.h"
#include "battle/units/missiles/NormalMissile.h"
#include "battle/units/missiles/PenetrationMissile.h"
#include "engine/tween/LineRenderer.h"

namespace {

using hit_test::MakeUnit;

// The fixture stores the beam picture under character index 1, the same index that Fire passes, so
// a row with the unique draw index finds its line.
class MissileKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.loaded);
    BattleSizeChangeManager::SetSizeRate(1.f);
    shooter = MakeUnit(eBattleObjectType::Player, 1000, "shooter");
    shooter->SetStats(100, 0, 0);
    // The unit's own beam picture: a line of width 1.
    auto beam = engine::GameObject::Create("beam");
    beam->AddComponent<engine::LineRenderer>();
    MissileResourceLoader::Instance()->StoreUniquePicture(1, GeneralDrawObject::CreateGeneral(beam));
  }
  // What is cleared here lives in shared instances. Without it, queued hits or a size rate of 2
  // would carry over into the next case and change its counts.
  void TearDown() override {
    MissileManager::Instance()->Clear();
    DamageCalcManager::Instance()->Clear();
    grid_test::ClearCandidates();
    MissileResourceLoader::Instance()->Clear();
    BattleSizeChangeManager::SetSizeRate(1.f);
  }
  // An enemy of life 1000 at x.
  static engine::Ref<::Enemy> Enemy(float x) { return grid_test::Foe({x, 0.f, 0.f}); }
  // The point matters only when target is null, since the loader prefers an object over a
  // position.
  engine::Ref<Missile> Fire(const cMissileData& row, BattleObject* target, engine::Vector3 point = {}) {
    DamageCalculater hit(shooter.get(), nullptr, nullptr, true);
    return MissileResourceLoader::Instance()->CreateMissile(row, 1, hit, {0.f, 0.f, 0.f}, target, point,
                                                            eBattleObjectType::Player, false);
  }
  // A beam active for 60 ticks with a damage interval of 15. The draw size of 100 leaves the
  // picture's scale unchanged, and penetration above 0 makes it pierce.
  static cMissileData Beam(int penetration) {
    cMissileData row;
    row.missileId = 8;
    row.blastShape = eRangeShape::Laser;
    row.penetrationRange = penetration;
    row.drawIndex = MissileResourceLoader::UniqueDrawIndex;
    row.drawSize = 100;
    row.activeTime = 60;
    row.damageDuration = 15;
    return row;
  }

  hit_test::HitWorld h;
  engine::Ref<hit_test::HitUnit> shooter;
};

// The laser shape wins whatever the penetration is. Without it, piercing needs both a range above
// 0 and a straight path, which is why the Arrow row with 50 still comes out normal.
TEST_F(MissileKindsTest, TheRowPicksTheKind) {
  struct Case {
    eRangeShape shape;
    MissileTrajectory::Type trajectory;
    int penetration;
    const char* kind;
  } cases[] = {
      {eRangeShape::Laser, MissileTrajectory::Type::Straight, 0, "laser"},
      {eRangeShape::Laser, MissileTrajectory::Type::Straight, 50, "piercing laser"},
      {eRangeShape::None, MissileTrajectory::Type::Straight, 50, "piercing"},
      {eRangeShape::None, MissileTrajectory::Type::Arrow, 50, "normal"},
  };
  for (const auto& c : cases) {
    auto row = Beam(c.penetration);
    row.blastShape = c.shape;
    row.trajectory = c.trajectory;
    auto m = Fire(row, nullptr, {5.f, 0.f, 0.f});
    const std::string kind =
        m->gameObject()->GetComponent<LaserMissile>() != nullptr
            ? (m->gameObject()->GetComponent<LaserMissile>()->IsPenetration ? "piercing laser" : "laser")
        : m->gameObject()->GetComponent<PenetrationMissile>() != nullptr ? "piercing"
        : m->gameObject()->GetComponent<NormalMissile>() != nullptr      ? "normal"
                                                                         : "none";
    EXPECT_EQ(kind, c.kind);
  }
}

// Each 15-tick interval strikes on its first and last tick: 1 and 15, 16 and 30, 31 and 45, 46 and
// 60. The 60th call also uses up the active time, so the state has moved to LaunchEnd.
TEST_F(MissileKindsTest, ABeamStrikesOnItsCadenceForItsActiveTime) {
  auto enemy = Enemy(2.f);
  auto m = Fire(Beam(0), enemy.get());
  EXPECT_FALSE(m->AttackContext()->CanCounter());
  std::vector<int> struck;
  for (int t = 1; t <= 60; ++t) {
    // Comparing the queue size around one Action records the tick of a strike, however many hits
    // it queued.
    const int before = DamageCalcManager::Instance()->Count();
    m->Action();
    if (DamageCalcManager::Instance()->Count() > before) struck.push_back(t);
  }
  EXPECT_EQ(struck, (std::vector<int>{1, 15, 16, 30, 31, 45, 46, 60}));
  EXPECT_EQ(m->GetState(), Missile::State::LaunchEnd);
}

// Each object on the beam runs its own interval from the tick it is first struck. The far enemy is
// struck at 1, 15 and 16; the near one appears at 6 and follows the same pattern at 6, 20 and 21.
// A count shared by the whole beam would strike both on the same ticks.
TEST_F(MissileKindsTest, APiercingBeamKeepsTheCountOfAnObjectThatStaysOnIt) {
  auto far = Enemy(3.f);
  auto m = Fire(Beam(50), nullptr, {6.f, 0.f, 0.f});
  std::vector<int> farTicks, nearTicks;
  engine::Ref<::Enemy> near;
  for (int t = 1; t <= 22; ++t) {
    // Placed before Action, so the enemy is already on the beam for tick 6 itself.
    if (t == 6) near = Enemy(1.f);
    // Hits stay queued between ticks, so only entries from this index on belong to the current
    // one.
    const size_t before = DamageCalcManager::Instance()->AssaultDataList().size();
    m->Action();
    const auto& queued = DamageCalcManager::Instance()->AssaultDataList();
    for (size_t i = before; i < queued.size(); ++i) {
      (queued[i]->Blocker() == far.get() ? farTicks : nearTicks).push_back(t);
    }
  }
  EXPECT_EQ(farTicks, (std::vector<int>{1, 15, 16}));
  EXPECT_EQ(nearTicks, (std::vector<int>{6, 20, 21}));
}

// Draw index 5 bypasses the stored beam picture, so the laser gets no line. It is over before the
// first Action, which callers must expect from a freshly created shot.
TEST_F(MissileKindsTest, ABeamWithoutLinePictureEndsAtOnce) {
  auto row = Beam(0);
  row.drawIndex = 5;
  auto m = Fire(row, nullptr, {5.f, 0.f, 0.f});
  EXPECT_EQ(m->GetState(), Missile::State::Lost);
  EXPECT_TRUE(m->IsDelete);
}

// At 0.5 per tick the shot needs 40 ticks to cover 20 units, which sets the loop's limit. Passing
// three enemies has to queue exactly three hits, although a radius of 0.5 keeps an enemy in reach
// for more than one step.
TEST_F(MissileKindsTest, APiercingMissileStrikesEachObjectOnce) {
  Enemy(1.f);
  Enemy(2.f);
  Enemy(3.f);
  cMissileData row;
  row.speed = 50;
  row.trajectory = MissileTrajectory::Type::Straight;
  row.penetrationRange = 50;
  auto m = Fire(row, nullptr, {20.f, 0.f, 0.f});
  auto* piercing = dynamic_cast<PenetrationMissile*>(m.get());
  ASSERT_NE(piercing, nullptr);
  for (int t = 0; t < 40 && m->GetState() == Missile::State::Launching; ++t) m->Action();
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), 3);
  EXPECT_EQ(piercing->AlreadyHitObjects().size(), 3u);
  EXPECT_NE(m->GetState(), Missile::State::Launching);
}

// The rate must be set before Fire, because the speed is scaled when the shot's data is built.
// With rate 2, 50 / 100 * 2 gives 1 for both the speed and the radius.
TEST_F(MissileKindsTest, TheSizeRateScalesSpeedAndPiercingRadius) {
  BattleSizeChangeManager::SetSizeRate(2.f);
  cMissileData row;
  row.speed = 50;
  row.trajectory = MissileTrajectory::Type::Straight;
  row.penetrationRange = 50;
  auto m = Fire(row, nullptr, {20.f, 0.f, 0.f});
  EXPECT_FLOAT_EQ(m->Data()->speed(), 1.f);
  EXPECT_FLOAT_EQ(dynamic_cast<PenetrationMissile*>(m.get())->AttackRange(), 1.f);
}

}  // namespace
