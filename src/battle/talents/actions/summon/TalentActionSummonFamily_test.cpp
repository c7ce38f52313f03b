/*
 * Tests the summon actions by building them from their type numbers and running them against the
 * real manager singletons. Actions that defer their work are checked in two steps: Run shows what
 * was queued, then the late actions or the routine are run by hand. Many cases check that nothing
 * happens when a point, record, route or owner is unsuitable. Because the managers and queues are
 * shared by the whole process, the fixture empties them around each test.
 */
#include "battle/talents/actions/summon/TalentActionSummonFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/battle/EnemyData.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/testing/World.h"
#include "masterdata/battle/cEnemySummonDataTable.h"
#include "masterdata/battle/cTokenDataTable.h"

namespace {

using players_test::PlayersWorld;
using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using talents_test::Params;

// Creates the action through the type-number lookup, so a test also covers that the number leads
// to the right class. The defaults are a passive trigger aimed at the owner.
std::shared_ptr<TalentAction> Make(int type, const std::vector<std::vector<int>>& params,
                                   TriggerTiming trigger = TriggerTiming::Passive, RangeType range = RangeType::Owner) {
  auto action = std::shared_ptr<TalentAction>(TalentDefine::GetTalentAction(type));
  action->Setup(type, Params(params), nullptr, trigger, BuffParamData::BuffTiming::Normal, range,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

// A deploy-point manager holding these points by id, as the map hands them over.
std::shared_ptr<SummonPointManager> PointsById(std::vector<std::pair<int, std::shared_ptr<SummonPoint>>> points) {
  auto manager = std::make_shared<SummonPointManager>();
  SummonPointManager::PointTable table;
  // The vector was taken by value, so its points can be moved into the table without touching the
  // caller's own pointers.
  for (auto& [id, point] : points) table.insert({id, std::move(point)});
  manager->AddPoint(nullptr, std::move(table));
  return manager;
}

// An empty component that gives StartRoutine a behaviour to run on.
class SummonRoutineHost : public engine::Behaviour {};

// An enchant token of card 101 that fits every deploy point.
std::shared_ptr<TokenData> EnchantToken() {
  cTokenData row;
  row.id = 55;
  row.category = TokenData::Category::Enchant;
  row.stock = 1;
  row.summonType = eSummonPointType::All;
  // Card and job are copied out of the factory through unchecked pointers, so the master data must
  // be loaded first; SetUp asserts that.
  auto card = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
  cJobData job = *GameDataFactory::Instance()->GetJobData(100, 0);
  return std::make_shared<TokenData>(row, nullptr, std::make_shared<const cUnitCard>(card), job, 0, 1, 0, 1, 0, false, true);
}

// The world member steps the routines, and the players member loads the data that the units are
// built from.
class TalentSummonActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on missing data.
    ASSERT_TRUE(players.loaded);
    PlayersWorld::Budget(100, 10);
    // Tests below count the entries of both queues exactly, so leftovers from elsewhere must go
    // first.
    GameSystem::Instance()->ClearLateAction();
    GameSystem::Instance()->ClearMainPhaseEvent();
  }
  void TearDown() override {
    TokenManager::Instance()->Clear();
    PlayerManager::Instance()->Clear();
    EnemyManager::Instance()->Clear();
    GameSystem::Instance()->ClearLateAction();
    GameSystem::Instance()->ClearMainPhaseEvent();
    // The point manager is set by single tests, so it is taken out here to keep it from reaching
    // the next one.
    GameSystem::Instance()->SetSummonPointManager(nullptr);
  }
  // Goes through Execute rather than ActExecute, so the checks of the base class take part. The
  // result is true even in several cases where the action finds nothing to do.
  static bool Run(TalentAction& action, BattleObject* owner, BattleObject* guest = nullptr) {
    return action.Execute(owner, guest, nullptr, nullptr);
  }
  // Runs the main-phase routine of the action to its end.
  bool RunRoutine(TalentAction& action) {
    // Starts ExecuteFunction directly instead of through the main-phase queue, so an event queued
    // by Run stays there. Null data is fine because both routines ignore it. The result is false
    // if the routine is still running after the 300-step limit.
    auto host = engine::GameObject::Create("host")->AddComponent<SummonRoutineHost>();
    auto handle = host->StartRoutine(action.ExecuteFunction(nullptr));
    return world.StepUntil([&] { return !handle.IsRunning(); }, 300);
  }

  engine::testing::World world;
  PlayersWorld players;
};

TEST_F(TalentSummonActionTest, TriggersMapToTheirActivateTimings) {
  struct Case {
    int type;
    TriggerTiming trigger;
    ActivateTiming expected;
  };
  // The 1090 rows cover its own timing switch, including the default branch; the 1044 and 1017
  // rows cover the mapping these classes inherit.
  const Case cases[] = {
      {1090, TriggerTiming::Passive, ActivateTiming::DeadlyForBlocker},
      {1090, TriggerTiming::Summon, ActivateTiming::DeadlyForBlocker},
      {1090, TriggerTiming::Sortie, ActivateTiming::DeadlyForBlocker},
      {1090, TriggerTiming::Dead, ActivateTiming::None},
      {1044, TriggerTiming::Passive, ActivateTiming::Instant},
      {1044, TriggerTiming::Block, ActivateTiming::None},
      {1017, TriggerTiming::Summon, ActivateTiming::Instant},
  };
  for (const Case& c : cases) {
    // Five parameter rows are enough for each type here, as 1044 needs the most with five. The
    // type is printed on failure to tell the rows apart.
    EXPECT_EQ(Make(c.type, {{1}, {1}, {1}, {1}, {1}}, c.trigger)->ActivateTiming(), c.expected) << c.type;
  }
  EXPECT_FALSE(Make(1027, {{1}})->IsConditionCheck());
  EXPECT_FALSE(Make(1017, {{1}})->IsConditionCheck());
  // The extra index repeats parameter 0, which names the token or unit that the action will
  // create.
  EXPECT_EQ(Make(1017, {{55}})->ExtraTokenIndex(), 55);
  EXPECT_EQ(Make(1016, {{56}})->ExtraTokenIndex(), 56);
  EXPECT_EQ(Make(1044, {{101}, {1}, {1}, {0}, {0}})->ExtraPlayerIndex(), 101);
}

TEST_F(TalentSummonActionTest, RevivalHappensOnce) {
  chara_test::CharacterWorld chars;
  auto unit = chars.Make();
  auto revival = Make(1090, {{50}}, TriggerTiming::Passive);
  // Zero life stands for the deadly hit; the action is then run by hand.
  unit->LifePoint->SetPoint(0);
  Run(*revival, unit.get());
  // With 50 as the parameter this unit comes back with 500 points.
  EXPECT_EQ(unit->LifePoint->Point(), 500);
  EXPECT_EQ(unit->Data->Statistics()->RevivalCount, 1);
  // A later deadly hit is not prevented.
  unit->LifePoint->SetPoint(0);
  // RevivalCount is now 1, so the action returns before Revive and life stays at 0.
  Run(*revival, unit.get());
  EXPECT_EQ(unit->LifePoint->Point(), 0);
  EXPECT_EQ(unit->Data->Statistics()->RevivalCount, 1);
  // Without a character nothing happens.
  EXPECT_TRUE(Run(*revival, battle_test::MakeObject(eBattleObjectType::Enemy).get()));
}

TEST_F(TalentSummonActionTest, SlaveActionsRunAfterTheUnitsWithTheOwnersAppIndex) {
  chara_test::CharacterWorld chars;
  auto master = chars.Make();
  // A number other than the default makes it visible that the index was copied from the owner.
  master->AppIndex = 12;
  auto summon = Make(1069, {{3}});
  auto resurrect = Make(1070, {});
  EXPECT_EQ(static_cast<TalentActionSummonSlave&>(*summon).m_ownerAppIndex,
            CreateElementEnemyData::InvalidSlaveMasterAppIndex);
  Run(*summon, master.get());
  Run(*resurrect, master.get());
  EXPECT_EQ(static_cast<TalentActionSummonSlave&>(*summon).m_ownerAppIndex, 12);
  EXPECT_EQ(static_cast<TalentActionResurrectionSlave&>(*resurrect).m_ownerAppIndex, 12);
  // One late function per action: running them has queued the work but not done it.
  EXPECT_EQ(GameSystem::Instance()->LateActionCount(), 2);
  // Without a map or slaves, the late work finds nothing to do.
  GameSystem::Instance()->ExecuteLateAction();
  GameSystem::Instance()->ClearLateAction();

  // Without an owner nothing is registered.
  Run(*Make(1069, {{3}}), nullptr);
  // ActExecute returns on a null owner before it registers anything, so the queue stays empty.
  Run(*Make(1070, {}), nullptr);
  EXPECT_EQ(GameSystem::Instance()->LateActionCount(), 0);
}

TEST_F(TalentSummonActionTest, SummonRestrictJoinsBothStandbyLists) {
  const auto data = PlayersWorld::Unit();
  auto& players = *PlayerManager::Instance();
  // Both values of the flag are tried before and after the run, so that each standby list is shown
  // to change from open to restricted.
  EXPECT_FALSE(players.CheckSummonRestrict(*data, false));
  EXPECT_FALSE(players.CheckSummonRestrict(*data, true));
  // This action does not use its owner, so null is enough.
  Run(*Make(1027, {{1}}, TriggerTiming::Passive, RangeType::None), nullptr);
  EXPECT_TRUE(players.CheckSummonRestrict(*data, false));
  EXPECT_TRUE(players.CheckSummonRestrict(*data, true));
}

TEST_F(TalentSummonActionTest, EnemySummonRevisionDefaultsToAHundred) {
  struct Case {
    int revision;
    int expected;
  };
  // The limit lies between 0 and 1: the first two rows fall back to 100, and the last two keep
  // their own value.
  const Case cases[] = {{0, 100}, {-5, 100}, {1, 1}, {150, 150}};
  for (const Case& c : cases) {
    cEnemySummonData row;
    row.statusRevision = c.revision;
    EXPECT_EQ(TalentActionSummonEnemy::StatusRevision(row), c.expected) << c.revision;
  }
  // Without a map route or summon record the routine ends and nobody appears.
  auto action = Make(1045, {{301}, {1}, {2}});
  Run(*action, nullptr);
  // Run alone leaves one queued event; the enemy would be created in the routine, which is started
  // next.
  EXPECT_EQ(GameSystem::Instance()->GetMainPhaseEvent().size(), 1u);
  ASSERT_TRUE(RunRoutine(*action));
  EXPECT_TRUE(EnemyManager::Instance()->GetBattleObjects().empty());
}

TEST_F(TalentSummonActionTest, SummonPlayerNeedsAPointThatTakesTheUnit) {
  auto keptOut = PlayersWorld::Point();
  // The point exists but refuses units, which tests CanSummon apart from the failed lookup of
  // point 1.
  keptOut->ToKeepOut(1, 0, 0);
  GameSystem::Instance()->SetSummonPointManager(PointsById({{2, keptOut}}));
  for (int point : {1, 2}) {  // missing, kept out
    auto action = Make(1044, {{101}, {point}, {1}, {0}, {0}});
    Run(*action, nullptr);
    ASSERT_TRUE(RunRoutine(*action));
    EXPECT_TRUE(PlayerManager::Instance()->GetBattleObjects().empty()) << point;
  }
  // One event per pass of the loop: the failed summons were still queued, since the point is not
  // looked at until the routine runs.
  EXPECT_EQ(GameSystem::Instance()->GetMainPhaseEvent().size(), 2u);
}

TEST_F(TalentSummonActionTest, UnitPlacementNeedsAFreePointAndItsRecord) {
  auto taken = PlayersWorld::Point();
  ASSERT_NE(PlayersWorld::Deploy(PlayersWorld::Unit(), taken), nullptr);
  // Inactive but free, so the action gets past the IsSummoned check and its effect on visibility
  // can be seen.
  auto hidden = PlayersWorld::Point();
  hidden->SetPointActive(false);
  GameSystem::Instance()->SetSummonPointManager(PointsById({{1, taken}, {2, hidden}}));
  // Taken after the deployment above, so the unit on the taken point is already part of the count.
  const size_t before = PlayerManager::Instance()->GetBattleObjects().size();
  // Held by a unit: nothing happens.
  Run(*Make(1031, {{7}, {1}}), nullptr);
  // Free, but no record of group 7 on it: the point is shown and nobody is placed.
  Run(*Make(1031, {{7}, {2}}), nullptr);
  // The point is activated before the record lookup fails, which is why it is visible with nobody
  // on it.
  EXPECT_FALSE(hidden->IsHide());
  // No point at all.
  EXPECT_TRUE(Run(*Make(1031, {{7}, {3}}), nullptr));
  EXPECT_EQ(PlayerManager::Instance()->GetBattleObjects().size(), before);
}

TEST_F(TalentSummonActionTest, TokenSummonLaysTheOwnersTokenOnEveryListedUnit) {
  std::vector<engine::Ref<Player>> units;
  for (int i = 0; i < 3; ++i) {
    // Every unit gets a point of its own, as the action passes over units without one.
    units.push_back(PlayersWorld::Deploy(PlayersWorld::Unit(), PlayersWorld::Point(eSummonPointType::Near, 1.f + i)));
    ASSERT_NE(units.back(), nullptr);
  }
  engine::Ref<Player> owner = units[0];
  // Given beforehand so that the action finds this token and does not have to build number 55 from
  // the token table.
  owner->AddSummonToken(EnchantToken());
  const auto token = owner->GetSummonTokenData();
  // One run over the list of all units: a token on each of the three.
  auto action = Make(1017, {{55}, {0}}, TriggerTiming::Passive, RangeType::FriendAll);
  action->Execute(owner.get(), nullptr, nullptr, nullptr);
  // The same pointer afterwards shows that the token data was reused, although three Token objects
  // were made from it.
  EXPECT_EQ(owner->GetSummonTokenData(), token);
  EXPECT_EQ(TokenManager::Instance()->GetBattleObjects().size(), 3u);

  // A token owner summons nothing.
  auto tokenOwner = battle_test::MakeObject(eBattleObjectType::Player);
  // Token data makes this object fail the owner check, even though a valid guest is passed along.
  tokenOwner->Data = PlayersWorld::Token(TokenData::Category::Enchant);
  EXPECT_TRUE(Make(1017, {{55}})->Execute(tokenOwner.get(), units[1].get(), nullptr, nullptr));
  EXPECT_EQ(TokenManager::Instance()->GetBattleObjects().size(), 3u);
}

TEST_F(TalentSummonActionTest, ATokenMadeForAnOwnerKeepsTheOwnersDataAfterTheOwnerLetsItGo) {
  // An enemy's data goes with the enemy.
  auto enemy = BattleObject::CreateBase<chara_test::TestCharacter>(
      std::make_shared<EnemyData>(std::make_shared<const cEnemyData>(), 100), "");
  ASSERT_NE(enemy, nullptr);
  // A weak pointer watches the data without keeping it alive, so it cannot hide a missing hold by
  // the token.
  const std::weak_ptr<CharacterDataBase> data = enemy->Data;
  const int level = enemy->Data->Level();
  // A token row naming its own card, so an owner that is no unit can have it.
  auto tokens = std::make_shared<cTokenDataTable>();
  cTokenData row;
  row.id = 2;
  row.summonIndex = 101;
  tokens->table = {row};
  auto& factory = *GameDataFactory::Instance();
  const auto kept = factory.TokenDataTable;
  // The factory is shared, so its table is swapped just for this run and put back before the
  // assertions, which could end the test early.
  factory.TokenDataTable = tokens;
  EXPECT_TRUE(Run(*Make(1016, {{2}}), enemy.get()));
  factory.TokenDataTable = kept;
  const std::shared_ptr<TokenData> token = enemy->GetServantTokenData();
  ASSERT_NE(token, nullptr);
  // Drops the enemy's own reference. The data can now survive only through the token's hold.
  enemy->Data = nullptr;
  ASSERT_FALSE(data.expired());
  EXPECT_EQ(token->Owner(), data.lock().get());
  // Compared with the level read earlier, to show that the token can still reach its owner's data.
  EXPECT_EQ(token->Level(), level);
}

TEST_F(TalentSummonActionTest, TokenStockIgnoresEnemiesAndTokens) {
  auto token = battle_test::MakeObject(eBattleObjectType::Player);
  token->Data = PlayersWorld::Token(TokenData::Category::Summon);
  // With the default owner range the token itself is the target, and IsToken turns it away.
  EXPECT_TRUE(Run(*Make(1084, {{2}}), token.get()));
  chara_test::CharacterWorld chars;
  auto enemy = chars.Make();
  // This character's data is not player data, so the cast ends both the increase and the recovery.
  EXPECT_TRUE(Run(*Make(1084, {{2}}), enemy.get()));
  EXPECT_TRUE(Run(*Make(1085, {{2}}), enemy.get()));
  // None of the three runs left an entry in the standby list.
  EXPECT_TRUE(PlayerManager::Instance()->StandbyPlayerController.StandbyDataList().empty());
}

}  // namespace
