/*
 * Runs the command layer against real players, summon points and sortie points while the recorder
 * is on. Most tests call the Act functions directly and compare the pool, the units and the record
 * list before and after; the last one goes through the Queue functions and steps the recorder by
 * hand, to see input waiting, carried out and held over. Players, points and recorder are
 * singletons shared by the tests, so the fixture starts a recording before each test and clears
 * them after it.
 */
#include "battle/stage/commands/GameCmdExecuter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/talents/skills/SpSkill.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "engine/core/Debug.h"
#include "masterdata/battle/BomDataTable.h"

namespace {

// A real skill row: cool and duration in ticks, the same at every level.
template <class S = Skill>
std::shared_ptr<S> MakeSkill(int id, int cool, int duration) {
  cSkillData row;
  row.id = id;
  // Equal minimum and maximum leave nothing for the level to change; a cool time of 0 makes a
  // skill that is ready at once.
  row.minCoolTime = row.maxCoolTime = cool;
  row.minDurationTime = row.maxDurationTime = duration;
  return std::make_shared<S>(row, nullptr);
}

using players_test::PlayersWorld;
using Params = std::vector<std::string>;

class GameCmdExecuterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    GameRecorder::Instance()->Start();
  }
  void TearDown() override {
    GameRecorder::Instance()->Stop();
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->SetSummonPointManager(nullptr);
  }
  static GameCmdExecuter& Cmd() { return *GameCmdExecuter::Instance(); }
  static const std::vector<std::unique_ptr<GameRecordData>>& Records() { return GameRecorder::Instance()->RecordDataList(); }
  static std::shared_ptr<SummonPoint> Point(int id, float x) {
    auto point = PlayersWorld::Point(eSummonPointType::Near, x);
    // The id is what GetIndex returns, so it is the number expected in the records and the key in
    // Chain's table.
    point->m_id = id;
    return point;
  }
  // The points as the battle's table, each linked to the next one.
  static void Chain(const std::vector<std::shared_ptr<SummonPoint>>& points) {
    auto manager = std::make_shared<SummonPointManager>();
    SummonPointManager::PointTable table;
    // The table is keyed by index and emplace ignores a repeated key, so the points of one chain
    // need different ids.
    for (const auto& point : points) table.emplace(point->GetIndex(), point);
    manager->AddPoint(nullptr, std::move(table));
    // Comparing i + 1 with the size, instead of i with the size less one, keeps an empty list from
    // wrapping around.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      manager->AddEdgePoint(points[i]->GetIndex(), points[i + 1]->GetIndex(), true);
    GameSystem::Instance()->SetSummonPointManager(manager);
  }
  // Builds a bom card from hand-made rows, with the unit card and job of the test master data. The
  // two arguments are what ActRecoverBom decides by: whether recovery is supported and what it
  // costs at first.
  std::shared_ptr<BomData> Bom(bool supportsRecover, int recoverCost) {
    cTokenData row;
    row.id = 77;
    row.category = TokenData::Category::Field;
    row.time = -1;
    TokenBomData bomRow;
    bomRow.recoverCost = recoverCost;
    auto card = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
    const cJobData job = *GameDataFactory::Instance()->GetJobData(100, 0);
    return std::make_shared<BomData>(row, &bomRow, nullptr, std::make_shared<const cUnitCard>(card), job, 1, 0, 1,
                                     supportsRecover);
  }

  PlayersWorld world;
};

TEST_F(GameCmdExecuterTest, AMoveCostsMoveCostTimesDepthAndIsRecorded) {
  for (const int depth : {1, 2}) {
    SCOPED_TRACE(depth);
    PlayerManager::Instance()->Clear();
    // Starting again empties the record list, so each round can expect exactly one record.
    GameRecorder::Instance()->Start();
    PlayersWorld::Budget(100, 10);
    auto from = Point(11, 1.f);
    auto middle = Point(12, 2.f);
    auto target = Point(17, 3.f);
    // Depth counts links from the unit's point: 11 to 17 is one link, 11 to 12 to 17 is two.
    Chain(depth == 1 ? std::vector{from, target} : std::vector{from, middle, target});
    auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), from);
    ASSERT_NE(unit, nullptr);
    const int before = SortieCostManager::Instance()->GetPoint();
    // A live move: the points were searched when the player picked the unit.
    CharacterMovement::GetPickupableConnectPoint(unit.get());
    ASSERT_EQ(target->Depth(), depth);
    std::vector<std::pair<Player*, int>> paid;
    Cmd().OnMovePaid([&paid](Player& mover, int cost) { paid.emplace_back(&mover, cost); });
    ASSERT_TRUE(Cmd().ActMoveTargetPoint(unit.get(), target, false));
    // The listener holds a reference to the local vector, so it is taken out before the vector
    // goes out of scope.
    Cmd().OnMovePaid(nullptr);
    // The listener hears the whole price once, not once per link, and the pool must have dropped
    // by the same amount.
    EXPECT_EQ(paid, (std::vector<std::pair<Player*, int>>{{unit.get(), unit->MoveCost() * depth}}));
    EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), before - unit->MoveCost() * depth);
    EXPECT_EQ(target->SummonCharacter(), unit);
    EXPECT_EQ(from->SummonCharacter(), nullptr);
    EXPECT_EQ(target->Depth(), 0);  // the marks are cleared
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->m_type, eUserRecordType::MoveStart);
    // "17" is the target and "11" the point left behind, which shows that the start was read
    // before the unit moved.
    EXPECT_EQ(Records()[0]->m_param, (Params{std::to_string(unit->AppIndex), "17", "11", GameCmdExecuter::LogName(*unit)}));
  }
}

TEST_F(GameCmdExecuterTest, RefusedCommandsChangeNothingAndRecordNothing) {
  PlayersWorld::Budget(100, 10);
  auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), Point(1, 1.f));
  ASSERT_NE(unit, nullptr);
  const int points = SortieCostManager::Instance()->GetPoint();
  auto unreachable = Point(2, 3.f);
  EXPECT_FALSE(Cmd().ActMoveTargetPoint(unit.get(), nullptr, false));
  EXPECT_FALSE(Cmd().ActMoveTargetPoint(nullptr, unreachable, false));
  // With isReplay set the command searches the points anew, and even then the move has to fail.
  EXPECT_FALSE(Cmd().ActMoveTargetPoint(unit.get(), unreachable, true));  // no route to it
  EXPECT_FALSE(Cmd().ActEvacuate(nullptr));
  EXPECT_FALSE(Cmd().ActExecutePlayerSkill(nullptr, false));
  EXPECT_FALSE(Cmd().ActExecutePlayerSpecialSkillOnly(unit.get()));  // it has no special skill
  EXPECT_FALSE(Cmd().ActExecuteClassAction(nullptr));
  EXPECT_FALSE(Cmd().ActRecoverBom(nullptr));
  // One comparison after all the refusals is enough, since a single charge or record among them
  // would show here.
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), points);
  EXPECT_TRUE(Records().empty());
}

TEST_F(GameCmdExecuterTest, ASkillCommandPrefersTheSpecialSkillAndFiringNothingIsNoRefusal) {
  PlayersWorld::Budget(100, 10);
  auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), Point(1, 1.f));
  ASSERT_NE(unit, nullptr);
  unit->SetSkills(MakeSkill(1, 50, 10), nullptr, nullptr);
  // A cool time of 50 keeps the fresh skill from firing. The command still answers true, because
  // the unit was allowed to try, but nothing is recorded.
  EXPECT_TRUE(Cmd().ActExecutePlayerSkill(unit.get(), false));  // still charging
  EXPECT_TRUE(Records().empty());
  // Both skills are now ready, so the result shows the order of preference and not mere readiness.
  unit->SetSkills(MakeSkill(1, 0, 10), MakeSkill<SpecialSkill>(2, 0, 10), nullptr);
  EXPECT_TRUE(Cmd().ActExecutePlayerSkill(unit.get(), false));
  EXPECT_TRUE(unit->GetSpecialSkill()->IsSkillActivated());
  EXPECT_FALSE(unit->GetSkill()->IsSkillActivated());
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0]->m_type, eUserRecordType::SpecialSkillStart);
  EXPECT_EQ(Records()[0]->m_param.size(), 4u);
  EXPECT_EQ(Records()[0]->m_param[0], std::to_string(unit->AppIndex));
  // The last parameter is the skill's id; 2 is the special skill, while the ordinary one has 1.
  EXPECT_EQ(Records()[0]->m_param[3], "2");
}

TEST_F(GameCmdExecuterTest, AFailedSummonIsRecordedAsItWasAsked) {
  PlayersWorld::Budget(3, 10);  // too few points for the unit
  auto& manager = *PlayerManager::Instance();
  auto data = PlayersWorld::Unit({.cost = 10});
  manager.AddStandbyPlayer(data);
  const auto entry = manager.StandbyPlayerController.GetStandbyData(data.get());
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(Cmd().CallSummonAction(entry->Index(), Point(5, 1.f), {}, false));
  // Without a point the position is recorded instead. The true flag and the z of 9 are there to
  // show that the first reaches the record and the second does not.
  EXPECT_FALSE(Cmd().CallSummonAction(entry->Index(), nullptr, {3.2f, -1.5f, 9.f}, true));
  ASSERT_EQ(Records().size(), 2u);
  const std::string index = std::to_string(entry->Index());
  // The five parameters are entry index, point index, x, y and the added-member flag; a summon on
  // a point leaves x and y empty.
  EXPECT_EQ(Records()[0]->m_param, (Params{index, "5", "", "", "0"}));
  EXPECT_EQ(Records()[1]->m_param, (Params{index, "", "3.20000000", "-1.50000000", "1"}));
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 3);
}

TEST_F(GameCmdExecuterTest, BomRecoveryPaysItsCostAndOnlyASuccessIsRecorded) {
  struct Case {
    bool supportsRecover;
    int points;
    bool recovered;
  };
  // With a cost of 5, 4 points are one too few and 5 are just enough. The middle case has plenty
  // of points, so its refusal can come from the missing support alone.
  for (const Case c : {Case{true, 4, false}, Case{false, 100, false}, Case{true, 5, true}}) {
    SCOPED_TRACE(c.points);
    PlayerManager::Instance()->Clear();
    GameRecorder::Instance()->Start();
    auto bom = Bom(c.supportsRecover, 5);
    bom->RecoverCostMaxMagni = 1000;
    PlayerManager::Instance()->AddStandbyPlayer(bom);
    const auto entry = PlayerManager::Instance()->StandbyPlayerController.GetStandbyData(bom.get());
    ASSERT_NE(entry, nullptr);
    SortieCostManager::Instance()->SetPoint(c.points);
    // The cost is read before the recovery, because a successful one raises it and the pool must
    // be compared with the price paid.
    const int cost = bom->RecoverCost();
    EXPECT_EQ(Cmd().ActRecoverBom(entry), c.recovered);
    EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), c.recovered ? c.points - cost : c.points);
    if (c.recovered) {
      EXPECT_GT(bom->RecoverCost(), cost);  // the next recovery costs more
      ASSERT_EQ(Records().size(), 1u);
      // The "0" says that the entry is in the ordinary standby list and not among the added
      // members.
      EXPECT_EQ(Records()[0]->m_param, (Params{std::to_string(entry->Index()), "0"}));
    } else {
      EXPECT_TRUE(Records().empty());
    }
  }
}

TEST_F(GameCmdExecuterTest, CommandsAreKeptOnlyWhileRecording) {
  PlayersWorld::Budget(100, 10);
  auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), Point(1, 1.f));
  ASSERT_NE(unit, nullptr);
  // Pausing stops the keeping of records, not the commands: the skill call below still answers
  // true but leaves the list empty.
  GameRecorder::Instance()->Pause();
  unit->SetSkills(MakeSkill(1, 0, 10), nullptr, nullptr);
  EXPECT_TRUE(Cmd().ActExecutePlayerSkill(unit.get(), false));  // a skill-range preview
  EXPECT_TRUE(Records().empty());
  GameRecorder::Instance()->Resume();
  Cmd().TouchAwakeTalentRecord(unit.get(), 150);
  ASSERT_EQ(Records().size(), 1u);
  // The touch record names the unit's game object, "PlayerManager_" and its index, where the other
  // commands use LogName.
  EXPECT_EQ(Records()[0]->m_param, (Params{"PlayerManager_" + std::to_string(unit->AppIndex), "150"}));
  EXPECT_TRUE(Cmd().ActEvacuate(unit.get()));
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[1]->m_type, eUserRecordType::Evacuate);
}

}  // namespace

namespace {

// Plays the part of the battle's tick call: Action carries out the waiting input and EndTick
// closes the call.
void CmdTickStart() {
  GameRecorder::Instance()->Action();
  GameRecorder::Instance()->EndTick();
}

// Input waits for the next tick call and is carried out at its start by the records a replay
// carries out: refused there, it is noted as refused and logs nothing; a command that ends the
// tick leaves the rest of the input for the next call, which counts as the same one.
TEST_F(GameCmdExecuterTest, InputIsCarriedOutAtTheNextTickStartByTheRecordsAReplayRuns) {
  PlayersWorld::Budget(100, 10);
  auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), Point(1, 1.f));
  ASSERT_NE(unit, nullptr);
  unit->SetSkills(MakeSkill(1, 0, 10), nullptr, nullptr);
  // These are refused at the door for want of a unit, target or entry, so they must not show up in
  // the queue count below.
  EXPECT_FALSE(Cmd().QueueExecutePlayerSkill(nullptr));
  EXPECT_FALSE(Cmd().QueueEvacuate(nullptr));
  EXPECT_FALSE(Cmd().QueueMoveTargetPoint(unit.get(), nullptr));
  EXPECT_FALSE(Cmd().QueueRecoverBom(nullptr));

  // Too few points for the second unit: refused when its tick comes.
  SortieCostManager::Instance()->SetPoint(3);
  auto& manager = *PlayerManager::Instance();
  auto data = PlayersWorld::Unit({.cost = 10});
  manager.AddStandbyPlayer(data);
  const auto entry = manager.StandbyPlayerController.GetStandbyData(data.get());
  ASSERT_NE(entry, nullptr);
  engine::Debug::SetCapture(true);
  engine::Debug::ClearCaptured();
  // Queuing answers true although 3 points cannot pay for a cost of 10: the price is looked at
  // when the tick carries the summon out.
  EXPECT_TRUE(Cmd().QueueSummonAction(entry->Index(), Point(5, 1.f), {}, false));
  // This waits behind a summon that will fail, which shows that a refusal does not stop the
  // commands after it.
  EXPECT_TRUE(Cmd().QueueExecutePlayerSkill(unit.get()));
  EXPECT_EQ(GameRecorder::Instance()->QueuedInputCount(), 2);
  EXPECT_TRUE(Records().empty());
  EXPECT_FALSE(unit->GetSkill()->IsSkillActivated()) << "nothing before the tick";
  EXPECT_EQ(GameRecorder::Instance()->AppliedCommandCount(), 0);
  CmdTickStart();
  EXPECT_EQ(GameRecorder::Instance()->QueuedInputCount(), 0);
  EXPECT_TRUE(unit->GetSkill()->IsSkillActivated());
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[0]->m_type, eUserRecordType::Summon);
  // The records stand in the order in which the input was queued.
  EXPECT_EQ(Records()[1]->m_type, eUserRecordType::SkillStart);
  EXPECT_EQ(GameRecorder::Instance()->AppliedCommandCount(), 2);  // the refused summon too
  EXPECT_TRUE(engine::Debug::Captured().empty()) << engine::Debug::Captured().front().message;
  engine::Debug::SetCapture(false);

  // A bom recovery ends the tick before it ran; the retreat after it waits for the next call.
  auto bom = Bom(true, 5);
  bom->RecoverCostMaxMagni = 1000;
  manager.AddStandbyPlayer(bom);
  const auto bomEntry = manager.StandbyPlayerController.GetStandbyData(bom.get());
  ASSERT_NE(bomEntry, nullptr);
  SortieCostManager::Instance()->SetPoint(50);
  EXPECT_TRUE(Cmd().QueueRecoverBom(bomEntry));
  EXPECT_TRUE(Cmd().QueueEvacuate(unit.get()));
  // Action answers true here because the bom recovery ended the tick early; the retreat is still
  // in the queue after EndTick.
  EXPECT_TRUE(GameRecorder::Instance()->Action());
  GameRecorder::Instance()->EndTick();
  EXPECT_EQ(GameRecorder::Instance()->QueuedInputCount(), 1);
  EXPECT_FALSE(unit->IsDeleteStandby());
  CmdTickStart();
  EXPECT_TRUE(unit->IsDeleteStandby());
  // Two records from the first part and two from this one, as the recording was never restarted in
  // between.
  ASSERT_EQ(Records().size(), 4u);
  EXPECT_EQ(Records()[2]->m_type, eUserRecordType::RecoverBom);
  EXPECT_EQ(Records()[3]->m_type, eUserRecordType::Evacuate);
  // Both in the first call of this battle time: the ended one is not counted.
  EXPECT_EQ(Records()[2]->m_tickCall, Records()[3]->m_tickCall);
  // Equal call number and battle time let a replay carry out both commands at the same place,
  // though the live battle took two calls over them.
  EXPECT_EQ(Records()[2]->m_frameTime, Records()[3]->m_frameTime);
}

}  // namespace
