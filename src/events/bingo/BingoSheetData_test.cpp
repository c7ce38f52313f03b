/*
 * Checks how a bingo sheet numbers its cells, recognises finished lines and takes completion and
 * received marks from the server's state. Campaign() and State() build the inputs, and each test
 * makes its own world and a 6 x 6 sheet. The marks of received lines go in through UserData before
 * Create, while numbers, open cells and completion go in through FillFromState afterwards.
 */
#include "events/bingo/BingoSheetData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "account/mirror/UserData.h"
#include "engine/testing/World.h"

namespace {

BingoData Campaign() {
  cBingoData row;
  row.id = 5;
  row.price_category = "ticket";
  row.price_name = "bingo";
  row.price = 1;
  return BingoData(row, nullptr, nullptr);
}

// Cell i gets number i + 1, so index 30 carries 31. The indices in open must lie within 0 to 35,
// since they address the board directly.
ServerData::SessionBingoState State(const std::vector<int>& open, int complete) {
  ServerData::SessionBingoState state;
  std::vector<ServerData::BingoNumber> board(36);
  for (int i = 0; i < 36; ++i) board[i].number = i + 1;
  for (int i : open) board[i].isClear = true;
  state.board = board;
  state.complete = complete;
  return state;
}

TEST(BingoSheet, CellsAreNumberedByRowThenColumnAndTheDiagonalRunsFromBottomLeft) {
  engine::testing::World world;
  auto sheet = BingoSheetData::Create(6, Campaign());
  ASSERT_EQ(sheet->LineList.size(), 14u);
  EXPECT_EQ(sheet->GetCell(7).RowIndex, 1);
  EXPECT_EQ(sheet->GetCell(7).ColIndex, 1);
  EXPECT_EQ(sheet->GetCell(30).RowIndex, 5);
  EXPECT_EQ(sheet->GetCell(30).ColIndex, 0);
  // Rows take list places 0 to 5 and columns 6 to 11, which leaves 12 for Slash and 13 for
  // BackSlash.
  const BingoLineData& slash = sheet->LineList[12];
  ASSERT_EQ(slash.LineType, eBingoLineType::Slash);
  EXPECT_EQ(slash.CellList.front()->Index(), 30);
  EXPECT_EQ(slash.CellList.back()->Index(), 5);
}

TEST(BingoSheet, OpeningTheBottomLeftCellCompletesThreeLinesReceivedSlashFirst) {
  engine::testing::World world;
  auto sheet = BingoSheetData::Create(6, Campaign());
  // Row 5, column 0 and the Slash diagonal open except the bottom-left cell 30.
  std::vector<int> open;
  for (int c = 1; c < 6; ++c) open.push_back(30 + c);
  for (int r = 0; r < 5; ++r) open.push_back(r * 6);
  for (int i = 1; i < 6; ++i) open.push_back((5 - i) * 6 + i);
  // Cells 31 to 35, then 0, 6, 12, 18, 24, then 25, 20, 15, 10, 5 are open, so row 5, column 0 and
  // Slash each lack just cell 30.
  sheet->FillFromState(State(open, 1));
  EXPECT_FALSE(sheet->LineList[5].IsSuccess);
  sheet->GetCell(30).SetIsOpen(true);
  sheet->UpdateSheet(true);
  // A copy of the pointers, so the sort below leaves the sheet's own list in its order.
  std::vector<BingoLineData*> lines = sheet->NewSuccessLines;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->LineType, eBingoLineType::Row) << "recorded in line-list order";
  std::sort(lines.begin(), lines.end(),
            [](auto* a, auto* b) { return a->GetLineRewardPriority() < b->GetLineRewardPriority(); });
  EXPECT_EQ(lines[0]->LineType, eBingoLineType::Slash);
  EXPECT_EQ(lines[1]->LineType, eBingoLineType::Row);
  EXPECT_EQ(lines[1]->LineIndex, 5);
  EXPECT_EQ(lines[2]->LineType, eBingoLineType::Col);
  EXPECT_EQ(lines[2]->LineIndex, 0);
  sheet->UpdateSheet(false);
  EXPECT_TRUE(sheet->NewSuccessLines.empty());
}

TEST(BingoSheet, TheServersStatusDecidesCompletionAndReceivedLines) {
  engine::testing::World world;
  auto state = std::make_shared<ServerData::SessionBingoState>();
  // Each entry is type, index, status. Status 2 is expected to read as received and 1 as not
  // received; BackSlash carries index 9 to show that its index plays no part in the match.
  state->lines = std::vector<ServerData::LineStatus>{
      {eBingoLineType::Row, 2, 2}, {eBingoLineType::Col, 1, 1}, {eBingoLineType::BackSlash, 9, 2}};
  UserData::Instance()->SetSessionBingoState(state);
  auto sheet = BingoSheetData::Create(6, Campaign());
  EXPECT_TRUE(sheet->LineList[2].IsRewardReceived) << "received though not yet successful";
  EXPECT_FALSE(sheet->LineList[7].IsRewardReceived);
  EXPECT_TRUE(sheet->LineList[13].IsRewardReceived) << "a diagonal by its type alone";
  std::vector<int> all(36);
  for (int i = 0; i < 36; ++i) all[i] = i;
  sheet->FillFromState(State(all, 1));
  EXPECT_FALSE(sheet->IsCompleted) << "the status overrides the open cells";
  sheet->FillFromState(State(all, 3));
  EXPECT_TRUE(sheet->IsCompleted);
  EXPECT_TRUE(sheet->IsCompleteRewardReceived);
  EXPECT_FALSE(BingoWalletData("ticket", "unknown", 5).IsOverflowReceive());
}

}  // namespace
