/*
 * Checks how missiles fly, aim, land, blast, get drawn and end, by firing them from a prepared
 * unit and stepping them tick by tick. The fixture's helpers build a bare missile row and turn it
 * into a missile through the resource loader, aimed at a point or at an object. Most tests then
 * call Action on the missile directly, while the manager tests add it first and tick the manager
 * instead. Hits and damage fields are read back from their shared managers, which the fixture
 * empties after each test.
 */
#include "battle/units/missiles/Missile.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/utils/GeneralObjectFactory.h"
#include "battle/stage/grid/GridTestSupport.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/hits/HitTestSupport.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/missiles/MissileResourceLoader.h"
#include "battle/units/missiles/NormalMissile.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "foundation/draw/SpriteDrawObject.h"

namespace {

using hit_test::MakeUnit;

class MissileTest : public ::testing::Test {
 protected:
  // The size rate is static and scales speeds and positions, so it is set to 1 on the way in and
  // again on the way out. The numbers expected below hold only at that rate.
  void SetUp() override {
    ASSERT_TRUE(h.loaded);
    BattleSizeChangeManager::SetSizeRate(1.f);
    shooter = MakeUnit(eBattleObjectType::Player, 1000, "shooter");
    shooter->SetStats(100, 0, 0);
  }
  // These managers are singletons that outlive a test. Without the clearing, a queued hit, a
  // flying missile or a field from one test would be counted by the next.
  void TearDown() override {
    MissileManager::Instance()->Clear();
    DamageFieldManager::Instance()->Clear();
    DamageCalcManager::Instance()->Clear();
    grid_test::ClearCandidates();
    BattleSizeChangeManager::SetSizeRate(1.f);
  }
  // Speed is given in hundredths of a unit per tick, so 50 moves a missile 0.5 and 20 moves it
  // 0.2. Speed 0 means an instant landing. A draw size of 100 leaves the picture unscaled unless
  // an effect row gives its own size.
  static cMissileData Row(int speed, int finalAction = 0) {
    cMissileData row;
    row.missileId = 5;
    row.speed = speed;
    row.trajectory = MissileTrajectory::Type::Straight;
    row.finalAction = finalAction;
    row.drawSize = 100;
    return row;
  }
  engine::Ref<Missile> ToPoint(const cMissileData& row, engine::Vector3 shot, engine::Vector3 target) {
    DamageCalculater hit(shooter.get(), nullptr, nullptr, true);
    return MissileResourceLoader::Instance()->CreateMissile(row, 0, hit, shot, target, eBattleObjectType::Player, false);
  }
  engine::Ref<Missile> ToObject(const cMissileData& row, engine::Vector3 shot, BattleObject* target) {
    DamageCalculater hit(shooter.get(), nullptr, nullptr, true);
    return MissileResourceLoader::Instance()->CreateMissile(row, 0, hit, shot, target, eBattleObjectType::Player, false);
  }

  // Members are destroyed in reverse order, so the shooter's reference is released before the
  // world it was made in.
  hit_test::HitWorld h;
  engine::Ref<hit_test::HitUnit> shooter;
};

// At 0.5 a tick the missile stands at 0.5, 1.0 and then 1.5. There the remaining 0.5 is one step,
// so it lands where it is and is not moved on to 2. The fourth tick only turns LaunchEnd into
// Lost, without moving it.
TEST_F(MissileTest, StopsWithinOneStepOfItsTarget) {
  auto m = ToPoint(Row(50), {0.f, 0.f, 0.f}, {2.f, 0.f, 0.f});
  for (int tick = 1; tick <= 2; ++tick) {
    m->Action();
    EXPECT_EQ(m->GetState(), Missile::State::Launching) << tick;
  }
  m->Action();
  EXPECT_EQ(m->GetState(), Missile::State::LaunchEnd);
  EXPECT_FLOAT_EQ(m->Position().x, 1.5f);
  m->Action();
  EXPECT_EQ(m->GetState(), Missile::State::Lost);
  EXPECT_FLOAT_EQ(m->Position().x, 1.5f);
}

// The longer axis takes the full 0.5 and the other follows in proportion, here 1/6 in y. After
// five ticks the missile is at (2.5, 0.833), about 0.527 from the target and so still more than
// 0.5 away. The sixth tick brings it exactly onto (3, 1).
TEST_F(MissileTest, TheDominantAxisMovesByTheSpeed) {
  auto m = ToPoint(Row(50), {0.f, 0.f, 0.f}, {3.f, 1.f, 0.f});
  for (int tick = 1; tick <= 5; ++tick) {
    m->Action();
    ASSERT_EQ(m->GetState(), Missile::State::Launching) << tick;
  }
  EXPECT_FLOAT_EQ(m->Position().x, 2.5f);
  EXPECT_NEAR(m->Position().y, 5.f / 6.f, 1e-5f);
  m->Action();
  EXPECT_EQ(m->GetState(), Missile::State::LaunchEnd);
  EXPECT_FLOAT_EQ(m->Position().x, 3.f);
  EXPECT_NEAR(m->Position().y, 1.f, 1e-5f);
}

// Ten ticks pass with neither age nor movement, and the eleventh is the first that counts. Waiting
// time therefore uses up none of the give-up time, which is compared with the elapsed time.
TEST_F(MissileTest, AShotWaitHoldsTheMissileWithoutAgeing) {
  auto row = Row(50);
  row.shotWaitTime = 10;
  auto m = ToPoint(row, {1.f, 0.f, 0.f}, {5.f, 0.f, 0.f});
  for (int i = 0; i < 10; ++i) m->Action();
  EXPECT_EQ(m->ElapsedTime(), 0);
  EXPECT_FLOAT_EQ(m->Position().x, 1.f);
  m->Action();
  EXPECT_EQ(m->ElapsedTime(), 1);
  EXPECT_FLOAT_EQ(m->Position().x, 1.5f);
  // Speed 0 sits on the target during the wait and lands at once.
  auto instant = ToPoint(Row(0), {1.f, 0.f, 0.f}, {5.f, 0.f, 0.f});
  instant->Action();
  EXPECT_EQ(instant->GetState(), Missile::State::LaunchEnd);
  EXPECT_FLOAT_EQ(instant->Position().x, 5.f);
}

// The flight covers 6 units at 1 a tick, so tick 3 is its middle. Half of 6 would be 3, but the
// expected height is 1.5, which is half of a distance capped at 3. Both ends must be at height 0,
// so that the picture leaves and arrives on the real path.
TEST_F(MissileTest, AnArrowPeaksAtHalfItsCappedDistance) {
  MissileTrajectoryPath arrow(MissileTrajectory::Type::Arrow);
  EXPECT_FLOAT_EQ(arrow.GetViewPos(0, 1.f, {0.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, 1.f).y, 0.f);
  EXPECT_FLOAT_EQ(arrow.GetViewPos(3, 1.f, {0.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, 1.f).y, 1.5f);
  EXPECT_FLOAT_EQ(arrow.GetViewPos(6, 1.f, {0.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, 1.f).y, 0.f);
  MissileTrajectoryPath straight(MissileTrajectory::Type::Straight);
  EXPECT_FLOAT_EQ(straight.GetViewPos(3, 1.f, {0.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, 1.f).y, 0.f);
  EXPECT_FLOAT_EQ(straight.GetViewRotation({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}), 0.f);
}

TEST_F(MissileTest, GiveUpTimeIsTwiceTheFlightAndAtLeastFiveSeconds) {
  struct Case {
    float distance;
    int giveUp;
  } cases[] = {{40.f, 400}, {10.f, 150}};
  // At 0.2 a tick, 40 units take 200 ticks, doubled to 400. Ten units take 50, doubled to 100, and
  // are raised to the floor of 150.
  for (const auto& c : cases) {
    auto m = ToPoint(Row(20), {0.f, 0.f, 0.f}, {c.distance, 0.f, 0.f});
    EXPECT_EQ(m->GiveupTrackingTime(), c.giveUp) << c.distance;
  }
}

// 60 units at 0.2 a tick take 300 ticks, doubled to 600. If the set-up measured to the still-zero
// target position, the result would be the floor of 150 and the missile would give up halfway, at
// 30 units.
TEST_F(MissileTest, AMissileAimedAtAnObjectMeasuresItsGiveUpToTheObject) {
  auto target = MakeUnit(eBattleObjectType::Enemy, 1000, "far");
  target->SetPosition({60.f, 0.f, 0.f}, false);
  auto m = ToObject(Row(20), {0.f, 0.f, 0.f}, target.get());
  EXPECT_EQ(m->GiveupTrackingTime(), 600);
  EXPECT_FLOAT_EQ(m->TargetPos().x, 60.f);
}

// Gives an object a figure whose aim bone stands at a height of its own.
void GiveAimBone(BattleObject& object, float height) {
  // The figure is posed once with a zero time step, so the bone has its position before a missile
  // looks it up.
  auto art = engine::GameObject::Create("aim_art");
  auto figure = art->AddComponent<engine::SkeletonAnimation>();
  figure->Load(R"({"name": "aim", "bones": [{"name": "root"}, {"name": "EF_target", "parent": "root", "y": )" +
               std::to_string(height) + "}]}");
  art->transform()->SetParent(object.transform(), false);
  figure->Update(0.f);
}

// The aim height is the object's own height plus the bone's: 0 + 3 for the first target and 10 + 5
// for the second. The second loop checks before it ticks, so the new aim must be in place as soon
// as the target is set. A bone kept from the first target would show up here as a wrong height.
TEST_F(MissileTest, ATrackingMissileAimsAtItsTargetsBoneAndAtTheNewTargetsAfterAChange) {
  auto first = MakeUnit(eBattleObjectType::Enemy, 1000, "first");
  first->SetPosition({60.f, 0.f, 0.f}, false);
  GiveAimBone(*first, 3.f);
  auto second = MakeUnit(eBattleObjectType::Enemy, 1000, "second");
  second->SetPosition({-60.f, 10.f, 0.f}, false);
  GiveAimBone(*second, 5.f);
  auto m = ToObject(Row(20), {0.f, 0.f, 0.f}, first.get());
  for (int tick = 0; tick < 2; ++tick) {
    m->Action();
    EXPECT_FLOAT_EQ(m->TargetPos().x, 60.f);
    EXPECT_FLOAT_EQ(m->TargetPos().y, 3.f);
  }
  m->SetTargetObject(second.get());
  for (int tick = 0; tick < 2; ++tick) {
    EXPECT_FLOAT_EQ(m->TargetPos().x, -60.f);
    EXPECT_FLOAT_EQ(m->TargetPos().y, 15.f);
    m->Action();
  }
  // The same answer as the lookup without a kept bone.
  const engine::Vector3 aim = Missile::GetTargetPosition(m->Data().get(), second.get());
  EXPECT_FLOAT_EQ(m->TargetPos().x, aim.x);
  EXPECT_FLOAT_EQ(m->TargetPos().y, aim.y);
}

// The limit of 3 counts the landing hit too, which leaves two places for the blast although four
// other foes stand within 0.4 of the landing point. The tracked target comes first in the queue
// and must not be struck again by the blast. Speed 0 puts the whole landing into one tick.
TEST_F(MissileTest, TheLandingHitGoesToTheTrackedTargetAndTheBlastToAtMostTheLimitLessOne) {
  auto target = grid_test::Foe({1.f, 0.f, 0.f}, "target");
  std::vector<engine::Ref<Enemy>> others;
  for (int i = 0; i < 4; ++i) others.push_back(grid_test::Foe({1.f + 0.1f * static_cast<float>(i + 1), 0.f, 0.f}, "other"));
  grid_test::Unit({1.f, 0.f, 0.f}, 0, "friend");  // in the blast, but of the shooter's side
  auto row = Row(0);
  row.blastShape = eRangeShape::Circle;
  row.blastRange = 200;
  auto m = ToObject(row, {0.f, 0.f, 0.f}, target.get());
  m->SetTargetNum(3);
  m->Action();
  const auto& queued = DamageCalcManager::Instance()->AssaultDataList();
  ASSERT_EQ(queued.size(), 3u);
  EXPECT_EQ(queued[0]->Blocker(), target.get());
  EXPECT_EQ(queued[1]->Blocker(), others[0].get());
  EXPECT_EQ(queued[2]->Blocker(), others[1].get());
  EXPECT_TRUE(m->AttackContext()->IsBlasted());
}

// Only ids above zero make a field, so the list 3, 0, -1 yields exactly one. The field takes its
// power from the row's fixed damage and keeps the shooter as its attacker.
TEST_F(MissileTest, ALandingLeavesItsDamageFieldsAtTheFootPosition) {
  auto fields = std::make_shared<cDamageFieldDataTable>();
  cDamageFieldData field;
  field.damageFieldId = 3;
  field.damageFixed = 40;
  fields->table = {field};
  GameDataFactory::Instance()->DamageFieldTable = fields;
  auto row = Row(0);
  row.damageField = {3, 0, -1};
  auto m = ToPoint(row, {0.f, 0.f, 0.f}, {1.25f, 2.5f, 0.f});
  m->Action();
  const auto& made = DamageFieldManager::Instance()->DamageFields();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->gameObject()->name(), "DamageField3");
  EXPECT_EQ(made[0]->AssaultBaseData()->Power(), 40);
  EXPECT_EQ(made[0]->AssaultBaseData()->Attacker(), shooter.get());
  EXPECT_FLOAT_EQ(made[0]->transform()->localPosition().x, 1.25f);
}

// The first tick brings the missile to 0.5, then its target is taken away. It keeps the last known
// position of 3 and lands at 2.5 four ticks later. The remaining two ticks let it end and leave
// the manager, while the reference held here keeps it readable.
TEST_F(MissileTest, ALostTargetFadesThePictureButTheMissileFliesOn) {
  auto target = MakeUnit(eBattleObjectType::Enemy, 1000, "target");
  target->SetPosition({3.f, 0.f, 0.f}, false);
  auto m = ToObject(Row(50), {0.f, 0.f, 0.f}, target.get());
  MissileManager::Instance()->AddMissile(m);
  MissileManager::Instance()->Action();
  MissileManager::Instance()->LostMissileTarget(target.get());
  EXPECT_EQ(m->TargetObject(), nullptr);
  for (int i = 0; i < 6; ++i) MissileManager::Instance()->Action();
  // Lands at the last target position without a landing hit.
  EXPECT_FLOAT_EQ(m->Position().x, 2.5f);
  EXPECT_TRUE(DamageCalcManager::Instance()->AssaultDataList().empty());
}

// Three missiles are used so that state shared between them would show. The first waits for its
// fade, the second has an empty list and is done at once, and the third must again wait for its
// own picture.
TEST_F(MissileTest, ADeleteWaitsOnlyForItsOwnLivePictures) {
  auto first = ToPoint(Row(50), {0.f, 0.f, 0.f}, {3.f, 0.f, 0.f});
  auto second = ToPoint(Row(50), {0.f, 0.f, 0.f}, {3.f, 0.f, 0.f});
  auto third = ToPoint(Row(50), {0.f, 0.f, 0.f}, {3.f, 0.f, 0.f});
  first->Delete();
  EXPECT_FALSE(first->IsDelete);  // its picture fades first
  // Nothing of the first missile's pictures is left over for the next delete.
  second->SetDeleteTargetObjects({});
  second->Delete();
  EXPECT_TRUE(second->IsDelete);
  third->Delete();
  EXPECT_FALSE(third->IsDelete);
}

// Ending takes three ticks of the manager: the missile lands, becomes lost, and is dropped on the
// tick after that. While the manager is stopped, a tick leaves the missile in its launching state,
// and a null missile is never stored.
TEST_F(MissileTest, TheManagerDropsEndedMissilesOnTheNextTick) {
  MissileManager::Instance()->AddMissile(nullptr);
  EXPECT_TRUE(MissileManager::Instance()->Missiles().empty());
  auto m = ToPoint(Row(0), {0.f, 0.f, 0.f}, {1.f, 0.f, 0.f});
  MissileManager::Instance()->AddMissile(m);
  EXPECT_TRUE(MissileManager::Instance()->IsEnableDoingMissile());
  MissileManager::Instance()->SetStopMissile(true);
  EXPECT_FALSE(MissileManager::Instance()->IsEnableDoingMissile());
  MissileManager::Instance()->Action();
  EXPECT_EQ(m->GetState(), Missile::State::Launching);
  MissileManager::Instance()->SetStopMissile(false);
  MissileManager::Instance()->Action();  // lands, ends
  MissileManager::Instance()->Action();  // lost
  EXPECT_EQ(m->GetState(), Missile::State::Lost);
  MissileManager::Instance()->Action();
  EXPECT_TRUE(MissileManager::Instance()->Missiles().empty());
}

// The missile lands at 0.5, one step short of its target at 1, and its target position becomes the
// shot position. That is again only 0.5 away, so the next tick already counts as having returned.
TEST_F(MissileTest, FinalActionOneFliesBackToTheShotPosition) {
  auto m = ToPoint(Row(50, 1), {0.f, 0.f, 0.f}, {1.f, 0.f, 0.f});
  m->Action();
  EXPECT_EQ(m->GetState(), Missile::State::ReturnShotPos);
  EXPECT_FLOAT_EQ(m->TargetPos().x, 0.f);
  m->Action();
  EXPECT_EQ(m->GetState(), Missile::State::Lost);
  EXPECT_LE(m->Position().x, 0.5f);
}

// The size rate of 2 turns the same speed of 50 from 0.5 into 1. An effect size of 0 is reported
// as no size at all, not as zero. Both objects come from one row, so changing the trajectory of
// one must leave the other's as it was.
TEST_F(MissileTest, DataScalesSpeedAndKeepsItsOwnTrajectory) {
  auto row = Row(50);
  row.trajectory = MissileTrajectory::Type::Arrow;
  row.highestPoint = 150;
  row.landEffectSize = 0;
  row.blastEffectSize = 3;
  MissileData a(row);
  EXPECT_FLOAT_EQ(a.speed(), 0.5f);
  EXPECT_FLOAT_EQ(a.highestPoint(), 1.5f);
  EXPECT_FALSE(a.landEffectSizeOpt().has_value());
  EXPECT_EQ(a.blastEffectSizeOpt(), 3);
  BattleSizeChangeManager::SetSizeRate(2.f);
  MissileData b(row);
  EXPECT_FLOAT_EQ(b.speed(), 1.f);
  b.ChangeMissileTrajectory(MissileTrajectory::Type::Straight);
  EXPECT_EQ(b.missileTrajectory().TrajectoryType(), MissileTrajectory::Type::Straight);
  EXPECT_EQ(a.missileTrajectory().TrajectoryType(), MissileTrajectory::Type::Arrow);
}

// The sprite is 0.9 high and scaled by 2, which gives 1.8, and a third of that is 0.6. The offset
// thus follows the scaled height, not the sprite's own. The picture is stored under index 4 and
// found because the missile is made with the same index.
TEST_F(MissileTest, ASpritePictureSitsAThirdOfItsHeightLow) {
  auto art = engine::GameObject::Create("arrow");
  art->AddComponent<engine::SpriteRenderer>()->SetSprite("arrow", {1.f, 0.9f});
  art->transform()->SetLocalScale({2.f, 2.f, 1.f});
  MissileResourceLoader::Instance()->StoreUniquePicture(4, SpriteDrawObject::Create(art));
  auto row = Row(50);
  row.drawIndex = MissileResourceLoader::UniqueDrawIndex;
  DamageCalculater hit(shooter.get(), nullptr, nullptr, true);
  auto m = MissileResourceLoader::Instance()->CreateMissile(row, 4, hit, {0.f, 0.f, 0.f}, engine::Vector3{5.f, 0.f, 0.f},
                                                            eBattleObjectType::Player, false);
  ASSERT_EQ(m->transform()->childCount(), 1);
  const engine::Transform* picture = m->transform()->GetChild(0);
  EXPECT_NEAR(picture->localPosition().y, -0.6f, 1e-5f);
  EXPECT_TRUE(picture->gameObject()->activeSelf());
  // The loader outlives the test, so the stored picture has to be removed by hand.
  MissileResourceLoader::Instance()->Clear();
}

// The template stays inactive and the missile gets an active copy, so several missiles can share
// one template. With no extra scale the sprite sits 0.9 / 3 = 0.3 low, while an object without a
// sprite keeps offset 0.
TEST_F(MissileTest, APictureByIdIsTheMakersCopyOfTheKeptTemplatePlacedByItsKind) {
  auto factory = engine::GameObject::Create("Factory")->AddComponent<GeneralObjectFactory>();
  auto art = engine::GameObject::Create("bolt");
  art->AddComponent<engine::SpriteRenderer>()->SetSprite("bolt", {1.f, 0.9f});
  factory->AddCache(eGeneralObjectType::Missile, 90, art);
  auto row = Row(50);
  row.drawIndex = 90;
  auto m = ToPoint(row, {0.f, 0.f, 0.f}, {5.f, 0.f, 0.f});
  ASSERT_EQ(m->transform()->childCount(), 1);
  const engine::Transform* picture = m->transform()->GetChild(0);
  EXPECT_NE(picture->gameObject(), art.get());
  EXPECT_NE(picture->gameObject()->GetComponent<SpriteDrawObject>(), nullptr);
  EXPECT_TRUE(picture->gameObject()->activeSelf());
  EXPECT_FALSE(art->activeSelf());
  EXPECT_NEAR(picture->localPosition().y, -0.3f, 1e-5f);
  // A picture that is no sprite stays on the shot point.
  auto plain = engine::GameObject::Create("spark");
  factory->AddCache(eGeneralObjectType::Missile, 91, plain);
  row.drawIndex = 91;
  auto other = ToPoint(row, {0.f, 0.f, 0.f}, {5.f, 0.f, 0.f});
  ASSERT_EQ(other->transform()->childCount(), 1);
  EXPECT_EQ(other->transform()->GetChild(0)->localPosition().y, 0.f);
  factory->Clear();
}

// Flight and landing match the drawn case, ending at 1.5 after three ticks, so the rules of battle
// don't depend on a picture. The maker is shared by the whole program and is installed again at
// the end for the tests that follow.
TEST_F(MissileTest, WithoutAMakerAMissileFliesAndStrikesUndrawn) {
  BattleArtFactory::Set(nullptr);
  auto m = ToPoint(Row(50), {0.f, 0.f, 0.f}, {2.f, 0.f, 0.f});
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->transform()->childCount(), 0);
  EXPECT_TRUE(h.w.world.HasLog(engine::LogType::Error, "missile not drawn, no draw maker: 0"));
  for (int tick = 1; tick <= 3; ++tick) m->Action();
  EXPECT_EQ(m->GetState(), Missile::State::LaunchEnd);
  EXPECT_FLOAT_EQ(m->Position().x, 1.5f);
  // A unit's own picture kept before is not drawn either.
  MissileResourceLoader::Instance()->StoreUniquePicture(0, SpriteDrawObject::Create(engine::GameObject::Create("own")));
  auto row = Row(50);
  row.drawIndex = MissileResourceLoader::UniqueDrawIndex;
  EXPECT_EQ(ToPoint(row, {0.f, 0.f, 0.f}, {2.f, 0.f, 0.f})->transform()->childCount(), 0);
  MissileResourceLoader::Instance()->Clear();
  // With nothing to fade, a delete is done at once.
  m->Delete();
  EXPECT_TRUE(m->IsDelete);
  DrawObjectArtFactory::Install();
}

// An unknown id leaves the row pointer null, and preloading accepts that and returns an empty
// handle. A row that names a picture gives an empty handle here as well.
TEST_F(MissileTest, ResourceDataWithoutRowPreloadsNothing) {
  const MissileResourceLoader::ResourceData missing(424242, 1, 0, false);
  EXPECT_EQ(missing.MissileData, nullptr);
  EXPECT_FALSE(MissileResourceLoader::Instance()->PreLoad(missing));
  auto row = Row(50);
  row.drawIndex = 90;
  EXPECT_FALSE(MissileResourceLoader::Instance()->PreLoad(&row, 1, 0));
}

TEST_F(MissileTest, PictureScaleComesFromDrawSizeOrTheEffect) {
  // The table is copied before the row is added, so the one already in use isn't altered.
  auto effects = std::make_shared<cEffectDataTable>(*GameDataFactory::Instance()->EffectInfoTable);
  cEffectData pic;
  pic.id = 900;
  pic.effectId = 90;
  pic.drawSize = 80;
  effects->table.push_back(pic);
  GameDataFactory::Instance()->EffectInfoTable = effects;
  struct Case {
    int drawSize;
    int drawIndex;
    float scale;
  } cases[] = {{150, 90, 1.5f}, {100, 90, 0.8f}, {100, 12345, 1.f}};
  // A draw size other than 100 wins, so 150 gives 1.5 even though the effect says 80. At 100 the
  // effect's size applies and gives 0.8, and without a matching effect the scale stays 1. No
  // template is cached for these indexes, so a placeholder is drawn, and it is scaled in the same
  // way.
  for (const auto& c : cases) {
    auto row = Row(50);
    row.drawSize = c.drawSize;
    row.drawIndex = c.drawIndex;
    auto m = ToPoint(row, {0.f, 0.f, 0.f}, {5.f, 0.f, 0.f});
    ASSERT_EQ(m->transform()->childCount(), 1);
    const engine::Transform* picture = m->transform()->GetChild(0);
    EXPECT_EQ(picture->gameObject()->name(), "MissingMissileObject");
    EXPECT_FLOAT_EQ(picture->localScale().y, c.scale) << c.drawSize;
    EXPECT_TRUE(m->AttackContext()->CanReflect());
  }
}

}  // namespace
