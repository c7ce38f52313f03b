/*
 * Checks how a quest's NPC and battle member groups become player data, and how NPCs are put on
 * the deploy points with their mark. The fixture fills process-wide singletons with tables and
 * points, and Quest then loads a manager whose ids pick the groups under test. Placement needs
 * LoadNPCResource before CreateNPC, since the callback is handed the loaded mark to copy. Results
 * are read back from the deploy points, the player manager and the log.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "account/units/GameDataFactory.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/game/GameScene.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/battle/cBattleMemberDataTable.h"
#include "masterdata/battle/cBattleNPCDataTable.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/unit/cJobDataTable.h"

namespace {

using players_test::PlayersWorld;

class MapManagerNpcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, but TearDown still runs.
    ASSERT_TRUE(world.loaded);
    cBattleNPCDataTable npcs;
    // Four rows, one outcome each: point 1 does not exist, point 2 takes the first NPC, the second
    // NPC of point 2 comes too late, and point 4 accepts no unit. The row with the special flags
    // must stay ahead of the plain one for point 2, as the placed unit is checked for those flags.
    npcs.table.push_back({5, {Npc(1), Npc(2, 3, true, true), Npc(2), Npc(4)}});
    AddTable(pav::database::DataBaseManager::FILE_NAME_BATTLE_NPC_DATA, npcs);
    cBattleMemberDataTable members;
    // Card 999 stands for a token whose own row is absent, so group 6 holds two entries but yields
    // one member.
    cBattleMemberData token;
    token.cardId = 999;
    token.IsToken = true;
    members.table.push_back({6, {{101, 1, 1, 0, false}, token}});
    AddTable(pav::database::DataBaseManager::FILE_NAME_BATTLE_MEMBER_DATA, members);
    // The NPCs' class stands on near points: the deploy points check the summon type.
    auto jobs = std::make_shared<cJobDataTable>(*GameDataFactory::Instance()->JobDataTable);
    // Only a copy of the job table is changed and then swapped in, so holders of the earlier table
    // do not see the forced type.
    for (cJobData& job : jobs->table) job.summonType = eSummonPointType::Near;
    GameDataFactory::Instance()->JobDataTable = jobs;
    points = std::make_shared<SummonPointManager>();
    SummonPointManager::PointTable table;
    table.emplace(2, PlayersWorld::Point(eSummonPointType::Near, 2.f));
    table.emplace(4, PlayersWorld::Point(eSummonPointType::None, 4.f));
    points->AddPoint(nullptr, std::move(table));
    GameSystem::Instance()->SetSummonPointManager(points);
    // The mark is drawn by the scene's draw objects.
    BattleArtFactory::Set(std::make_unique<DrawObjectArtFactory>());
  }
  // The singletons outlive the fixture. Units left in the player manager would break the later
  // check that a missing group places nothing.
  void TearDown() override {
    BattleArtFactory::Set(nullptr);
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->Clear();
  }

  static cBattleNPCData Npc(int point, int coreDamage = 0, bool moveBan = false, bool lookAtLeft = false) {
    cBattleNPCData npc;
    npc.summonPointId = point;
    npc.cardId = 101;
    npc.level = 1;
    npc.deadCoreDamage = coreDamage;
    npc.moveBan = moveBan;
    npc.lookAtLeft = lookAtLeft;
    return npc;
  }
  // Runs the load to its end, so the table is ready before a quest reads it. The assertion leaves
  // only this helper: SetUp goes on, though the test is already marked as failed.
  template <class T>
  void AddTable(std::string_view name, const T& table) {
    world.tables.w.source->AddTable(std::string(name), table);
    ASSERT_TRUE(world.tables.w.Run(world.tables.w.manager->LoadAsync<T>(std::string(name), nullptr)));
  }
  // A map manager of a quest (its map is not needed for the members and NPCs).
  std::shared_ptr<MapManager> Quest(int npcId, int memberId) {
    cQuestData row;
    row.id = 1;
    row.mapDataIndex = 99;
    row.battleNPCId = npcId;
    row.battleMemberId = memberId;
    auto quests = std::make_shared<cQuestDataTable>();
    // The quest table is replaced, not extended, so id 1 means the quest of the latest call.
    quests->table = {row};
    QuestDataBase::Instance()->SetTables(quests, std::make_shared<cQuestChapterTable>(),
                                         std::make_shared<cQuestTrainingDataTable>(),
                                         std::make_shared<cQuestReleaseConditionDataTable>());
    auto map = std::make_shared<MapManager>();
    // The result of the load is left unchecked, because this fixture adds no map 99 and only the
    // quest's group ids matter here.
    world.tables.w.Run(map->LoadData(QuestDataBase::Instance()->GetDataFromId(1)));
    return map;
  }
  bool Logged(std::string_view text) const { return world.tables.w.world.HasLog(text); }

  PlayersWorld world;
  std::shared_ptr<SummonPointManager> points;
};

TEST_F(MapManagerNpcTest, NpcsArePlacedOnTheirPointsAndTheMissingOnesAreLoggedAndSkipped) {
  auto map = Quest(5, 0);
  ASSERT_TRUE(world.tables.w.Run(map->LoadNPCResource()));
  ASSERT_NE(map->ShowNPCEffect(), nullptr);
  // The loaded mark is a hidden template; the copies made from it are what the player sees.
  EXPECT_FALSE(map->ShowNPCEffect()->gameObject()->activeSelf());
  std::vector<engine::Ref<BattleArt>> marks;
  map->CreateNPC([&](engine::Ref<BattleArt> shown) {
    marks.push_back(GameScene::CreateShowNPCEffect(shown));
    return marks.back();
  });

  EXPECT_TRUE(Logged("battle npc summon point not found. id:1"));
  EXPECT_TRUE(Logged("battle npc summon point not found. id:2")) << "the second NPC of point 2 finds it taken";
  const auto& units = PlayerManager::Instance()->GetBattleObjects();
  ASSERT_EQ(units.size(), 1u) << "point 4 takes no unit";
  const engine::Ref<Player> npc = points->GetPoint(2)->SummonCharacter();
  ASSERT_NE(npc, nullptr);
  EXPECT_TRUE(npc->IsNPC);
  EXPECT_EQ(npc->DeadCoreDamage, 3);
  // The row sets a move ban but no evacuation ban, and the placed NPC is expected to have both.
  EXPECT_TRUE(npc->IsEvacuateBan());
  EXPECT_TRUE(npc->IsMoveBan());
  EXPECT_FALSE(npc->IsLookAtRight());
  // Four rows give one mark: the callback runs for the NPC that was placed, not for the skipped
  // ones.
  ASSERT_EQ(marks.size(), 1u);
  ASSERT_NE(marks[0], nullptr) << "a copy of the loaded mark";
  EXPECT_NE(marks[0], map->ShowNPCEffect());
  EXPECT_TRUE(marks[0]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(marks[0]->transform()->localPosition().x, points->GetPoint(2)->GetPosition().x);
}

TEST_F(MapManagerNpcTest, AMissingNpcGroupIsLoggedAndPlacesNothing) {
  auto map = Quest(7, 0);
  map->CreateNPC(nullptr);
  EXPECT_TRUE(Logged("battle npc not found. id:7"));
  EXPECT_TRUE(PlayerManager::Instance()->GetBattleObjects().empty());
  EXPECT_FALSE(map->CreateNPCPlayerDataList().has_value());
  // With no group the routine still completes, it just leaves the mark null.
  ASSERT_TRUE(world.tables.w.Run(map->LoadNPCResource()));
  EXPECT_EQ(map->ShowNPCEffect(), nullptr);
}

TEST_F(MapManagerNpcTest, MemberAndNpcListsFollowTheirGroups) {
  // Id 0 names no group and id 8 names one that is not in the table; both give no list at all,
  // which differs from an empty list.
  EXPECT_FALSE(Quest(0, 0)->CreateBattleMemberPlayerDataList().has_value());
  EXPECT_FALSE(Quest(0, 8)->CreateBattleMemberPlayerDataList().has_value());
  const auto members = Quest(0, 6)->CreateBattleMemberPlayerDataList();
  ASSERT_TRUE(members.has_value());
  ASSERT_EQ(members->size(), 1u) << "a token member without its token row gives none";
  EXPECT_TRUE((*members)[0]->IsAddBattleMember);
  const auto npcs = Quest(5, 0)->CreateNPCPlayerDataList();
  ASSERT_TRUE(npcs.has_value());
  // The list holds all four rows, though only one can be placed: deploy points play no part in
  // building it.
  EXPECT_EQ(npcs->size(), 4u);
}

}  // namespace
