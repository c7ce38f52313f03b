/*
 * Runs field and attack objects in a small engine world and checks what their moves, range checks,
 * target lists and shots leave behind. The basic fixture owns the world and builds objects with
 * skeleton art; a derived one adds a unit whose attack fires a missile at a target. Several tests
 * guard lazy work: a range centre, collider or container height is written only when something
 * needs it, so the result is compared with what a write on every move would give, often bit for
 * bit. The attack tests step the unit tick by tick and recognise a shot by a rise in the missile
 * count.
 */
#include "battle/units/objects/FieldObject.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/objects/AttackObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "foundation/draw/ParticleDrawObject.h"

namespace {

using battle_test::MakeObject;
using battle_test::TestBattleObject;

// Each test gets a fresh fixture, and so its own world; objects made in one test do not reach the
// next through it.
class FieldObjectTest : public ::testing::Test {
 protected:
  // Gives the object skeleton art, for tests that turn it, pause it, read its bones or hang a
  // shadow on its draw object.
  engine::Ref<TestBattleObject> WithArt(const std::string& name = "obj") {
    auto obj = MakeObject(eBattleObjectType::Player, name);
    obj->GetInGameObjectData().SetupObject(battle_test::MakeSkeletonArt(name + "_art"));
    return obj;
  }
  engine::testing::World w;
};

// A range of -1 switches ranging off altogether. The two objects share one spot, and the second
// check even passes a range of 100000, yet both must fail: the object's own -1 is tested before
// any distance counts.
TEST_F(FieldObjectTest, RangeMinusOneIsNeverInRange) {
  auto a = MakeObject();
  auto b = MakeObject();
  a->SetPosition({0.f, 0.f, 0.f}, true);
  b->SetPosition({0.f, 0.f, 0.f}, true);
  a->GetRangeData()->SetRange(-1);
  EXPECT_FALSE(a->InRange(*b));
  EXPECT_FALSE(a->InRange({0.f, 0.f, 0.f}, 100000));
  a->GetRangeData()->SetRange(100);  // 1 world unit plus the other's receive range
  b->SetPosition({1.f, 0.f, 0.f}, true);
  EXPECT_TRUE(a->InRange(*b));
  // Moving from 1 to 1.5 units away leaves the range, so the other's default receive range adds
  // less than half a unit to the 1 unit of attack range.
  b->SetPosition({1.5f, 0.f, 0.f}, true);
  EXPECT_FALSE(a->InRange(*b));
}

TEST_F(FieldObjectTest, PositionSetsDepthFromHeightAndMakesTheReceiveCollider) {
  auto a = MakeObject();
  a->ReceiveRangeData()->SetRange(50);
  // With adjustZ the given z of 7 is dropped and the depth becomes 3; without it, below, the 7
  // goes through unchanged.
  a->SetPosition({2.f, 1.f, 7.f}, true);
  EXPECT_FLOAT_EQ(a->transform()->localPosition().z, 3.f);
  a->SetPosition({2.f, 1.f, 7.f}, false);
  EXPECT_FLOAT_EQ(a->transform()->localPosition().z, 7.f);
  ASSERT_NE(a->ReceiveCollider(), nullptr);
  // Ranges count hundredths of a world unit: 50 gives a radius of 0.5.
  EXPECT_FLOAT_EQ(a->ReceiveCollider()->radius(), 0.5f);
  EXPECT_FALSE(a->ReceiveCollider()->enabled());
  EXPECT_EQ(a->ReceiveCollider()->gameObject()->name(), "ReceiveCollider");
  // Once the collider is switched off the getter returns null, so callers must test the result
  // even if they were handed a collider before.
  a->SetActiveCollider(false);
  EXPECT_EQ(a->ReceiveCollider(), nullptr);
}

// The collider is placed only once handed out: it must then stand where a placing on every move
// would have put it, under a moved and turned map too, and follow the moves after.
TEST_F(FieldObjectTest, ReceiveColliderHandedOutStandsAtTheObjectAndFollowsItsMoves) {
  // The map is shifted and turned so that local and world coordinates differ; with an identity
  // parent, mixing them up would go unnoticed.
  auto map = engine::GameObject::Create("map");
  map->transform()->SetLocalPosition({0.25f, -3.f, 40.f});
  map->transform()->SetLocalRotationZ(30.f);
  auto a = MakeObject();
  a->transform()->SetParent(map->transform(), false);
  // The logical position is taken as a world point and brought into the object's own space, which
  // is the local position its collider must hold.
  const auto placedByAMove = [&a] { return a->transform()->InverseTransformPoint(a->GetPosition()); };
  // Two moves come before the collider is first asked for, so it must be placed from the latest
  // position at the moment it is handed out.
  a->SetPosition({2.f, 1.f, 7.f}, true);
  a->SetPosition({-1.5f, 0.75f, 0.f}, false);
  const auto collider = a->ReceiveCollider();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->transform()->localPosition(), placedByAMove());
  for (const engine::Vector3 p : {engine::Vector3{3.f, -2.f, 0.f}, engine::Vector3{0.1f, 0.2f, 0.3f}}) {
    a->SetPosition(p, true);
    EXPECT_EQ(collider->transform()->localPosition(), placedByAMove());
    const engine::Vector3 world = collider->transform()->position();
    // The way through the turned map rounds, hence the tolerance. The z is not compared, as
    // adjustZ replaces the one given.
    EXPECT_NEAR(world.x, p.x, 1e-4f);
    EXPECT_NEAR(world.y, p.y, 1e-4f);
  }
}

// Stands off the position it is moved to, as a token on a carrier does, its ranges centred on
// the position given.
class OffsetObject : public TestBattleObject {
 public:
  static const char* ClassName() { return "OffsetObject"; }
  // The centres cannot be read from an object that stands elsewhere than it was told to, so its
  // moves have to write them.
  OffsetObject() { KeepOwnRangeCentres(); }
  // The offset does not build up, since each move first stores the position given: a move to x =
  // 0.1 leaves the object at 0.6 and its range centres at 0.1.
  void LateActSetPosition() override { m_position.x += 0.5f; }
};

// Every reader of a range's centre gets the position the last move was given, to the bit: taken
// from the object while its ranges follow it, written by its moves once one of them is drawn or
// placed elsewhere, or when the object stands off that position; a range that outlives the
// object keeps where it last stood.
TEST_F(FieldObjectTest, RangeCentresAreWhereTheLastMoveWasGiven) {
  // Compares bit patterns because -0 equals 0 as a float; a lost sign would otherwise pass.
  const auto bits = [](engine::Vector2 v) { return std::pair{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y)}; };
  // A -0 appears once in x and once in y. The last move, to 0.1 and 0.2, is the one the checks on
  // the drawn centre and the offset object rely on.
  const std::vector<engine::Vector3> moves{{-0.f, 1.25f, 3.f}, {2.f, -0.f, 0.f}, {0.1f, 0.2f, 0.3f}};
  const auto movesKeepCentres = [&](FieldObject& a, const char* how) {
    for (const engine::Vector3& p : moves) {
      a.SetPosition(p, true);
      for (const auto* r : {a.GetRangeData().get(), a.ReceiveRangeData().get()})
        EXPECT_EQ(bits(r->CenterPosition()), bits({p.x, p.y})) << how;
    }
  };
  auto a = MakeObject();
  EXPECT_TRUE(a->GetRangeData()->FollowsOwner());
  movesKeepCentres(*a, "following");
  a->GetRangeData()->SetCenterPosition(9.f, 9.f);
  EXPECT_EQ(bits(a->GetRangeData()->CenterPosition()), bits({9.f, 9.f})) << "placed, until the next move";
  movesKeepCentres(*a, "one placed elsewhere");
  auto drawn = MakeObject();
  // Asking for the centre object before the moves is what makes the range a drawn one; from then
  // on the moves must carry that object along.
  const engine::Ref<engine::GameObject> center = drawn->ReceiveRangeData()->GetCenterObject();
  movesKeepCentres(*drawn, "one drawn");
  EXPECT_FLOAT_EQ(center->transform()->localPosition().x, 0.1f) << "the drawn centre follows the moves";
  EXPECT_FLOAT_EQ(center->transform()->localPosition().y, 0.2f);

  auto offset = engine::GameObject::Create("off")->AddComponent<OffsetObject>();
  EXPECT_FALSE(offset->GetRangeData()->FollowsOwner());
  movesKeepCentres(*offset, "standing off");
  EXPECT_FLOAT_EQ(offset->GetPosition().x, 0.6f);

  // The shared pointer keeps the range alive after its owner is gone. The centre can then no
  // longer be read from the owner, so the range must have taken a copy and stopped following by
  // that time.
  std::shared_ptr<RangeData> kept;
  {
    auto gone = MakeObject();
    kept = gone->GetRangeData();
    gone->SetPosition({-3.f, 4.f, 0.f}, true);
    engine::DestroyImmediate(gone->gameObject());
    engine::detail::FlushReleased();
  }
  EXPECT_FALSE(kept->FollowsOwner());
  EXPECT_EQ(bits(kept->CenterPosition()), bits({-3.f, 4.f}));
}

TEST_F(FieldObjectTest, DirectionLockRefusesUnforcedTurns) {
  auto a = WithArt();
  // The qualified calls bypass virtual dispatch, so the base class's turning is tested whatever a
  // derived class overrides.
  a->FieldObject::SetLookAtRight(true, true);
  a->SetDirectionLock(true);
  a->FieldObject::SetLookAtRight(false, false);
  EXPECT_TRUE(a->FieldObject::IsLookAtRight());
  a->FieldObject::SetLookAtRight(false, true);
  EXPECT_FALSE(a->FieldObject::IsLookAtRight());
}

// A pause asked for while the flag is set is held back, not forgotten: clearing the flag with
// influenceAnim true applies it at once.
TEST_F(FieldObjectTest, InvalidPauseFlagKeepsTheAnimationRunning) {
  auto a = WithArt();
  auto* art = dynamic_cast<SkeletonDrawObject*>(a->GetInGameObjectData().GetDrawObject().get());
  ASSERT_NE(art, nullptr);
  // A paused animation is one whose state runs at time scale 0.
  const auto paused = [art] { return art->m_skeletonAnimation()->state()->timeScale == 0.f; };
  a->SetInvalidPauseAnimFlag(true, false);
  a->PauseAnim();
  EXPECT_FALSE(paused());
  a->SetInvalidPauseAnimFlag(false, true);
  EXPECT_TRUE(paused());
}

TEST_F(FieldObjectTest, EnterActionReportsEachEntryOnce) {
  auto a = MakeObject();
  auto b = MakeObject();
  auto c = MakeObject();
  std::vector<FieldObject*> entered;
  a->SetActionEnter([&](FieldObject& o) { entered.push_back(&o); });
  // Follows the order of a battle tick: the list is emptied, refilled, and only then compared with
  // the targets of the previous EnterAction.
  auto tick = [&](std::vector<engine::Ref<TestBattleObject>> targets) {
    a->ClearTargetObjects();
    for (auto& t : targets) a->AddTargetObjects(t);
    a->EnterAction();
  };
  tick({b});
  tick({b, c});
  tick({c});
  tick({b, c});
  // The first b and the first c are entries. The third tick reports nothing, as c was already
  // inside, and b counts as new on the fourth because it was absent on the third.
  EXPECT_EQ(entered, (std::vector<FieldObject*>{b.get(), c.get(), b.get()}));
  entered.clear();
  // Setting the callback again forgets who was inside, so both current targets are reported
  // without any change to the list, in list order.
  a->SetActionEnter([&](FieldObject& o) { entered.push_back(&o); });
  a->EnterAction();
  EXPECT_EQ(entered, (std::vector<FieldObject*>{b.get(), c.get()}));
}

TEST_F(FieldObjectTest, ContainersAndSeparation) {
  auto map = engine::GameObject::Create("map");
  auto a = MakeObject();
  a->transform()->SetParent(map->transform(), false);
  auto gauge = engine::GameObject::Create("gauge");
  auto effect = engine::GameObject::Create("effect");
  auto mark = engine::GameObject::Create("mark");
  a->AddFloatingObject(gauge);
  a->AddFloatingLostSeparationObject(effect);
  a->AddFloatUnaffectedLostSeparationObject(mark);
  // Adding null must be harmless; the containers checked below are unaffected.
  a->AddFloatingObject(nullptr);
  EXPECT_EQ(gauge->transform()->parent()->gameObject()->name(), "Floating");
  EXPECT_EQ(effect->transform()->parent()->gameObject()->name(), "FloatingLostSeparation");
  // This container hangs directly on the object, so what it holds does not rise with the floating
  // height.
  EXPECT_EQ(mark->transform()->parent()->parent(), a->transform());
  // Separation hands the contents of both lost-separation containers to the object's own parent,
  // here the map, while the gauge stays in its floating container.
  a->SeparationObject();
  EXPECT_EQ(effect->transform()->parent(), map->transform());
  EXPECT_EQ(mark->transform()->parent(), map->transform());
  EXPECT_EQ(gauge->transform()->parent()->gameObject()->name(), "Floating");
}

// A move writes the floating container only when its height is not already there: after every
// step the container must hold what a write on every move would have left, to the bit.
TEST_F(FieldObjectTest, FloatingContainerHoldsTheFloatingHeightAfterEveryMove) {
  auto a = MakeObject();
  auto gauge = engine::GameObject::Create("gauge");
  a->AddFloatingObject(gauge);
  // Looks the container up through the gauge on each call, so it also finds the one that replaces
  // a destroyed container.
  const auto container = [&gauge] { return gauge->transform()->parent(); };
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  struct Step {
    const char* what;
    float height;
    bool newContainer;  // the container destroyed at once and a new one made before the move
  };
  // The zero steps go 0, -0, 0: equal as floats but different in bits, so each needs a write. The
  // last step matters most: the new container starts at y = 0 while the height stays 1.25, so
  // remembering the old container's height would skip the write and leave it at 0.
  const Step steps[] = {
      {"first move", 0.5f, false},
      {"same height", 0.5f, false},
      {"higher", 1.25f, false},
      {"down to zero", 0.f, false},
      {"negative zero", -0.f, false},
      {"zero again", 0.f, false},
      {"new container, same height", 0.f, true},
      {"new container, old height", 1.25f, false},
      {"new container, kept height", 1.25f, true},
  };
  float x = 0.f;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.newContainer) {
      engine::Transform* old = container();
      // The gauge is detached first so that it is not destroyed along with its container.
      gauge->transform()->SetParent(nullptr, false);
      engine::DestroyImmediate(engine::Ref<engine::GameObject>(old->gameObject()));
      a->AddFloatingObject(gauge);
      ASSERT_NE(container(), old);
      // Odd x and z values show that a move changes only the container's y.
      container()->SetLocalPosition({0.25f, 0.f, -2.f});
    }
    const engine::Vector3 before = container()->localPosition();
    // This only stores the height; the container receives it in the SetPosition below.
    a->SetFloatingPosition({0.f, step.height, 0.f});
    x += 1.f;
    a->SetPosition({x, 2.f, 0.f}, true);
    const engine::Vector3 local = container()->localPosition();
    EXPECT_EQ(bits(local.y), bits(step.height));
    EXPECT_EQ(bits(local.x), bits(before.x));
    EXPECT_EQ(bits(local.z), bits(before.z));
  }
}

TEST_F(FieldObjectTest, TouchColliderAndShadow) {
  auto a = WithArt("unit");
  a->CreateTouchCollider(10.f, false);
  ASSERT_NE(a->TouchCollider(), nullptr);
  EXPECT_FLOAT_EQ(engine::RefCast<engine::CircleCollider2D>(a->TouchCollider()->GetTouchCollider())->radius(),
                  FieldObject::TouchColliderRadius);
  EXPECT_FLOAT_EQ(a->TouchCollider()->transform()->localPosition().z, 10.f);
  EXPECT_FALSE(a->TouchCollider()->IsLongClickEnabled());
  // Renaming the object also renames the touch collider's game object.
  a->SetName("PlayerManager_1");
  EXPECT_EQ(a->TouchCollider()->gameObject()->name(), "PlayerManager_1");
  // No shadow object on the art: nothing happens.
  a->SetupShadow();
  EXPECT_EQ(a->ShadowObject(), nullptr);
  auto shadow = engine::GameObject::Create("shadow");
  shadow->transform()->SetParent(a->GetInGameObjectData().GetDrawObject()->transform(), false);
  // SetupShadow finds the shadow under this key among the art's separate objects, then moves it
  // from the art to the object itself.
  a->GetInGameObjectData().GetDrawObject()->SeparateObject()[SkeletonDrawObject::SeparateShadowName] = shadow;
  a->SetupShadow({1.f, 2.f, 0.f});
  ASSERT_NE(a->ShadowObject(), nullptr);
  EXPECT_EQ(shadow->transform()->parent(), a->transform());
  // The depth comes out as 1 although the adjustment passed a z of 0.
  EXPECT_FLOAT_EQ(shadow->transform()->localPosition().z, 1.f);
}

class AttackObjectTest : public FieldObjectTest {
 protected:
  // The missile id must match the one missileTable was built with, and the attack data needs the
  // unit, so the unit comes first.
  void SetUp() override {
    unit = WithArt("unit");
    attack = std::make_shared<AttackData>(unit.get(), nullptr);
    unit->SetAttackSetup(attack);
    unit->ResetAttackData(true);
    // Every shot becomes one missile at the target.
    attack->SetMissileId(5);
    attack->SetTargetNum(1);
    attack->SetLockTargetListForTest({MakeObject(eBattleObjectType::Enemy, "target")});
  }
  // Tests take this count before and after a step; a rise means that the step fired.
  static size_t Shots() { return MissileManager::Instance()->Missiles().size(); }
  battle_test::ScopedMissileTable missileTable{5};
  engine::Ref<TestBattleObject> unit;
  std::shared_ptr<AttackData> attack;
};

TEST_F(AttackObjectTest, RapidFireShootsOnTheHitTickThenOneAndThreeLater) {
  std::vector<int> shotTicks;
  int tick = 0;
  unit->AddTalentStandIn(TalentDefine::TriggerTiming::Attack,
                         [](TalentDefine::ActivateTiming timing, BattleObject*, BattleObject*, TalentOption* option) {
                           if (timing != TalentDefine::ActivateTiming::AttackStart || option == nullptr) return;
                           option->AddList(TalentOption::ValueType::ShotCount, 3);
                           option->AddList(TalentOption::ValueType::ShotInterval, 0);
                         });
  const int T = 5;
  // The hit comes before the rapid-fire update of the same tick, so the first shot falls on tick 5
  // itself and the others on 6 and 8. Ticks 9 to 11 show that no fourth follows.
  for (tick = 0; tick < 12; ++tick) {
    const size_t before = Shots();
    if (tick == T) unit->AttackFunction(nullptr);
    unit->UpdateRapidFire();
    if (Shots() > before) shotTicks.push_back(tick);
  }
  EXPECT_EQ(shotTicks, (std::vector<int>{T, T + 1, T + 3}));
  EXPECT_EQ(unit->ShotCount(), 0);  // reset after the third
}

TEST_F(AttackObjectTest, SecondAttackOfAMotionSeeksBackToReady) {
  // The first three lengths add up to 25, the frame the second attack seeks back to. From there to
  // the hit at 37 takes 12 steps, which is why the second shot comes on step 50 after the first on
  // 38.
  std::vector<int> frames{10, 10, 5, 10};
  std::vector<cMotionData> motions{{1, "attack", frames}};
  unit->SetupAttackData(attack, &motions);
  unit->SetAttackCount(2);
  unit->GetInGameObjectData().ChangeAnimation("attack", InGameObjectData::LoopType::None);
  InGameObjectEvent* ev = unit->GetInGameObjectData().GetInGameObjectEvent();
  std::vector<float> framesAtHit;
  // The hit at tick 37 fires on step 38, seeks back to ready (25), fires again on step 50, and the
  // motion completes on step 63.
  for (int i = 0; i < 63; ++i) {
    const size_t before = Shots();
    unit->UpdateMotion();
    if (Shots() > before) framesAtHit.push_back(ev->CurrentFrame());
  }
  ASSERT_EQ(framesAtHit.size(), 2u);
  EXPECT_EQ(unit->AttackCounter(), 2);
  EXPECT_EQ(unit->AttackTimes, 2);
  EXPECT_EQ(ev->CurrentFrame(), 0.f);  // the motion completed after the second hit
}

TEST_F(AttackObjectTest, ShotPositionComesFromTheNamedBone) {
  unit->SetPosition({10.f, 20.f, 0.f}, false);
  unit->transform()->SetLocalPosition({0.f, 0.f, 0.f});  // bone offsets are measured from the object
  const auto& art = unit->GetInGameObjectData().GetDrawObject();
  art->transform()->SetParent(unit->transform(), false);
  // A zero time step poses the skeleton without advancing it, so the bones can be read.
  static_cast<SkeletonDrawObject*>(art.get())->m_skeletonAnimation()->Update(0.f);
  // The hand bone lies 2 right and 1 up of the object, so a named hand gives 10 + 2 and 20 + 1. An
  // unknown or missing name falls back to the object's position.
  struct Case {
    const char* text;
    engine::Vector3 expect;
  };
  // Only the first field names the bone, or the second after ATTACK; an empty field names none.
  for (const Case c :
       {Case{"hand", {12.f, 21.f, 0.f}}, Case{"ATTACK,hand", {12.f, 21.f, 0.f}}, Case{"hand,ATTACK", {12.f, 21.f, 0.f}},
        Case{"ATTACK,hand,foot", {12.f, 21.f, 0.f}}, Case{"no_bone", {10.f, 20.f, 0.f}}, Case{"ATTACK", {10.f, 20.f, 0.f}},
        Case{"ATTACK,", {10.f, 20.f, 0.f}}, Case{"ATTACK,,hand", {10.f, 20.f, 0.f}}, Case{",hand", {10.f, 20.f, 0.f}},
        Case{"", {10.f, 20.f, 0.f}}}) {
    engine::SkeletonEvent e;
    e.stringValue = c.text;
    const engine::Vector3 p = unit->GetShotPos(&e);
    EXPECT_NEAR(p.x, c.expect.x, 1e-4f) << c.text;
    EXPECT_NEAR(p.y, c.expect.y, 1e-4f) << c.text;
  }
  // Without an event the result is the zero vector, not the object's position.
  const engine::Vector3 none = unit->GetShotPos(nullptr);
  EXPECT_EQ(none.x, 0.f);
}

// The limits are inclusive: 35 degrees is already Top and -35 already Bottom, while 34 is still
// Front.
TEST_F(AttackObjectTest, AttackDirectionFromTheTargetAngle) {
  auto target = MakeObject(eBattleObjectType::Enemy, "target");
  attack->SetLockTargetListForTest({target});
  struct Case {
    float degrees;
    AttackObject::AttackDirectionType expect;
  };
  for (const Case c :
       {Case{35.f, AttackObject::AttackDirectionType::Top}, Case{34.f, AttackObject::AttackDirectionType::Front},
        Case{-35.f, AttackObject::AttackDirectionType::Bottom}, Case{0.f, AttackObject::AttackDirectionType::Front},
        Case{90.f, AttackObject::AttackDirectionType::Top}}) {
    const double rad = c.degrees / 57.29577951308232;
    // Places the target 10 units out at the case's angle by moving its transform directly, which
    // is where the direction is read from.
    target->transform()->SetPosition(
        {static_cast<float>(10.0 * std::cos(rad)), static_cast<float>(10.0 * std::sin(rad)), 0.f});
    EXPECT_EQ(unit->GetTargetAttackDirectionType(), c.expect) << c.degrees;
  }
}

TEST_F(AttackObjectTest, IntervalCounterAndReset) {
  unit->SetAttackInterval(3);
  EXPECT_FALSE(unit->IsAttackReady());
  for (int i = 0; i < 3; ++i) unit->IncrementAttackIntervalCounter();
  EXPECT_TRUE(unit->IsAttackReady());
  // A reset with false keeps the interval counter, so the unit stays ready; with true the count
  // starts over and the unit must wait again.
  unit->ResetAttackData(false);
  EXPECT_TRUE(unit->IsAttackReady());
  unit->ResetAttackData(true);
  EXPECT_FALSE(unit->IsAttackReady());
  EXPECT_TRUE(unit->IsAdditionalAttack());
}

// A particle that follows a bone only reads its owner's skeleton: an idle owner keeps resting, and
// the particle still stands at the bone.
TEST_F(FieldObjectTest, AParticleFollowingABoneLeavesItsIdleOwnerResting) {
  auto owner = WithArt();
  engine::SkeletonAnimation* figure = owner->GetSkeletonAnimation();
  ASSERT_NE(figure, nullptr);
  figure->state()->SetAnimation(0, "wait", true);
  w.Step(3);
  // If the owner were not at rest here, the idle check after attaching the particle would prove
  // nothing.
  ASSERT_TRUE(figure->idle());
  auto obj = engine::GameObject::Create("burst");
  obj->AddComponent<engine::ParticleSystem>();
  auto particle = ParticleDrawObject::Create(obj);
  particle->SetTargetBone("hand", owner);
  EXPECT_TRUE(figure->idle());
  // The bone is read here only after the idle check, so this reading cannot influence it.
  const engine::Vector3 bone = SkeletonBoneSearcher::GetBonePosition(*owner->gameObject(), "hand");
  EXPECT_FLOAT_EQ(particle->transform()->localPosition().x, bone.x);
  EXPECT_FLOAT_EQ(particle->transform()->localPosition().y, bone.y);
}

}  // namespace
