/*
 * Drives SpecialActionRunner and SpecialAttack through the database singleton, with small tables
 * built in code. The fixture installs a figure whose sp_main motion carries the SP_ACTION event,
 * one missile row and an empty action table that each test fills. Some tests call the runner by
 * hand to read its counters, targets and omen ranges. Others hand the action to a character and
 * tick it through the Special state back to Wait, then look at the missiles, marks or late actions
 * left behind.
 */
#include "battle/talents/enemyacts/SpActionRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/stage/grid/GridTestSupport.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/enemyacts/SpActionDatabase.h"
#include "battle/talents/enemyacts/SpAttack.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/missiles/Missile.h"
#include "battle/units/missiles/MissileManager.h"
#include "engine/testing/World.h"

namespace {

using Type = SpecialAction::ActionType;
using State = CharacterState::Type;

// The test figure with a special-action event in its main motion and two weapon bones.
const char* kSpSkeletonJson = R"({"name": "sp",
 "bones": [{"name": "root"}, {"name": "EF_weapon", "parent": "root", "x": 0.5, "y": 1},
           {"name": "EF_weapon2", "parent": "root", "x": 0.25, "y": 2}],
 "animations": [
  {"name": "appear", "duration": 0.1}, {"name": "wait", "duration": 1.0}, {"name": "walk", "duration": 1.0},
  {"name": "attack", "duration": 1.0}, {"name": "dead", "duration": 0.5},
  {"name": "sp_wait", "duration": 1.0},
  {"name": "sp_main", "duration": 0.5, "events": [{"name": "SP_ACTION", "time": 0.2}]}
 ]})";
// Joins the cached figure to the character row: SetUp stores the figure under this id and writes
// the same id into chars.row.resource. With differing ids the characters would not get the
// skeleton that has the sp_wait and sp_main motions.
constexpr int kSpResourceId = 4343;

class SpecialActionTest : public ::testing::Test {
 protected:
  // Has to finish before a test calls chars.Make(), since the characters are built from chars.row.
  // The action table is installed while still empty; rows added later are found because the
  // database shares the table instead of holding a copy.
  void SetUp() override {
    auto figure = engine::GameObject::Create("sp figure");
    figure->AddComponent<engine::SkeletonAnimation>()->Load(kSpSkeletonJson);
    CharacterResourceLoader::Instance()->AddCache(kSpResourceId, CharacterResourceLoader::Type::DrawObject,
                                                  CharacterType::DrawIllust::Normal, figure);
    chars.row.resource = kSpResourceId;
    missiles = std::make_shared<cMissileDataTable>();
    cMissileData missile;
    missile.id = missile.missileId = 40;
    // No active time by default, so an action built on this missile does not loop its main motion;
    // the counter test overwrites the value for each case.
    missile.activeTime = -1;
    missile.blastShape = eRangeShape::Circle;
    missile.blastRange = 120;
    // Nonzero on purpose: the omen angle test can then tell whether the missile's own rotation is
    // added to the action's.
    missile.blastRotate = 15;
    missiles->table = {missile};
    actions = std::make_shared<cSpecialActionDataTable>();
    Install();
  }
  // The missile manager is a singleton and the grid candidates are shared as well, so leftovers
  // would reach the next test and upset exact checks such as one missile in the list.
  void TearDown() override {
    MissileManager::Instance()->Clear();
    grid_test::ClearCandidates();
  }
  // Passes the current pointers, so a table that is created or replaced afterwards needs another
  // call. The attacks pointer is still null when SetUp calls this, which is why the special attack
  // test installs again.
  void Install() { SpecialActionDatabase::Instance()->SetTables(actions, nullptr, missiles, nullptr, attacks); }
  // Returns a reference into the vector, which the next AddRow may invalidate by growing it. Set
  // the remaining fields of a row before adding another one. Each row uses missile 40, the one row
  // SetUp provides.
  cSpecialActionData& AddRow(int id, Type type) {
    cSpecialActionData row;
    row.id = id;
    row.type = type;
    row.waitMotion = "sp_wait";
    row.mainMotion = "sp_main";
    row.missile = 40;
    actions->table.push_back(row);
    return actions->table.back();
  }
  // A candidate of the grid at at: a player unit standing still, or an enemy.
  static engine::Ref<BattleObject> Target(engine::Vector3 at, eBattleObjectType type = eBattleObjectType::Player) {
    if (type == eBattleObjectType::Enemy) return engine::Ref<BattleObject>(grid_test::Foe(at, "sp target", true, 100).get());
    return engine::Ref<BattleObject>(grid_test::Unit(at, 0, "sp target").get());
  }
  // Looks at the state before each tick and once more after the last, so a character already in
  // the state costs no tick. Callers wait for Special first and for Wait second: asking for Wait
  // straight after handing over an action could succeed before the action has begun.
  static bool TickUntil(chara_test::TestCharacter& c, State state, int max = 100) {
    for (int i = 0; i < max; ++i) {
      if (c.ActionState() == state) return true;
      c.Tick();
    }
    return c.ActionState() == state;
  }

  // Members are destroyed in reverse order, so the characters go before the world that was set up
  // ahead of them.
  engine::testing::World world;
  chara_test::CharacterWorld chars;
  std::shared_ptr<cMissileDataTable> missiles;
  std::shared_ptr<cSpecialActionDataTable> actions;
  std::shared_ptr<cSpecialAttackDataTable> attacks;
};

// A table passed as null behaves like one without the id: the getter returns null, as for the
// ability and attack lookups here.
TEST_F(SpecialActionTest, TheDatabaseAnswersRowsByIdOrNone) {
  AddRow(3, Type::AttackAll);
  auto groups = std::make_shared<cSpecialActionGroupDataTable>();
  groups->table.resize(1);
  groups->table[0].id = 9;
  SpecialActionDatabase::Instance()->SetTables(actions, groups, missiles, nullptr, nullptr);
  const SpecialActionDatabase& db = *SpecialActionDatabase::Instance();
  ASSERT_NE(db.GetSpecialActionData(3), nullptr);
  EXPECT_EQ(db.GetSpecialActionData(4), nullptr);
  EXPECT_NE(db.GetSpecialActionGroupData(9), nullptr);
  EXPECT_NE(db.GetSpecialMissileData(40), nullptr);
  EXPECT_EQ(db.GetSpecialAbilityData(1), nullptr);
  EXPECT_EQ(db.GetSpecialAttackData(1), nullptr);
  // Nothing in the master-data cache: every getter answers none.
  SpecialActionDatabase::Instance()->Init();
  EXPECT_EQ(db.GetSpecialActionData(3), nullptr);
}

// Sides are relative to the owner. For the enemy owner a physical hit selects the player and a
// heal selects the two enemies; for the player a magic hit selects those same two enemies. The
// results keep the order of the input list, and a null owner gives an empty list.
TEST_F(SpecialActionTest, TargetGroupIsTheOtherSideOrTheOwnSideForHeals) {
  auto owner = chars.Make();  // an enemy
  auto player = Target({0, 0, 0}, eBattleObjectType::Player);
  auto enemy = Target({0, 0, 0}, eBattleObjectType::Enemy);
  auto other = Target({0, 0, 0}, eBattleObjectType::Enemy);
  const std::vector<BattleObject*> all = {player.get(), enemy.get(), other.get()};
  EXPECT_EQ(SpecialActionRunner::GetTargetGroupObjects(owner.get(), eDamageCalcType::Physical, all),
            (std::vector<BattleObject*>{player.get()}));
  EXPECT_EQ(SpecialActionRunner::GetTargetGroupObjects(owner.get(), eDamageCalcType::Heal, all),
            (std::vector<BattleObject*>{enemy.get(), other.get()}));
  EXPECT_EQ(SpecialActionRunner::GetTargetGroupObjects(player.get(), eDamageCalcType::Magic, all),
            (std::vector<BattleObject*>{enemy.get(), other.get()}));
  EXPECT_TRUE(SpecialActionRunner::GetTargetGroupObjects(nullptr, eDamageCalcType::Magic, all).empty());
}

TEST_F(SpecialActionTest, OnlyTargetTypesNeedACandidate) {
  talents_test::LogCapture log;
  for (Type type : {Type::AttackTarget, Type::AttackTargetPoint, Type::AttackAll, Type::SummonSlave}) {
    // The numeric value of the type doubles as the row id, which lets the loop below look a row up
    // from its type alone.
    AddRow(static_cast<int>(type), type);
  }
  auto owner = chars.Make();
  SpecialActionRunner runner;
  EXPECT_FALSE(runner.IsCanAction(owner.get(), 77));
  EXPECT_TRUE(log.Contains("not found SpecialAction:77"));
  struct Case {
    Type type;
    bool withoutCandidate;
    bool withCandidate;
  };
  const Case cases[] = {{Type::AttackTarget, false, true},
                        {Type::AttackTargetPoint, false, true},
                        {Type::AttackAll, true, true},
                        {Type::SummonSlave, true, true}};
  for (const Case& c : cases) {
    // Target adds to the shared grid, so the player unit from the previous round must go, or the
    // check without a candidate would already find it.
    grid_test::ClearCandidates();
    Target({1, 0, 0}, eBattleObjectType::Enemy);  // own side only
    EXPECT_EQ(runner.IsCanAction(owner.get(), static_cast<int>(c.type)), c.withoutCandidate);
    Target({2, 0, 0});
    EXPECT_EQ(runner.IsCanAction(owner.get(), static_cast<int>(c.type)), c.withCandidate);
  }
}

// The wait counter takes its length from the action row and the attack counter from the missile
// row. With wait 0 and active time 30 the action is ready at once and ends after 30 Action calls.
// Active times of -1 and 0 both give an attack counter of zero and leave the attack time flag off.
TEST_F(SpecialActionTest, CountersComeFromTheWaitTimeAndTheMissilesActiveTime) {
  struct Case {
    int waitTime;
    int activeTime;
    int readyAfter;
    bool setAttackTime;
  };
  const Case cases[] = {{90, -1, 90, false}, {0, 30, 0, true}, {2, 0, 2, false}};
  for (const Case& c : cases) {
    actions->table.clear();
    AddRow(1, Type::AttackAll).waitTime = c.waitTime;
    // Both rows have to be final before Allocate, because the runner works from its own copies of
    // them.
    missiles->table[0].activeTime = c.activeTime;
    auto owner = chars.Make();
    SpecialActionRunner runner;
    runner.Allocate(owner.get(), {1, {}});
    ASSERT_TRUE(runner.IsExistData());
    EXPECT_EQ(runner.IsSetAttackTime(), c.setAttackTime);
    int waited = 0;
    // The cap sits above the longest wait of 90. A counter that never hits zero then fails the
    // comparison below with 200 instead of hanging the test.
    while (!runner.IsActionReady() && waited < 200) {
      runner.ActionWait();
      ++waited;
    }
    EXPECT_EQ(waited, c.readyAfter);
    int acted = 0;
    while (!runner.IsActionAttackEnd() && acted < 200) {
      runner.Action();
      ++acted;
    }
    EXPECT_EQ(acted, std::max(c.activeTime, 0));
    runner.Deallocate();
    EXPECT_FALSE(runner.IsExistData());
    EXPECT_EQ(runner.ActionId(), 0);
    EXPECT_EQ(runner.MainAnimName(), "");
  }
}

// The owner stands at (1, 1) facing left and posX 300 means 3 units. Without an omen the offset is
// only mirrored, giving x = 1 - 3 = -2 and y = 1. With an omen the 90 degrees are mirrored to -90,
// which turns (-3, 0) into (0, 3) and puts the target at (1, 4).
TEST_F(SpecialActionTest, AreaDirectionIsTurnedAboutTheOwnerOnlyWithAnOmen) {
  struct Case {
    bool omen;
    engine::Vector3 expected;
  };
  for (const Case c : {Case{true, {1.f, 4.f, 0.f}}, Case{false, {-2.f, 1.f, 0.f}}}) {
    actions->table.clear();
    cSpecialActionData& row = AddRow(1, Type::AttackAreaDirection);
    row.posX = 300;
    row.rotation = 90;
    row.omenFlag = c.omen;
    auto owner = chars.Make();
    owner->SetPosition({1.f, 1.f, 0.f}, false);
    owner->SetLookAtRight(false, true);
    SpecialActionRunner runner;
    runner.Allocate(owner.get(), {1, {}});
    EXPECT_NEAR(runner.ActionTargetPosition().x, c.expected.x, 1e-5f) << c.omen;
    EXPECT_NEAR(runner.ActionTargetPosition().y, c.expected.y, 1e-5f) << c.omen;
    ASSERT_EQ(runner.OmenRanges().size(), c.omen ? 1u : 0u);
    if (!c.omen) continue;
    const auto& omen = runner.OmenRanges()[0];
    // The mirrored row rotation of -90 plus the missile's blastRotate of 15 gives -75; only the
    // row's part changes sign when facing left.
    EXPECT_EQ(omen->Angle(), -90 + 15);
    EXPECT_EQ(omen->Range(), 120);
    EXPECT_EQ(omen->m_style, eRangeStyle::SpecialActionRange);
    EXPECT_NEAR(omen->CenterPosition().y, 4.f, 1e-5f);
  }
}

// The effect comes from the event 0.2 into the 0.5 long main motion, so a full pass through
// Special must leave exactly one missile. Its target x is 250 / 100 = 2.5 and its power is the
// fixed attack of 77. The second action shoots nothing and passes its parameter 6 to the owner's
// extra condition indices.
TEST_F(SpecialActionTest, TheMainMotionsEventFiresTheEffect) {
  AddRow(1, Type::AttackAreaPoint).posX = 250;
  actions->table.back().attackFixed = 77;
  actions->table.back().targetNum = 3;
  AddRow(2, Type::AddExtraConditionIndex);
  auto owner = chars.Make();
  owner->AllocateSpecialActionData(1, 0, {});
  ASSERT_TRUE(TickUntil(*owner, State::Special));
  ASSERT_TRUE(TickUntil(*owner, State::Wait, 40));
  ASSERT_EQ(MissileManager::Instance()->Missiles().size(), 1u);
  const auto& missile = MissileManager::Instance()->Missiles()[0];
  EXPECT_FLOAT_EQ(missile->TargetPos().x, 2.5f);
  EXPECT_EQ(missile->LandAssaultBaseData()->Power(), 77);

  owner->AllocateSpecialActionData(2, 0, {6});
  ASSERT_TRUE(TickUntil(*owner, State::Special));
  ASSERT_TRUE(TickUntil(*owner, State::Wait, 40));
  EXPECT_EQ(owner->GetExtraConditionIndices(), (std::vector<int>{6}));
}

TEST_F(SpecialActionTest, APlayerTargetIsMarkedUntilTheEventOrTheEnd) {
  std::string error;
  // Puts a bare marker template into the cache under the player's marker path, so the mark can be
  // created without loading an asset.
  GameSystem::Instance()->SetCacheObject(
      Player::RangeMarkerPath,
      engine::Template::ParseText("marker", Player::RangeMarkerPath, R"({"name": "marker"})", &error));
  AddRow(1, Type::AttackTarget);
  AddRow(2, Type::AttackTargetPoint);
  auto unit = grid_test::Unit({3.f, 0.f, 0.f}, 0, "sp target");
  auto owner = chars.Make();
  // This is the owner's own runner, so ticking the owner advances it; a separate runner would not
  // be driven by the character's states.
  SpecialActionRunner& runner = owner->GetSpecialAction();
  EXPECT_FALSE(unit->IsActiveSpecialActionTargetNoticeIcon());
  runner.Allocate(owner.get(), {1, {}});
  EXPECT_TRUE(unit->IsActiveSpecialActionTargetNoticeIcon());
  runner.Deallocate();
  EXPECT_FALSE(unit->IsActiveSpecialActionTargetNoticeIcon());
  // Aiming at a point marks nobody.
  runner.Allocate(owner.get(), {2, {}});
  EXPECT_FALSE(unit->IsActiveSpecialActionTargetNoticeIcon());
  // The event takes the mark off; so does the target dropping out.
  runner.Allocate(owner.get(), {1, {}});
  ASSERT_TRUE(TickUntil(*owner, State::Special));
  ASSERT_TRUE(TickUntil(*owner, State::Wait, 40));
  EXPECT_FALSE(unit->IsActiveSpecialActionTargetNoticeIcon());
  runner.Allocate(owner.get(), {1, {}});
  EXPECT_TRUE(unit->IsActiveSpecialActionTargetNoticeIcon());
  unit->SetActiveCollider(false);
  // The collider change alone does not clear the mark; the runner notices it on its next
  // ActionAlways call.
  runner.ActionAlways();
  EXPECT_FALSE(unit->IsActiveSpecialActionTargetNoticeIcon());
}

// Follows one target through tracking, loss and firing. The omen moves with it to x = 4, and once
// the collider is off that point is frozen. The later move to x = 9 must not matter, so the
// missile has no target object and flies to x = 4.
TEST_F(SpecialActionTest, ATargetWhoseColliderGoesOffLeavesItsLastPoint) {
  AddRow(1, Type::AttackTarget).omenFlag = true;
  auto target = Target({3.f, 0.f, 0.f});
  auto owner = chars.Make();
  SpecialActionRunner& runner = owner->GetSpecialAction();
  runner.Allocate(owner.get(), {1, {}});
  ASSERT_EQ(runner.ActionTargetCharacter(), target.get());
  EXPECT_TRUE(owner->IsLookAtRight());
  ASSERT_EQ(runner.OmenRanges().size(), 1u);
  target->SetPosition({4.f, 0.5f, 0.f}, false);
  runner.ActionAlways();
  EXPECT_FLOAT_EQ(runner.OmenRanges()[0]->CenterPosition().x, 4.f);
  // The tick the collider goes off the target is dropped; its last point stays.
  target->SetActiveCollider(false);
  runner.ActionAlways();
  EXPECT_EQ(runner.ActionTargetCharacter(), nullptr);
  target->SetPosition({9.f, 0.f, 0.f}, false);
  ASSERT_TRUE(TickUntil(*owner, State::Special));
  ASSERT_TRUE(TickUntil(*owner, State::Wait, 60));
  EXPECT_EQ(runner.ActionTargetCharacter(), nullptr);
  ASSERT_EQ(MissileManager::Instance()->Missiles().size(), 1u);
  const auto& missile = MissileManager::Instance()->Missiles()[0];
  EXPECT_EQ(missile->TargetObject(), nullptr);
  EXPECT_FLOAT_EQ(missile->TargetPos().x, 4.f);
  EXPECT_TRUE(runner.OmenRanges().empty());
}

// Each shotPosFlag entry yields one omen and one missile, so two entries give two of each. The
// bones differ in height, hence the different shot heights, while each target takes the height of
// its own shot. The target x is -(1280 + 200) / 200 = -7.4 for both, regardless of the bones' own
// x offsets.
TEST_F(SpecialActionTest, LaserShotsLeaveLevelFromTheirWeaponBones) {
  cSpecialActionData& row = AddRow(1, Type::AttackLaser);
  row.shotPosFlag = {0, 2};
  row.omenFlag = true;
  auto owner = chars.Make();
  owner->GetSpecialAction().Allocate(owner.get(), {1, {}});
  EXPECT_EQ(owner->GetSpecialAction().OmenRanges().size(), 2u);
  ASSERT_TRUE(TickUntil(*owner, State::Special));
  ASSERT_TRUE(TickUntil(*owner, State::Wait, 40));
  const auto& shot = MissileManager::Instance()->Missiles();
  ASSERT_EQ(shot.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(shot[i]->ShotPos().y, shot[i]->TargetPos().y) << i;
    EXPECT_FLOAT_EQ(shot[i]->TargetPos().x, -(1280.f + 200.f) / 200.f) << i;
  }
  EXPECT_NE(shot[0]->ShotPos().y, shot[1]->ShotPos().y);
}

TEST_F(SpecialActionTest, KnownAbilitiesAreLentWithTheirStatisticsAndSlavesAreRaisedByTalent) {
  auto abilities = std::make_shared<cAbilityDataTable>();
  cAbilityData ability;
  ability.id = 31;
  abilities->table = {ability};
  SpecialActionDatabase::Instance()->SetTables(actions, nullptr, missiles, abilities, nullptr);
  cSpecialActionData& row = AddRow(1, Type::SummonSlave);
  // Only 31 exists in the ability table, so the zeros and 99 are skipped and one ability remains.
  row.ability = {0, 31, 99, 0, 0};
  AddRow(2, Type::ResurrectionSlave);
  auto owner = chars.Make();
  SpecialActionRunner& runner = owner->GetSpecialAction();
  runner.Allocate(owner.get(), {1, {8}});
  ASSERT_EQ(runner.Abilities().size(), 1u);
  EXPECT_EQ(runner.Abilities()[0]->GetAbilityIndex(), 31);
  const auto& statistics = runner.Abilities()[0]->Statistics();
  ASSERT_NE(statistics, nullptr);
  // Comparing pointers shows that the ability writes into the owner's own statistics record and
  // not into an equal copy.
  EXPECT_EQ(statistics, owner->Data->Statistics()->GetOrCreateAbilityStatistics(eAbilitySlotType::SpecialAction, 1, 1));
  // The summon talent runs at the event: it opens its group after the units' actions.
  GameSystem::Instance()->ClearLateAction();
  ASSERT_TRUE(TickUntil(*owner, State::Special));
  ASSERT_TRUE(TickUntil(*owner, State::Wait, 40));
  EXPECT_EQ(GameSystem::Instance()->LateActionCount(), 1);
  // Without a parameter nothing is raised.
  GameSystem::Instance()->ClearLateAction();
  runner.Allocate(owner.get(), {2, {}});
  ASSERT_TRUE(TickUntil(*owner, State::Special));
  ASSERT_TRUE(TickUntil(*owner, State::Wait, 40));
  EXPECT_EQ(GameSystem::Instance()->LateActionCount(), 0);
}

TEST_F(SpecialActionTest, SpecialAttacksFireAnAreaMissile) {
  talents_test::LogCapture log;
  attacks = std::make_shared<cSpecialAttackDataTable>();
  cSpecialAttackData row;
  row.id = 5;
  row.type = SpecialAttackType::AreaDirection;
  row.posX = 200;
  row.posY = 100;
  row.blastShape = eRangeShape::Circle;
  row.blastRange = 80;
  attacks->table = {row};
  // Needed again because SetUp passed a null attack table.
  Install();
  auto owner = chars.Make();
  EXPECT_EQ(SpecialAttack::Create(5, nullptr), nullptr);
  EXPECT_EQ(SpecialAttack::Create(6, owner.get()), nullptr);
  EXPECT_TRUE(log.Contains("not found SpecialAttack:6"));
  auto attack = SpecialAttack::Create(5, owner.get());
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->m_specialAttackData.MissileBaseData().blastRange, 80);
  // Moved and turned after Create on purpose: the impact point is worked out when AttackArea runs.
  // Facing left, posX 200 gives x = 1 - 2 = -1, and posY 100 gives y = 1 without mirroring.
  owner->SetPosition({1.f, 0.f, 0.f}, false);
  owner->SetLookAtRight(false, true);
  auto spared = Target({0, 0, 0});
  attack->AttackArea({engine::Ref<BattleObject>(spared.get())});
  ASSERT_EQ(MissileManager::Instance()->Missiles().size(), 1u);
  EXPECT_FLOAT_EQ(MissileManager::Instance()->Missiles()[0]->TargetPos().x, -1.f);
  EXPECT_FLOAT_EQ(MissileManager::Instance()->Missiles()[0]->TargetPos().y, 1.f);
}

}  // namespace
