/*
 * Checks the card state through its public calls: cell addressing, updates from a later record,
 * and the conversion of lines and statuses. Records are built by hand, turned into BingoInfo and
 * passed to the state, so the status texts are converted on the way too.
 */
#include "server/records/events/SessionBingoState.h"

#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <numeric>

namespace ServerData {
namespace {

// Number and index differ by 100, so a wrong index shows up in the number read: 115 can come from
// cell 15 alone.
BingoData Sheet() {
  BingoData data;
  data.id = 3;
  data.SheetNumbers.resize(36);
  std::iota(data.SheetNumbers.begin(), data.SheetNumbers.end(), 100);  // cell i holds 100 + i
  return data;
}

// Leaves line_statuses untouched; the last test relies on it being none.
pav::api::BingoRecord Record(std::vector<std::int32_t> open, std::string status) {
  pav::api::BingoRecord r;
  r.bingo_id = 3;
  r.open_indexes = std::move(open);
  r.bingo_status = std::move(status);
  return r;
}

TEST(SessionBingoState, CellIndexIsSixTimesRowPlusColumn) {
  auto state = SessionBingoState::CreateFromRecord(Sheet(), BingoInfo(Record({15}, "in_progress")));
  EXPECT_EQ(state.Number(2, 3), 115);
  EXPECT_TRUE(state.IsClear(2, 3));
  // The transposed position is cell 3 * 6 + 2 = 20, which is closed, so swapping row and column
  // would fail here.
  EXPECT_FALSE(state.IsClear(3, 2));
  EXPECT_EQ(state.Number(5, 5), 135);
  // Row 6 gives index 36, the first one past the board.
  EXPECT_EQ(state.Number(6, 0), 0);
  EXPECT_EQ(state.Number(-1, 3), 0);
  EXPECT_FALSE(state.IsClear(0, -1));
  EXPECT_EQ(state.complete, 1);
}

TEST(SessionBingoState, UpdateTakesTheServersStatusAndSkipsOutOfRangeCells) {
  engine::testing::World world;
  auto state = SessionBingoState::CreateFromRecord(Sheet(), BingoInfo(Record({0}, "in_progress")));
  // 35 stands after the two bad indexes to show that skipping one does not end the loop.
  state.Update(BingoInfo(Record({1, 36, -4, 35}, "complete")));
  EXPECT_TRUE(state.IsClear(0, 0));  // never closed
  EXPECT_TRUE(state.IsClear(0, 1));
  EXPECT_TRUE(state.IsClear(5, 5));
  EXPECT_EQ(state.complete, 2);
}

TEST(SessionBingoState, LinesOfUnknownTypeAreSkippedAndStatusesConvert) {
  engine::testing::World world;
  auto record = Record({}, "received");
  // The second line is dropped for its type, so "Slash" moves up to position 1. Its status
  // "Complete" differs in case from "complete" and converts to 0.
  record.line_statuses =
      std::vector<pav::api::LineStatus>{{"Col", 1, "received"}, {"unknown", 2, "complete"}, {"Slash", 0, "Complete"}};
  BingoInfo info(record);
  ASSERT_TRUE(info.line_statuses.has_value());
  ASSERT_EQ(info.line_statuses->size(), 2u);
  EXPECT_EQ((*info.line_statuses)[0].line_type, eBingoLineType::Col);
  EXPECT_EQ((*info.line_statuses)[0].index, 1);
  EXPECT_EQ((*info.line_statuses)[0].complete_status, 2);
  EXPECT_EQ((*info.line_statuses)[1].line_type, eBingoLineType::Slash);
  EXPECT_EQ((*info.line_statuses)[1].complete_status, 0);
  EXPECT_EQ(info.complete_status, 3);

  auto state = SessionBingoState::CreateFromMaster(Sheet());
  ASSERT_TRUE(state.lines.has_value());
  EXPECT_TRUE(state.lines->empty());
  state.Update(info);
  ASSERT_TRUE(state.lines.has_value());
  EXPECT_EQ(state.lines->size(), 2u);
  state.Update(BingoInfo(Record({}, "received")));  // a record without lines leaves them unset
  EXPECT_FALSE(state.lines.has_value());
}

}  // namespace
}  // namespace ServerData
