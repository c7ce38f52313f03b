/*
 * Runs enemies tick by tick on a small master-data world and checks their effect on core life,
 * kill count, the random stream and the manager's death records. EnemyWorld loads the rows and
 * builds the spawn records; EnemyTest passes those records to the shared EnemyManager and steps
 * the family through Tick. Blocker plays the player's side: an object with a circular block area
 * and a settable summon point. The fixture seeds the random stream and sets core life before a
 * test body runs, since both are shared state outside the fixture. Several tests rest on the order
 * of destroying an object, reading it and flushing the released memory.
 */
#include "battle/units/enemies/Enemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/core/random/GameRandom.h"
#include "battle/core/record/GameRecorderData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/standins/DeployedUnitStandIn.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/quest/QuestDataBase.h"

namespace {

using State = CharacterState::Type;

// The fields other than the position keep their defaults; a test that needs a warp sets m_warp on
// the finished route.
cMapPointData1 Point(float x, float y) {
  cMapPointData1 p;
  p.m_pos = {x, y};
  return p;
}

// A standing unit that blocks within a circle and tells the deploy point it stands on.
class Blocker : public battle_test::TestBattleObject, public DeployedUnitStandIn {
 public:
  // receiveRange counts in hundredths of a unit and adds to the radius: radius 0.6 with the row's
  // receive range of 40 reaches 1.0, so a blocker at x 1.6 covers 0.6 to 2.6, ends included.
  // Height (z) plays no part.
  bool InBlockRange(engine::Vector3 point, int receiveRange) const override {
    const float dx = point.x - m_position.x;
    const float dy = point.y - m_position.y;
    const float reach = radius + static_cast<float>(receiveRange) / 100.f;
    return dx * dx + dy * dy <= reach * reach;
  }
  // Type 0 stands for a unit without a deploy point, so the default Blocker has none.
  bool HasSummonPoint() const override { return summonType != 0; }
  int SummonTypeNumber() const override { return summonType; }
  eSummonPointType SummonPointType() const override { return pointType; }
  // Even at 0 the unit still covers receiveRange / 100 around itself, 0.4 with the test row.
  float radius = 0.f;
  int summonType = 0;
  eSummonPointType pointType = eSummonPointType::None;
};

// Stands the unit on the x axis, along which the routes of these tests run. No manager is told of
// it, so an enemy meets it as a blocker only when a test names it through ReBlock.
engine::Ref<Blocker> MakeBlocker(float x, float radius) {
  auto b = engine::GameObject::Create("blocker")->AddComponent<Blocker>();
  b->SetPosition({x, 0.f, 0.f}, false);
  b->radius = radius;
  return b;
}

// The ability row is loaded with the world, while the motion id stays without a row until the
// sharing test adds one.
constexpr int kAbilityEnemy = 80;
constexpr int kEnemyAbility = 901;
constexpr int kEnemyMotion = 31;

// Enemy rows 77 (life 1000) and 78 (life 2000, another name, the mode-change target) on the character art, and
// row 80 with one passive ability and a master attack motion the motion table does not hold yet.
class EnemyWorld {
 public:
  // The order matters: tables and row assets go into the source before Preload reads them, and the
  // factory is initialised after that. The drawn figure goes straight into the resource cache
  // under the id that the rows name.
  EnemyWorld() {
    // Left empty on purpose of the sharing test: row 80 asks for motion 31, finds none and has to
    // fall back to the plain "attack" motion.
    cMotionDataTable motions;
    w.source->AddTable("motion_data.asset", motions);
    cAbilityTalent talent;
    talent.talentId = 6;
    talent.timing = static_cast<int>(TalentDefine::TriggerTiming::Passive);
    talent.AddParam({10});
    cAbilityData ability;
    ability.id = kEnemyAbility;
    ability.name = "enemy passive ability";
    ability.talentList = {talent};
    cAbilityDataTable abilities;
    abilities.table = {ability};
    w.source->AddTable("ability_data.asset", abilities);
    Property p;
    w.source->AddTable("property_sheet.asset", p);
    // The member row is the template for Record, so a test may change its fields before making a
    // record. The rows loaded below are copies and don't follow such a change.
    row.id = 77;
    row.charaName = "walker";
    row.resource = chara_test::kResourceId;
    row.life = 1000;
    row.power = 100;
    row.attackInterval = 10;
    row.attackRange = 100;
    row.moveSpeed = 10000;
    row.receiveRange = 40;
    row.drawSize = 100;
    row.moveType = CharacterType::Move::Ground;
    cEnemyData big = row;
    big.id = 78;
    big.charaName = "giant walker";
    big.life = 2000;
    // Same life as row 77 under another id, so a mode change to it must leave the points as they
    // were.
    cEnemyData same = row;
    same.id = 79;
    cEnemyData skilled = row;
    skilled.id = kAbilityEnemy;
    skilled.ability = {kEnemyAbility, 0, 0, 0, 0};
    skilled.attackMotion = kEnemyMotion;
    const auto folder = pav::database::DataBaseManager::FolderPath("EnemyData");
    for (const auto& r : {row, big, same, skilled})
      w.source->folders[folder].push_back(masterdata_test::MakeAsset("e" + std::to_string(r.id), r));
    // Only stored here, because a fatal gtest assertion cannot be used in a constructor; SetUp
    // asserts it.
    loaded = w.Run(w.manager->Preload());
    GameDataFactory::Instance()->Init();
    auto figure = engine::GameObject::Create("figure");
    figure->AddComponent<engine::SkeletonAnimation>()->Load(chara_test::kCharacterSkeletonJson);
    CharacterResourceLoader::Instance()->AddCache(chara_test::kResourceId, CharacterResourceLoader::Type::DrawObject,
                                                  CharacterType::DrawIllust::Normal, figure);
  }

  std::shared_ptr<CreateElementEnemyData> Record(std::vector<cMapPointData1> route, bool boss = false,
                                                 bool noNeedToDestroy = false, int master = -1) const {
    // Copies the row at the time of the call, so an enemy keeps its values when the test later
    // edits the template.
    return RecordOf(std::make_shared<cEnemyData>(row), std::move(route), boss, noNeedToDestroy, master);
  }
  // An enemy of that master row, as a wave enters it.
  static std::shared_ptr<CreateElementEnemyData> RecordOf(std::shared_ptr<const cEnemyData> kind,
                                                          std::vector<cMapPointData1> route, bool boss = false,
                                                          bool noNeedToDestroy = false, int master = -1) {
    // The master row is shared through its pointer while the EnemyData around it is new for each
    // record. Two records made from one kind therefore point at the very same row, which the
    // sharing test relies on. The default master of -1 means no master, so such an enemy leaves no
    // death record.
    auto data = std::make_shared<EnemyData>(std::move(kind), 100);
    return std::make_shared<CreateElementEnemyData>(data, std::move(route), false, 1, 2, boss, 0, 0.f, 0, noNeedToDestroy,
                                                    "", false, false, master, std::vector<int>{});
  }

  // Declared first, so it is built before the draw maker and torn down after it.
  masterdata_test::MasterDataWorld w;
  battle_test::NamedDrawMaker drawMaker;
  bool loaded = false;
  cEnemyData row;
};

// gtest builds a new fixture, and with it a new EnemyWorld, for each test, while the manager is
// reached through its shared instance. The world is declared before the manager reference, so the
// data is loaded by the time Instance() is called here.
class EnemyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    // A fixed seed makes the set-up offsets repeat from run to run; the core life of 200 is what
    // the goal test counts down from.
    GameRandom::Init(7);
    GameSystem::Instance()->SetCoreLife(200);
  }
  // One battle tick of the enemy family: before action, the buff pass, action, the hit queue.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      m.BeforeAction();
      for (const auto& e : m.GetBattleObjects()) {
        e->ClearParamBuff();
        e->UpdateParamBuff();
      }
      m.Action();
      // Runs after the action pass, so what the enemies queued is worked off in the same tick. A
      // full recovery by the manager also only adds a heal to this queue and takes effect no
      // earlier than here.
      DamageCalcManager::Instance()->Action();
      GameSystem::Instance()->CountupGameTime(1);
    }
  }
  // Ticks until the family is empty; false after max ticks.
  bool TickUntilGone(int max = 200) {
    // The test comes before the tick, so a family that already passes takes no step. It passes
    // over enemies that need no destroying, and is therefore true while only such enemies stand on
    // the field and none is still leaving.
    for (int i = 0; i < max && !m.IsExcludeAllBattleObject(); ++i) Tick();
    return m.IsExcludeAllBattleObject();
  }

  EnemyWorld world;
  EnemyManager& m = *EnemyManager::Instance();
};

TEST_F(EnemyTest, ReachingTheGoalCostsCoreLife) {
  struct Case {
    bool boss;
    bool noNeedToDestroy;
    bool endless;
    int cost;
  };
  // A plain enemy takes 1 (200 to 199), one that needs no destroying takes nothing, and a boss in
  // an endless quest takes 99 (200 to 101).
  for (const Case c : {Case{false, false, false, 1}, Case{false, true, false, 0}, Case{true, false, true, 99}}) {
    cQuestData quest;
    quest.id = 5;
    quest.isEndless = c.endless;
    // The endless flag belongs to the quest row, so the tables are replaced for each case before
    // the quest id is set to that row.
    QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(std::vector<cQuestData>{quest}),
                                         std::make_shared<cQuestChapterTable>(), std::make_shared<cQuestTrainingDataTable>(),
                                         std::make_shared<cQuestReleaseConditionDataTable>());
    GameSystem::Instance()->SetQuestId(5);
    GameSystem::Instance()->SetCoreLife(200);
    auto enemy = m.AddBattleObject(world.Record({Point(0, 0), Point(3, 0)}, c.boss, c.noNeedToDestroy));
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(TickUntilGone());
    EXPECT_EQ(GameSystem::Instance()->CoreLife(), 200 - c.cost) << c.boss << c.noNeedToDestroy;
    // Walking into the goal removes the enemy without counting as a kill.
    EXPECT_EQ(GameSystem::Instance()->KillCount(), 0);
  }
  // None of them had a master to bring it back: none leaves a record.
  EXPECT_TRUE(m.GetDeathObjects().empty());
}

TEST_F(EnemyTest, KillsAreCountedUnlessNotNeededAndABossThreeSecondsLater) {
  struct Case {
    bool boss;
    bool noNeedToDestroy;
    int atOnce;
    int later;
  };
  // The two numbers are the kills counted once the enemy is lost and those counted after the
  // boss's delay: a plain enemy gives 1 and 1, an unneeded one 0 and 0, a boss 0 and then 1.
  for (const Case c : {Case{false, false, 1, 1}, Case{false, true, 0, 0}, Case{true, false, 0, 1}}) {
    // The count carries on from case to case, so the checks compare differences against this
    // start.
    const int kills = GameSystem::Instance()->KillCount();
    auto enemy = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}, c.boss, c.noNeedToDestroy));
    ASSERT_NE(enemy, nullptr);
    Tick();
    enemy->Dead();
    for (int i = 0; i < 200 && !enemy->IsLost(); ++i) Tick();
    ASSERT_TRUE(enemy->IsLost());
    EXPECT_EQ(GameSystem::Instance()->KillCount() - kills, c.atOnce) << c.boss << c.noNeedToDestroy;
    // The boss's delay runs on the world's time, not on battle ticks: after 2.9 seconds nothing
    // has changed, and 0.2 more makes 3.1, past the three seconds.
    world.w.world.StepSeconds(2.9f);
    EXPECT_EQ(GameSystem::Instance()->KillCount() - kills, c.atOnce);
    world.w.world.StepSeconds(0.2f);
    EXPECT_EQ(GameSystem::Instance()->KillCount() - kills, c.later);
  }
}

TEST_F(EnemyTest, EachSetUpDrawsTwoValuesWhetherOrNotTheOffsetIsUsed) {
  for (const bool useRandom : {false, true}) {
    // Two draws by hand from seed 11 give the state a set-up should leave behind; the same seed is
    // then set again for the real one.
    GameRandom::Init(11);
    GameRandom::Range(0.f, 1.f);
    GameRandom::Range(0.f, 1.f);
    const auto expected = GameRandom::GetState();
    GameRandom::Init(11);
    auto record = world.Record({Point(0, 0), Point(5, 0)});
    record->UseRandom = useRandom;
    auto enemy = m.AddBattleObject(record);
    // With equal consumption the flag cannot shift later draws, so one enemy's setting leaves the
    // random results of the rest of the battle alone.
    EXPECT_EQ(GameRandom::GetState().x, expected.x) << useRandom;
    // The offset is centred on the route, hence half the range to either side.
    EXPECT_LE(std::fabs(enemy->RandomPos().x), Enemy::RandomPosRange / 2.f);
  }
}

TEST_F(EnemyTest, NamesAndTheWaveClearTest) {
  auto a = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}));
  auto b = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}, false, true));
  // A name is the manager's ClassName and a running number from 0, and the look-up by index uses
  // that same number.
  EXPECT_EQ(a->gameObject()->name(), "EnemyManager_0");
  EXPECT_EQ(b->gameObject()->name(), "EnemyManager_1");
  EXPECT_EQ(m.GetBattleObjectByIndex(1), b);
  EXPECT_EQ(m.GetBattleObjectByName("EnemyManager_7"), nullptr);
  EXPECT_FALSE(m.IsExcludeAllBattleObject());
  a->Dead();
  Tick();
  // a is still leaving; b does not need destroying.
  EXPECT_FALSE(m.IsExcludeAllBattleObject());
  for (int i = 0; i < 200 && !a->IsLost(); ++i) Tick();
  // Once a has left, only b remains, and the wave test skips it because it needs no destroying.
  EXPECT_TRUE(m.IsExcludeAllBattleObject());
  // Both enemies came from row 77, but the count covers only those still on the field, which
  // leaves b.
  EXPECT_EQ(m.GetBattleEnemyCountByEnemyIndex(77), 1);
}

TEST_F(EnemyTest, ModeChangeKeepsTheLifeRate) {
  struct Case {
    int targetId;
    int life;
    int lifeAfter;
  };
  // The share of life is kept, not the points: 400 of 1000 becomes 800 of 2000, and full life
  // stays full. 403 of 1000 must come back as exactly 403, with no point lost in the conversion.
  for (const Case c : {Case{78, 400, 800}, Case{79, 403, 403}, Case{78, 1000, 2000}}) {
    auto enemy = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}));
    Tick();
    enemy->LifePoint->SetPoint(c.life, true);
    // Taken just before the change, so that the comparison below sees only the draws made by the
    // new set-up.
    const auto before = GameRandom::GetState();
    enemy->SetModeChangeID(c.targetId);
    enemy->ModeChange();
    EXPECT_EQ(enemy->Data->Id(), c.targetId);
    EXPECT_EQ(enemy->Life(), c.lifeAfter) << c.targetId << " " << c.life;
    EXPECT_NE(GameRandom::GetState().x, before.x);  // the new set-up drew its offset
  }
}

// A shot's record waits out its flight, a field's its life; the hits made from it after the
// shooter changed mode name the new form.
TEST_F(EnemyTest, HitsCopiedAfterAModeChangeNameTheNewForm) {
  auto enemy = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}));
  auto blocker = MakeBlocker(1.f, 0.5f);
  Tick();
  const DamageCalculater shot(enemy.get(), nullptr, nullptr, true);
  // AddBlocker returns a new calculater and leaves its source as it was, so base is already a copy
  // carrying the old form's name.
  const auto base = shot.AddBlocker(nullptr);
  EXPECT_EQ(base->AttackerName(), GameRecorderData::LogName(enemy->AppIndex, "walker"));
  enemy->SetModeChangeID(78);
  enemy->ModeChange();
  // Made from base, not from the shot: the name has to be looked up again at the copy, or "walker"
  // would be carried along. The AppIndex in the name stays the same, as the enemy itself does.
  const auto hit = base->AddBlocker(blocker.get());
  EXPECT_EQ(hit->AttackerName(), GameRecorderData::LogName(enemy->AppIndex, "giant walker"));
}

TEST_F(EnemyTest, ModeChangeFromAZeroMaximumStartsWhole) {
  auto enemy = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}));
  Tick();
  // 5 points of a maximum of 0 give no usable rate, so the new form has to start at its full 2000
  // instead of dividing by zero.
  enemy->LifePoint->SetMaxPoint(0);
  enemy->LifePoint->SetPoint(5, true);
  enemy->SetModeChangeID(78);
  enemy->ModeChange();
  EXPECT_EQ(enemy->Life(), 2000);
}

TEST_F(EnemyTest, OnlyASlaveLeavesARecordOfItsDeath) {
  auto master = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}, true));
  auto lone = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}));
  // The master is added first, because its AppIndex is needed for the slave's record and the
  // manager looks it up on the field to link the two.
  auto slave = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}, false, false, master->AppIndex));
  Tick();
  lone->Dead();
  slave->Dead();
  for (int i = 0; i < 200 && !(lone->IsLost() && slave->IsLost()); ++i) Tick();
  // One tick more would also bring to light a record that arrived late for the lone enemy.
  Tick();
  ASSERT_EQ(m.GetDeathObjects().size(), 1u);
  EXPECT_EQ(m.GetDeathObjects().front()->SlaveMasterAppIndex, master->AppIndex);
}

TEST_F(EnemyTest, SlavesDieWithTheirMasterBossAndComeBackWhereTheyLeft) {
  auto master = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}, true));
  auto slave = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}, false, false, master->AppIndex));
  // The link is made while the slave is being added: the manager finds the master by the record's
  // index and gives it the slave's own.
  EXPECT_EQ(master->SlaveAppIndexHash().count(slave->AppIndex), 1u);
  Tick(3);
  // Read before the death, since the revived slave is a different object and has to take over this
  // place on the route.
  const int index = slave->NowRouteIndex();
  const float counter = slave->MoveCounter();
  slave->Dead();
  for (int i = 0; i < 200 && !slave->IsLost(); ++i) Tick();
  ASSERT_EQ(m.GetDeathObjects().size(), 1u);
  // The call first queues a heal for slaves still on the field, none here, then takes the matching
  // records out of the list and adds an enemy from each. The list is therefore empty afterwards,
  // and a second call would not revive the same slave twice.
  m.ResurrectionEnemyBySlaveMasterAppIndex(master->AppIndex, false, false);
  EXPECT_TRUE(m.GetDeathObjects().empty());
  // The revived slave is the latest addition and so the last in the list.
  auto back = m.GetBattleObjects().back();
  EXPECT_NE(back, slave);
  // A revived slave neither holds up the end of the wave nor drops anything.
  EXPECT_TRUE(back->IgnoreDestroyTargetFlag());
  EXPECT_TRUE(back->DropId().empty());
  EXPECT_EQ(back->NowRouteIndex(), index);
  EXPECT_FLOAT_EQ(back->MoveCounter(), counter);
  // The master's death takes its slaves with it.
  master->Dead();
  // Checked without a tick in between: the slaves are marked within the master's own Dead call.
  EXPECT_TRUE(back->IsDeleteStandby());
}

// Enemies of one kind share what stays read-only (the kind's ability rows, the attack-motion table)
// and keep their own state; a master row or motion table read anew reaches only enemies made after it.
TEST_F(EnemyTest, EnemiesOfAKindShareTheirRowsAndMotionsAndStayIndependent) {
  using Key = Character::AttackMotion;
  const std::vector<cMapPointData1> route{Point(0, 0), Point(300, 0)};
  // One row pointer for a, b, d and e, so whatever is shared per kind can be compared by address.
  const auto kind = GameDataFactory::Instance()->GetEnemyData(kAbilityEnemy);
  ASSERT_NE(kind, nullptr);
  auto a = m.AddBattleObject(world.RecordOf(kind, route));
  auto b = m.AddBattleObject(world.RecordOf(kind, route));
  ASSERT_EQ(a->Abilities().size(), 1u);
  ASSERT_EQ(b->Abilities().size(), 1u);
  const Ability& ofA = *a->Abilities()[0];
  const Ability& ofB = *b->Abilities()[0];
  EXPECT_EQ(ofA.Data().id, kEnemyAbility);
  EXPECT_EQ(ofB.Data().id, kEnemyAbility);
  EXPECT_NE(&ofA, &ofB);
  // Addresses are compared, not contents: the ability objects differ while the row behind them is
  // a single one. The talents and their data, by contrast, are separate for each enemy.
  EXPECT_EQ(&ofA.Data(), &ofB.Data()) << "one row serves the kind";
  ASSERT_EQ(ofA.Talents().size(), 1u);
  ASSERT_EQ(ofB.Talents().size(), 1u);
  EXPECT_NE(ofA.Talents()[0], ofB.Talents()[0]);
  EXPECT_NE(ofA.Talents()[0]->GetTalentData(), ofB.Talents()[0]->GetTalentData());
  EXPECT_EQ(ofA.OwnerObject(), a.get());
  EXPECT_EQ(ofB.OwnerObject(), b.get());
  EXPECT_EQ(&a->AttackMotionData(), &b->AttackMotionData());
  // Motion 31 has no row yet, so the normal attack plays the fallback, whose id is 0.
  EXPECT_EQ(a->AttackMotionData().at(Key::Normal).motionName, "attack");
  EXPECT_EQ(a->AttackMotionList().size(), b->AttackMotionList().size());

  // What one enemy changes stays its own.
  a->StopAbility();
  EXPECT_TRUE(ofA.IsStop());
  EXPECT_FALSE(ofB.IsStop());
  a->SetMoveRoute({Point(0, 0), Point(0, 300)}, 0, 0.f, 0);
  EXPECT_FLOAT_EQ(b->MoveRoute().back().m_pos.x, 300.f);
  EXPECT_FLOAT_EQ(a->MoveRoute().back().m_pos.y, 300.f);

  // A master row of the same id read anew, here without the ability: its own rows.
  auto reread = std::make_shared<cEnemyData>(*kind);
  // The copy keeps id 80 but lies at another address. Rows remembered by id alone would hand c the
  // ability that this row no longer has.
  reread->ability = {0, 0, 0, 0, 0};
  auto c = m.AddBattleObject(world.RecordOf(reread, route));
  EXPECT_TRUE(c->Abilities().empty());
  // Made after c from the first row, to show that the reread one has not displaced its abilities.
  auto d = m.AddBattleObject(world.RecordOf(kind, route));
  ASSERT_EQ(d->Abilities().size(), 1u);
  EXPECT_EQ(d->Abilities()[0]->Data().id, kEnemyAbility);

  // A motion table read anew with the kind's master motion: later enemies play it.
  cMotionDataTable motions;
  cMotionData master;
  master.id = kEnemyMotion;
  master.motionName = "skill_attack";
  motions.table = {master};
  // Replaces the table under its old name; the second Preload is what makes it known. The enemy
  // made afterwards finds motion 31, while a keeps the table it was set up with.
  world.w.source->AddTable("motion_data.asset", motions);
  ASSERT_TRUE(world.w.Run(world.w.manager->Preload()));
  auto e = m.AddBattleObject(world.RecordOf(kind, route));
  EXPECT_NE(&e->AttackMotionData(), &a->AttackMotionData());
  EXPECT_EQ(e->AttackMotionData().at(Key::Normal).id, kEnemyMotion);
  EXPECT_EQ(e->GetAttackAnimName(Key::Normal), "skill_attack");
  EXPECT_EQ(a->AttackMotionData().at(Key::Normal).id, 0);
  EXPECT_EQ(a->GetAttackAnimName(Key::Normal), "attack");

  // A mode change takes the rows and the motions of the new kind.
  a->SetModeChangeID(77);
  a->ModeChange();
  EXPECT_TRUE(a->Abilities().empty());
  EXPECT_EQ(b->Abilities().size(), 1u);
}

TEST_F(EnemyTest, PushOutTowardTheNearerFreePointOrNotAtAll) {
  struct Case {
    float blockerX;
    int warpBehind;
    int warpAhead;
    bool moves;
    bool back;
  };
  // The enemy stands at 1.5 between points 2 and 3; the blocker covers points 1 to 4.
  for (const Case c : {Case{1.6f, 0, 0, true, true}, Case{1.4f, 0, 0, true, false}, Case{1.6f, 1, 0, true, false},
                       Case{1.6f, 1, 1, false, false}}) {
    std::vector<cMapPointData1> route{Point(0, 0), Point(1, 0), Point(1.2f, 0), Point(1.8f, 0), Point(2, 0), Point(3, 0)};
    route[1].m_warp = c.warpBehind;
    route[4].m_warp = c.warpAhead;
    auto record = world.Record(route);
    // Starts the enemy in the middle of its route: point 2 at x 1.2 plus 0.3 already walked gives
    // 1.5, with no tick needed.
    record->NowRouteIndex = 2;
    record->MoveCounter = 0.3f;
    record->MoveWaitCounter = 5;
    auto enemy = m.AddBattleObject(record);
    ASSERT_FLOAT_EQ(enemy->GetPosition().x, 1.5f);
    auto blocker = MakeBlocker(c.blockerX, 0.6f);
    enemy->AttackData()->ReBlock(blocker.get());
    enemy->ActionUpdate();
    EXPECT_EQ(enemy->IsPushOutDoing(), c.moves) << c.blockerX << " " << c.warpBehind << c.warpAhead;
    if (c.moves) {
      EXPECT_EQ(enemy->IsPushBack(), c.back) << c.blockerX << " " << c.warpBehind;
      EXPECT_EQ(enemy->GetPosition().x < 1.5f, c.back);
    } else {
      EXPECT_FLOAT_EQ(enemy->GetPosition().x, 1.5f);
    }
  }
}

// A blocker named between two steps stops the walk at the next one (the enemy faces it), and the
// walk goes on once the blocker is gone from the list.
TEST_F(EnemyTest, AWalkingEnemyStopsForANewBlockerAndWalksOnWithoutIt) {
  auto enemy = m.AddBattleObject(world.Record({Point(0, 0), Point(100, 0)}));
  // The state alone may change before the first step, so some distance walked is asked for as
  // well.
  const auto walking = [&enemy] { return enemy->ActionState() == State::Move && enemy->MoveCounter() > 0.f; };
  for (int i = 0; i < 200 && !walking(); ++i) Tick();
  ASSERT_TRUE(walking());
  ASSERT_TRUE(enemy->IsLookAtRight());
  // Behind the enemy and out of its push-out reach.
  auto blocker = MakeBlocker(enemy->GetPosition().x - 5.f, 0.f);
  // Noted before the blocker is named, as the enemy must not gain any ground from here on.
  const float stoppedAt = enemy->GetPosition().x;
  enemy->AttackData()->ReBlock(blocker.get());
  Tick();  // no step, and the wait asked for
  EXPECT_FLOAT_EQ(enemy->GetPosition().x, stoppedAt);
  EXPECT_EQ(enemy->NextActionState(), State::Wait);
  Tick(3);
  EXPECT_NE(enemy->ActionState(), State::Move);
  EXPECT_FLOAT_EQ(enemy->GetPosition().x, stoppedAt);
  // The blocker stands 5 to the left, so facing it turns the enemy away from its walking
  // direction.
  EXPECT_FALSE(enemy->IsLookAtRight());
  enemy->AttackData()->ClearBlock();
  for (int i = 0; i < 200 && !walking(); ++i) Tick();
  ASSERT_TRUE(walking());
  // The counter kept its value during the stop, so walking() can hold before a new step is made;
  // this tick makes sure of one.
  Tick();
  EXPECT_GT(enemy->GetPosition().x, stoppedAt);
  EXPECT_TRUE(enemy->IsLookAtRight());
}

TEST_F(EnemyTest, ANearEnemySparesUnitsItMayNotReach) {
  // Set before Record copies the row, otherwise the enemy would not get these values.
  world.row.hitType = eDamageCalcType::Physical;
  world.row.targetType = eEngageType::Ground;
  auto enemy = m.AddBattleObject(world.Record({Point(0, 0), Point(300, 0)}));
  struct Case {
    int summonType;
    eSummonPointType point;
    int blockNum;
    bool attacked;
  };
  // Without a deploy point (type 0) a unit is open to attack. For type 1 on a Near point the block
  // number decides: 0 is attacked, 1 is spared. For type 3 with block number 0 the point decides:
  // All is attacked, Near is spared.
  for (const Case c : {Case{0, eSummonPointType::None, 1, true}, Case{1, eSummonPointType::Near, 0, true},
                       Case{1, eSummonPointType::Near, 1, false}, Case{2, eSummonPointType::Far, 0, false},
                       Case{3, eSummonPointType::All, 0, true}, Case{3, eSummonPointType::Near, 0, false},
                       Case{4, eSummonPointType::Warp, 1, true}}) {
    auto unit = MakeBlocker(1.f, 0.f);
    unit->Data = std::make_shared<EnemyData>(std::make_shared<cEnemyData>(world.row), 100);
    unit->summonType = c.summonType;
    unit->pointType = c.point;
    auto attack = std::make_shared<AttackData>(unit.get(), nullptr);
    attack->SetBlockNum(c.blockNum);
    unit->SetAttackSetup(attack);
    EXPECT_EQ(enemy->AttackData()->IsAttackTarget(*unit), c.attacked) << c.summonType << " " << c.blockNum;
    // A player-side object of another type, asked between two units, tells of no deploy point.
    auto plain = engine::GameObject::Create("plain")->AddComponent<battle_test::TestBattleObject>();
    plain->SetPosition({1.f, 0.f, 0.f}, false);
    // Same data and block number as the unit, so the missing deploy-point interface is the
    // difference that counts.
    plain->Data = unit->Data;
    auto plainAttack = std::make_shared<AttackData>(plain.get(), nullptr);
    plainAttack->SetBlockNum(c.blockNum);
    plain->SetAttackSetup(plainAttack);
    EXPECT_TRUE(enemy->AttackData()->IsAttackTarget(*plain)) << c.summonType << " " << c.blockNum;
  }
  // A far attack spares nobody, and neither does the near one again once the enemy is gone.
  auto spared = MakeBlocker(1.f, 0.f);
  spared->Data = std::make_shared<EnemyData>(std::make_shared<cEnemyData>(world.row), 100);
  spared->summonType = 2;
  spared->pointType = eSummonPointType::Far;
  spared->SetAttackSetup(std::make_shared<AttackData>(spared.get(), nullptr));
  // Cloned while the enemy lives, because the last check needs an attack that outlasts it.
  const std::shared_ptr<AttackData> attack = enemy->AttackData()->Clone();
  EXPECT_FALSE(attack->IsAttackTarget(*spared));
  // A missile id other than 0 makes this a far attack. Setting it back to 0 spares the unit again,
  // so the rule is worked out at each question and not stored.
  enemy->AttackData()->SetMissileId(1);
  EXPECT_TRUE(enemy->AttackData()->IsAttackTarget(*spared));
  enemy->AttackData()->SetMissileId(0);
  EXPECT_FALSE(enemy->AttackData()->IsAttackTarget(*spared));
  engine::DestroyImmediate(enemy->gameObject());
  EXPECT_TRUE(attack->IsAttackTarget(*spared));
}

// The pass resolves its enemies once: an enemy that a step before its own turn destroyed takes no
// step, and the ones after it still take theirs.
TEST_F(EnemyTest, AnEnemyGoneDuringThePassTakesNoStepAndTheOthersGoOn) {
  std::vector<engine::Ref<Enemy>> enemies;
  for (int i = 0; i < 3; ++i) enemies.push_back(m.AddBattleObject(world.Record({Point(0, 0), Point(100, 0)})));
  const auto walking = [&enemies] {
    return std::all_of(enemies.begin(), enemies.end(), [](const engine::Ref<Enemy>& e) { return e->MoveCounter() > 0.f; });
  };
  for (int i = 0; i < 200 && !walking(); ++i) Tick();
  ASSERT_TRUE(walking());
  // A raw pointer beside the handle: the handle turns null on destruction, but the counter still
  // has to be read afterwards. That works only until FlushReleased below gives the memory up.
  Enemy* const gone = enemies[1].get();
  bool destroyed = false;
  // Enemy 0 is first in the pass, so its callback destroys enemy 1 before that one's turn. The
  // callback refers to locals of this test, which must outlive it.
  enemies[0]->GetInGameObjectData().GetInGameObjectEvent()->AddCompleteCheck(
      [&] {
        destroyed = true;
        engine::DestroyImmediate(gone->gameObject());
      },
      true);
  float goneBefore = 0.f;
  float lastBefore = 0.f;
  for (int i = 0; i < 200 && !destroyed; ++i) {
    // Sampled before each tick, so when the loop ends both values date from just before the tick
    // that destroyed the enemy.
    goneBefore = gone->MoveCounter();
    lastBefore = enemies[2]->MoveCounter();
    Tick();
  }
  ASSERT_TRUE(destroyed);
  EXPECT_EQ(enemies[1], nullptr);
  // Once the release count has moved, the pass drops its resolved pointers and asks the handles:
  // enemy 1 gives null and is skipped, enemy 2 is still found and steps.
  EXPECT_EQ(gone->MoveCounter(), goneBefore);
  EXPECT_GT(enemies[2]->MoveCounter(), lastBefore);
  engine::detail::FlushReleased();
  // The two left have a route of 100 to walk, hence the higher limit than the default 200.
  ASSERT_TRUE(TickUntilGone(2000));
}

TEST_F(EnemyTest, AGoneEnemysBlockServesTheNextEnemyWhichStartsAsANewOne) {
  const auto record = [this](bool boss = false) { return world.Record({Point(0, 0), Point(3, 0)}, boss); };
  // Destroying alone does not hand the memory back; the flush does, and without it the next enemy
  // could not get the same block.
  const auto end = [](const engine::Ref<Enemy>& enemy) {
    engine::DestroyImmediate(enemy->gameObject());
    engine::detail::FlushReleased();
  };
  engine::Ref<Enemy> gone = m.AddBattleObject(record());
  ASSERT_NE(gone, nullptr);
  // These values differ from those of a new enemy, so anything left over in the reused block would
  // show in the checks on the next one.
  gone->IsCountUpTarget = true;
  gone->Params = {4, 5};
  gone->LifePoint->SetPoint(7);
  // Kept as a bare address and only compared, as the object behind it is about to go.
  const void* block = gone.get();
  end(gone);
  ASSERT_EQ(gone, nullptr);

  const engine::Ref<Enemy> next = m.AddBattleObject(record());
  ASSERT_NE(next, nullptr);
  // Same address as before, yet the old handle must not come back to life with the new occupant.
  EXPECT_EQ(static_cast<const void*>(next.get()), block);
  // The handle of the gone enemy stays empty, and the new one starts as any other.
  EXPECT_EQ(gone, nullptr);
  EXPECT_FALSE(next->IsCountUpTarget);
  EXPECT_TRUE(next->Params.empty());
  EXPECT_EQ(next->Life(), 1000);

  // A boss's block (of the same size or not) serves a plain enemy after it, never a live one.
  engine::Ref<Enemy> boss = m.AddBattleObject(record(true));
  ASSERT_NE(boss, nullptr);
  // next is still alive in its block, so the boss has to get a different one.
  EXPECT_NE(static_cast<const void*>(boss.get()), static_cast<const void*>(next.get()));
  end(boss);
  const engine::Ref<Enemy> after = m.AddBattleObject(record());
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(boss, nullptr);
  EXPECT_NE(static_cast<const void*>(after.get()), static_cast<const void*>(next.get()));
  // After a boss has held and left a block, the enemy made next must be plain in type and life.
  EXPECT_EQ(after->ObjectType(), eBattleObjectType::Enemy);
  EXPECT_EQ(after->Life(), 1000);
  ASSERT_TRUE(TickUntilGone());
}

}  // namespace
