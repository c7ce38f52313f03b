/*
 * Checks the group and deploy-point lookups through the singletons, once with tables preloaded
 * into the manager and once without. Tests that need rows must call LoadLookups first.
 */
#include "masterdata/battle/BattleMemberDataBase.h"

#include <gtest/gtest.h>

#include "masterdata/DataBaseManager.h"
#include "masterdata/event/training/SubSkillPrizeTableDataBase.h"
#include "masterdata/quest/QuestTestSupport.h"

namespace {

class QuestLookupsTest : public quest_test::QuestWorld {
 protected:
  // Registers NPC group 5 and member group 7 with the source, then runs the preload; the tables
  // must be added before it. A failed ASSERT here leaves only this helper, not the calling test.
  void LoadLookups() {
    cBattleNPCDataTable npcs;
    cBattleNPCGroupData group;
    group.id = 5;
    cBattleNPCData first;
    first.summonPointId = 2;
    first.cardId = 100;
    cBattleNPCData second = first;
    second.cardId = 200;
    cBattleNPCData other = first;
    other.summonPointId = 3;
    other.cardId = 300;
    // The unit of point 3 stands first, so a lookup that ignored the point would answer card 300
    // instead of 100 for point 2.
    group.dataList = {other, first, second};
    npcs.table = {group};
    cBattleMemberDataTable members;
    cBattleMemberGroupData memberGroup;
    memberGroup.id = 7;
    memberGroup.dataList.resize(2);
    members.table = {memberGroup};
    w.source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_BATTLE_NPC_DATA), npcs);
    w.source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_BATTLE_MEMBER_DATA), members);
    ASSERT_TRUE(w.Run(w.manager->Preload()));
  }
};

TEST_F(QuestLookupsTest, GroupsAndTheFirstNpcOfADeployPoint) {
  LoadLookups();
  const BattleNPCDataBase& npcs = *BattleNPCDataBase::Instance();
  ASSERT_NE(npcs.GetGroupData(5), nullptr);
  EXPECT_EQ(npcs.GetGroupData(5)->dataList.size(), 3u);
  ASSERT_NE(npcs.GetData(5, 2), nullptr);
  EXPECT_EQ(npcs.GetData(5, 2)->cardId, 100);
  EXPECT_EQ(npcs.GetData(5, 3)->cardId, 300);
  // Group 5 exists but has no point 9; the next check fails earlier, at the unknown group 6.
  EXPECT_EQ(npcs.GetData(5, 9), nullptr);
  EXPECT_EQ(npcs.GetData(6, 2), nullptr);
  EXPECT_EQ(npcs.GetGroupData(6), nullptr);
  ASSERT_NE(BattleMemberDataBase::Instance()->GetGroupData(7), nullptr);
  EXPECT_EQ(BattleMemberDataBase::Instance()->GetGroupData(7)->dataList.size(), 2u);
  EXPECT_EQ(BattleMemberDataBase::Instance()->GetGroupData(8), nullptr);
}

// LoadLookups is not called, so each lookup has to answer null without a table to search.
TEST_F(QuestLookupsTest, NoTablesMeansNoGroups) {
  EXPECT_EQ(BattleNPCDataBase::Instance()->GetGroupData(5), nullptr);
  EXPECT_EQ(BattleNPCDataBase::Instance()->GetData(5, 2), nullptr);
  EXPECT_EQ(BattleMemberDataBase::Instance()->GetGroupData(7), nullptr);
  EXPECT_EQ(SubSkillPrizeTableDataBase::Instance()->GetPrizeTable("missing"), nullptr);
}

}  // namespace
