/*
 * Checks walks and destinations on small hand-built boards, then the cell data helpers that give
 * cells their meaning. Boards are described by cell number, but routes and ends are compared as
 * list indices, one lower than the number. The path tests move from a straight line to one fork,
 * two forks and a backward walk. The last two tests cover battle quests and cell kinds through
 * cSugorokuDataUtl and call no path method.
 */
#include "boardgame/core/cSugorokuPathUtl.h"

#include <gtest/gtest.h>

#include "boardgame/core/SugorokuBoardTestSupport.h"
#include "boardgame/core/cSugorokuDataUtl.h"
#include "engine/testing/World.h"

namespace {

using namespace sugoroku_test;

class cSugorokuPathUtlTest : public ::testing::Test {
 protected:
  void SetUp() override { BindAbilityInfos(); }
  // Empties the shared instance so that no data carries over into the next test; world is still
  // alive at this point, as members are destroyed after TearDown.
  void TearDown() override { SugorokuDataBase::Instance()->Clear(); }
  engine::testing::World world;
};

// 1 -> 2 -> 3(fork: 4 or 6) -> 4 -> 5 ; 6 -> 7 -> 8 ; 5 and 8 lead to 9.
std::vector<cSugorokuCellData> ForkBoard() {
  // specs[2] is cell 3, and its ways to cells 4 and 6 lead to indices 3 and 5. specs[8], cell 9,
  // gets no connection and so ends each walk that reaches it.
  std::vector<CellSpec> specs(9);
  specs[0].connections = {2};
  specs[1].connections = {3};
  specs[2].connections = {4, 6};
  specs[3].connections = {5};
  specs[4].connections = {9};
  specs[5].connections = {7};
  specs[6].connections = {8};
  specs[7].connections = {9};
  return MakeCells(specs);
}

TEST_F(cSugorokuPathUtlTest, AWalkEndsOnAForcedBattleCellButLeavesOneItStartsOn) {
  auto specs = Line(8);
  specs[2].kind = KindOf(eSugorokuAbilityType::ForceBattle);  // cell 3
  const auto cells = MakeCells(specs);
  std::vector<int> route;
  // Four steps are asked for, but the walk stops at index 2 with two unused.
  cSugorokuPathUtl::CreateMoveRoute(route, cells, 0, 4);
  EXPECT_EQ(route, (std::vector<int>{1, 2})) << "two cells, ending on the forced battle";
  // Starts on the forced battle itself, where the first step is exempt, and so walks all three.
  cSugorokuPathUtl::CreateMoveRoute(route, cells, 2, 3);
  EXPECT_EQ(route, (std::vector<int>{3, 4, 5}));
  cSugorokuPathUtl::CreateMoveRoute(route, cells, 0, 0);
  EXPECT_TRUE(route.empty());
  cSugorokuPathUtl::CreateMoveRoute(route, cells, 6, 5);
  EXPECT_EQ(route, (std::vector<int>{7})) << "the last cell ends every walk";
  std::vector<int> ends;
  // The same stop seen as a destination: one end at index 2, though six steps were given.
  cSugorokuPathUtl::CreateDestinationList(ends, cells, 0, 6);
  EXPECT_EQ(ends, (std::vector<int>{2}));
}

TEST_F(cSugorokuPathUtlTest, AForwardBranchStopsTheWalkUnlessAPositionIsGivenForIt) {
  const auto base = ForkBoard();
  std::vector<int> route;
  cSugorokuPathUtl::CreateMoveRoute(route, base, 1, 2);
  EXPECT_EQ(route, (std::vector<int>{2})) << "ends on the branch cell with a step left";
  // Index 2 is the fork; position 1 picks cell 6, index 5, and the third step reaches index 6.
  cSugorokuPathUtl::CreateMoveRoute(route, base, 1, 3, 1);
  EXPECT_EQ(route, (std::vector<int>{2, 5, 6}));
  // Starting on the fork uses the position at once: position 0 leads to cell 4, index 3.
  cSugorokuPathUtl::CreateMoveRoute(route, base, 2, 2, 0);
  EXPECT_EQ(route, (std::vector<int>{3, 4}));
}

TEST_F(cSugorokuPathUtlTest, ASecondBranchStopsTheWalkAgain) {
  std::vector<CellSpec> specs(7);
  // Cell 1 forks to 2 or 3, and both meet in cell 4, which forks again to 5 or 6.
  specs[0].connections = {2, 3};
  specs[1].connections = {4};
  specs[2].connections = {4};
  specs[3].connections = {5, 6};
  specs[4].connections = {7};
  specs[5].connections = {7};
  const auto cells = MakeCells(specs);
  std::vector<int> route;
  // Position 1 picks cell 3 at the first fork. At cell 4 it is used up, so the walk ends at index
  // 3 with three of five steps left.
  cSugorokuPathUtl::CreateMoveRoute(route, cells, 0, 5, 1);
  EXPECT_EQ(route, (std::vector<int>{2, 3}));
}

TEST_F(cSugorokuPathUtlTest, BackwardAtABranchTakesTheSmallestCellNumber) {
  EXPECT_EQ(cSugorokuPathUtl::ResolveBackBranch({12, 7, 9}), 1);
  // 12, 7 and 9 all lead into 10; walking back from 10 takes 7.
  std::vector<CellSpec> specs(12);
  specs[6].connections = {10};
  specs[8].connections = {10};
  specs[11].connections = {10};
  const auto cells = MakeCells(specs);
  // The specs set forward connections only, so this makes sure of the backward ones first. They
  // are ascending here, which puts the smallest at position 0; the direct call above covers an
  // unsorted list.
  ASSERT_EQ(cells[9].back_connections, (std::vector<int>{7, 9, 12}));
  std::vector<int> route;
  cSugorokuPathUtl::CreateMoveRoute(route, cells, 9, 1, std::nullopt, false);
  EXPECT_EQ(route, (std::vector<int>{6}));
  std::vector<int> ends;
  cSugorokuPathUtl::CreateDestinationList(ends, cells, 9, 1, std::nullopt, false);
  EXPECT_EQ(ends, (std::vector<int>{6}));
}

TEST_F(cSugorokuPathUtlTest, DestinationsFollowEveryWayOfAnOpenForwardBranch) {
  const auto cells = ForkBoard();
  std::vector<int> ends;
  // One step reaches the fork, the second enters cell 4 or 6, the third ends on cell 5 or 7.
  cSugorokuPathUtl::CreateDestinationList(ends, cells, 1, 3);
  EXPECT_EQ(ends, (std::vector<int>{4, 6})) << "cells 5 and 7, three steps along each way";
  // By way of cell 4 the walk reaches cell 9 in four steps and stops there for want of a
  // connection; by way of cell 6 it takes all five. The end is listed once for each way.
  cSugorokuPathUtl::CreateDestinationList(ends, cells, 1, 5);
  EXPECT_EQ(ends, (std::vector<int>{8, 8})) << "the ways meet on cell 9";
  // A given position closes the other way, so a single end remains.
  cSugorokuPathUtl::CreateDestinationList(ends, cells, 1, 3, 1);
  EXPECT_EQ(ends, (std::vector<int>{6}));
  cSugorokuPathUtl::CreateDestinationList(ends, cells, 1, 0);
  EXPECT_TRUE(ends.empty());
}

TEST_F(cSugorokuPathUtlTest, BattleQuestsFollowTheDifficultyDownToTheFirstSetEntry) {
  struct Case {
    eSugorokuAbilityType ability;
    std::vector<int> values;
    int difficulty;
    int quest;
  };
  // At difficulty 2 the entry is 0, so the search moves down to 512; at 0 nothing lies below,
  // which gives 0. Difficulty 5 starts from the last entry and -3 from the first. DicePlus gives 0
  // in spite of its value, as it is no battle.
  const Case cases[] = {
      {eSugorokuAbilityType::Battle, {0, 512, 0}, 2, 512}, {eSugorokuAbilityType::Battle, {0, 512, 0}, 0, 0},
      {eSugorokuAbilityType::Battle, {0, 512, 0}, 5, 512}, {eSugorokuAbilityType::ForceBattle, {7, 8, 9}, -3, 7},
      {eSugorokuAbilityType::Goal, {300}, 1, 300},         {eSugorokuAbilityType::Battle, {}, 1, 0},
      {eSugorokuAbilityType::DicePlus, {512}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cSugorokuDataUtl::GetBattleQuestId(c.ability, c.values, c.difficulty), c.quest)
        << static_cast<int>(c.ability) << " at " << c.difficulty;
  }
  // A random cell without a quest fights its target's.
  std::vector<CellSpec> specs(2);
  specs[0].kind = KindOf(eSugorokuAbilityType::Random);
  // This 2 must not be returned as a quest: without a chosen target the result is 0.
  specs[0].values = {2};
  specs[1].kind = KindOf(eSugorokuAbilityType::Battle);
  specs[1].values = {40, 41};
  cSugorokuContext context("tx", nullptr, 1, 1, 0);
  context.SetCellDataList(MakeCells(specs));
  EXPECT_EQ(cSugorokuDataUtl::GetBattleQuestId(context.CellDataList()[0], context), 0) << "no target chosen";
  // Index 1 is the battle cell, whose second entry, 41, is then found through the random cell.
  context.SetRandomCellIndex(1);
  EXPECT_EQ(cSugorokuDataUtl::GetBattleQuestId(context.CellDataList()[0], context), 41);
}

TEST_F(cSugorokuPathUtlTest, CellMeaningsComeFromTheirKindsRow) {
  std::vector<CellSpec> specs(5);
  specs[0].kind = KindOf(eSugorokuAbilityType::Goal);
  specs[1].kind = KindOf(eSugorokuAbilityType::Goal);
  specs[1].values = {9};
  specs[2].kind = KindOf(eSugorokuAbilityType::Random);
  // A kind without a row must read as neither battle nor loop point rather than fail.
  specs[3].kind = 77;  // no row
  specs[4].flags = 1;
  const auto cells = MakeCells(specs);
  EXPECT_FALSE(cSugorokuDataUtl::IsBattle(cells[0], true)) << "a goal without a quest";
  EXPECT_TRUE(cSugorokuDataUtl::IsBattle(cells[1], false));
  // The second argument decides for a random cell: true counts it as a battle, false does not.
  EXPECT_TRUE(cSugorokuDataUtl::IsBattle(cells[2], true));
  EXPECT_FALSE(cSugorokuDataUtl::IsBattle(cells[2], false));
  EXPECT_FALSE(cSugorokuDataUtl::IsBattle(cells[3], true));
  EXPECT_TRUE(cSugorokuDataUtl::IsLoopPoint(cells[4]));
  EXPECT_FALSE(cSugorokuDataUtl::IsLoopPoint(cells[3]));
  // Cell number 4 sits at index 3; number 6 is not on this board of five, which gives a negative
  // index.
  EXPECT_EQ(cSugorokuDataUtl::IndexOfNumber(cells, 4), 3);
  EXPECT_LT(cSugorokuDataUtl::IndexOfNumber(cells, 6), 0);
  EXPECT_EQ(cSugorokuDataUtl::ParseRandomCellEx(""), 0);
  EXPECT_EQ(cSugorokuDataUtl::ParseRandomCellEx(std::nullopt), 0);
  EXPECT_EQ(cSugorokuDataUtl::ParseRandomCellEx(R"({"ref_id":27})"), 27);
  // Text that cannot be parsed gives 0, the same as no text.
  EXPECT_EQ(cSugorokuDataUtl::ParseRandomCellEx("{broken"), 0);
  pav::api::SugorokuMapContext map;
  map.laps = 3;
  EXPECT_EQ(cSugorokuDataUtl::GetLoopCount(map), 3);
  // The flag outweighs the laps: the count turns to -1 although laps is still 3.
  map.flags = 1;
  EXPECT_EQ(cSugorokuDataUtl::GetLoopCount(map), -1);
}

}  // namespace
