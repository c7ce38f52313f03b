#include "boardgame/core/cSugorokuContext.h"

#include <gtest/gtest.h>

#include "account/units/decks/DeckData.h"

namespace {

TEST(cSugorokuContext, AFreshGameStandsOnTheFirstCellWithANewDeckAndNoChoiceOrLap) {
  cSugorokuData stage;
  stage.stage_id = 3;
  stage.map_id = 30;
  stage.bonus_map_id = 31;
  const cSugorokuContext main("tx", &stage, 1, 30, 7);
  EXPECT_EQ(main.Txid(), "tx");
  EXPECT_EQ(main.Data(), &stage);
  EXPECT_EQ(main.Difficulty(), 1);
  EXPECT_EQ(main.HomeUnitCharaId(), 7);
  EXPECT_FALSE(main.IsBonusMap());
  EXPECT_TRUE(cSugorokuContext("tx", &stage, 0, 31, 7).IsBonusMap());
  EXPECT_EQ(main.CurrentCellIndex(), 0);
  EXPECT_EQ(main.CurrentCellData(), nullptr) << "no cells before the map sets them";
  EXPECT_EQ(main.RandomCellIndex(), -1);
  EXPECT_EQ(main.LoopCount(), -1);
  ASSERT_NE(main.DeckData(), nullptr);
  EXPECT_EQ(main.DeckData()->DeckNum(), -1);
  EXPECT_EQ(main.DeckData()->SlotCount(), 6);
}

TEST(cSugorokuContext, TheCurrentCellFollowsTheIndexAndUsedUnitsAreKeptOnce) {
  cSugorokuContext context;
  std::vector<cSugorokuCellData> cells(3);
  for (int i = 0; i < 3; ++i) cells[static_cast<std::size_t>(i)].cell_number = i + 1;
  context.SetCellDataList(cells);
  context.SetCurrentCellIndex(2);
  ASSERT_NE(context.CurrentCellData(), nullptr);
  EXPECT_EQ(context.CurrentCellData()->cell_number, 3);
  EXPECT_EQ(context.CellAt(-1), nullptr);
  EXPECT_EQ(context.CellAt(3), nullptr);
  context.SetCurrentCellIndex(3);
  EXPECT_EQ(context.CurrentCellData(), nullptr);
  context.AddAlreadySortieUnitInvIds({5, 6, 5});
  context.AddAlreadySortieUnitInvId(6);
  EXPECT_EQ(context.AlreadySortieUnitInvIdList(), (std::vector<int>{5, 6}));
}

}  // namespace
