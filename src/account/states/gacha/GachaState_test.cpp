/*
 * Runs GachaState through draw limits, reset boundaries, step-up loops and stamp cards against
 * small master tables that each test sets up itself. The fixture puts the tables into the
 * GachaDataBase singleton, and SetGameNow moves the game clock where a test depends on it. Counts
 * reach the state either straight through AddDrawCount or as limit counters converted the way a
 * sync does it. The rows decide limits and cycles, so the tables are set before a count is added
 * or read.
 */
#include "account/states/gacha/GachaState.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "account/mirror/UserData.h"
#include "account/states/StatesTestSupport.h"
#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "server/access/sync/ServerResponseExtension.h"

namespace {

using engine::DateTime;
using states_test::SetGameNow;

// A maxTimes of 0 stands for no limit. The monthly cases give a day of the month in dom, the
// weekly case a weekday in dow with 0 for Sunday.
cGachaEnclosureData Gacha(const char* id, int64_t maxTimes, const char* mode, int dom = 0, int dow = 0) {
  cGachaEnclosureData row;
  row.id = id;
  row.execlimit_max_times = maxTimes;
  row.execlimit_cycle_mode = mode;
  row.execlimit_on_dom = dom;
  row.execlimit_on_dow = dow;
  return row;
}

// The cycle mode stays empty, so a count that reads 0 in the step-up test comes from a finished
// loop and not from a reset boundary.
cGachaEnclosureData Step(const char* id, int64_t maxTimes, int loops) {
  cGachaEnclosureData row = Gacha(id, maxTimes, "");
  row.gacha_type = "step";
  row.step_loops = loops;
  return row;
}

// Takes the time as a DateTime and stores it as the Unix timestamp that the server record carries.
pav::api::LimitCounter Counter(std::string id, int times, DateTime at) {
  return {std::move(id), times, ClientTime::ToUnixTimestamp(at)};
}

// The gacha state of limit counters as an answer's sync builds it.
GachaState FromCounters(const std::vector<pav::api::LimitCounter>& counters) {
  return *ServerResponseExtension::ToGachaState(counters, nullptr);
}

class GachaStateTest : public ::testing::Test {
 protected:
  // Each call hands over the gacha, sheet and cell tables anew, so a test can swap its master data
  // midway, and an argument left out installs an empty table.
  void SetTables(std::vector<cGachaEnclosureData> gachas, std::vector<cGachaStampSheetData> sheets = {},
                 std::vector<cGachaStampCellData> cells = {}) {
    auto enclosures = std::make_shared<cGachaEnclosureDataTable>();
    cGachaEnclosureDataGroup group;
    group.id = "banner";
    group.enclosure = std::move(gachas);
    enclosures->table.push_back(group);
    auto sheetTable = std::make_shared<cGachaStampSheetDataTable>();
    sheetTable->table = std::move(sheets);
    auto cellTable = std::make_shared<cGachaStampCellDataTable>();
    cellTable->table = std::move(cells);
    GachaDataBase::Instance()->SetTables(enclosures, nullptr, nullptr, nullptr, nullptr, sheetTable, cellTable);
  }
  // Declared before the state, so the world is built first and torn down last.
  engine::testing::World world;
  GachaState state;
};

// The draw at 23:00 on 10 May uses up the limit of 1. The boundary is 05:00 the next day and is
// exclusive: at 05:00:00 the draw still counts, one second later it is gone, with no further
// update from a sync.
TEST_F(GachaStateTest, DailyLimitOpensAfterFiveWithoutTheServer) {
  SetTables({Gacha("gacha.daily", 1, "daily")});
  SetGameNow(DateTime(2024, 5, 10, 23, 0, 0));
  state.UpdateGachaStates(FromCounters({Counter("gacha.daily", 1, DateTime(2024, 5, 10, 23, 0, 0))}));
  EXPECT_FALSE(state.CanDraw("gacha.daily"));
  SetGameNow(DateTime(2024, 5, 11, 5, 0, 0));
  EXPECT_FALSE(state.CanDraw("gacha.daily"));
  SetGameNow(DateTime(2024, 5, 11, 5, 0, 1));
  EXPECT_TRUE(state.CanDraw("gacha.daily"));
}

TEST_F(GachaStateTest, CycleBoundaries) {
  struct Case {
    const char* mode;
    int dom, dow;
    DateTime drawn, resetAt;
  };
  // Drawn on 20 May with reset day 15, the count lasts until 15 June; drawn at 04:00 on 15 May, it
  // ends at 05:00 the same day. Day 29 falls back to 28 February in 2023, as that month has no
  // 29th.
  const Case cases[] = {
      {"monthly", 15, 0, DateTime(2024, 5, 20, 12, 0, 0), DateTime(2024, 6, 15, 5, 0, 0)},
      {"monthly", 15, 0, DateTime(2024, 5, 15, 4, 0, 0), DateTime(2024, 5, 15, 5, 0, 0)},
      {"monthly", 29, 0, DateTime(2023, 1, 30, 12, 0, 0), DateTime(2023, 2, 28, 5, 0, 0)},
      {"weekly", 0, 0, DateTime(2024, 5, 15, 12, 0, 0), DateTime(2024, 5, 19, 5, 0, 0)},  // Wed -> Sun
  };
  for (const auto& c : cases) {
    SetTables({Gacha("gacha.g", 5, c.mode, c.dom, c.dow)});
    // Every case uses the same gacha id, so a fresh state keeps the draws of one case out of the
    // next.
    GachaState s;
    SetGameNow(c.drawn);
    s.AddDrawCount("gacha.g", 2, c.drawn);
    SetGameNow(c.resetAt);
    EXPECT_EQ(s.GetDrawCount("gacha.g"), 2) << c.mode << c.dom;
    SetGameNow(c.resetAt.AddSeconds(1));
    EXPECT_EQ(s.GetDrawCount("gacha.g"), 0) << c.mode << c.dom;
  }
}

// Without a master row a gacha cannot be drawn, yet its count of 3 from 2020 stays because no
// cycle is known that would end it. A row with limit 0 is the opposite case: even 100 draws leave
// it open.
TEST_F(GachaStateTest, UnknownGachaNeverDrawsAndNeverResets) {
  SetTables({});
  SetGameNow(DateTime(2024, 5, 10));
  state.AddDrawCount("gacha.gone", 3, DateTime(2020, 1, 1));
  EXPECT_FALSE(state.CanDraw("gacha.gone"));
  EXPECT_EQ(state.GetDrawCount("gacha.gone"), 3);
  SetTables({Gacha("gacha.free", 0, "daily")});
  state.AddDrawCount("gacha.free", 100, DateTime(2024, 5, 10));
  EXPECT_TRUE(state.CanDraw("gacha.free"));
}

// Five draws fill the five steps of each gacha. The count reads 0 again for 0 loops and for 1 loop
// with 1 completed, but stays at 5 for 3 loops with 1 completed and for the negative loop number.
TEST_F(GachaStateTest, StepupLoops) {
  SetTables({Step("gacha.s0", 5, 0), Step("gacha.s3", 5, 3), Step("gacha.s1", 5, 1), Step("gacha.sneg", 5, -1)});
  // The completed loops are added to the player's mirror, while the draws go to the separate state
  // under test.
  auto& mirror = UserData::Instance()->GachaState;
  mirror.AddStepupLoopCount("gacha.s3", 1);
  mirror.AddStepupLoopCount("gacha.s1", 1);
  state.AddDrawCount("gacha.s0", 5, DateTime(2024, 5, 10));
  state.AddDrawCount("gacha.s3", 5, DateTime(2024, 5, 10));
  state.AddDrawCount("gacha.s1", 5, DateTime(2024, 5, 10));
  state.AddDrawCount("gacha.sneg", 5, DateTime(2024, 5, 10));
  EXPECT_EQ(state.GetDrawCount("gacha.s0"), 0);
  EXPECT_EQ(state.GetDrawCount("gacha.s3"), 5);
  EXPECT_EQ(state.GetDrawCount("gacha.s1"), 0);
  EXPECT_EQ(state.GetDrawCount("gacha.sneg"), 5);
}

// The suffix ".s-loop" sends a counter to the loop count of the gacha named before it, and
// "shop.1" creates no state at all. Merging the same source twice still gives 2 draws and 3 loops,
// so a merge sets the counts and does not add them.
TEST_F(GachaStateTest, LoopCountersChangeOnlyTheLoopCount) {
  SetTables({Gacha("gacha.a", 5, "")});
  const auto source =
      FromCounters({Counter("gacha.a", 2, DateTime(2024, 5, 10)), Counter("gacha.a.s-loop", 3, DateTime(2024, 5, 10)),
                    Counter("shop.1", 9, DateTime(2024, 5, 10))});
  ASSERT_EQ(source.EnclosureStates().size(), 1u);
  EXPECT_EQ(source.GetStepupLoopCount("gacha.a"), 3);
  state.UpdateGachaStates(source);
  state.UpdateGachaStates(source);  // a second merge finds the state, never appends another
  ASSERT_EQ(state.EnclosureStates().size(), 1u);
  EXPECT_EQ(state.GetDrawCount("gacha.a"), 2);
  EXPECT_EQ(state.GetStepupLoopCount("gacha.a"), 3);
}

// The source knows only gacha.b, so the single draw of gacha.a must survive the merge.
TEST_F(GachaStateTest, MergeKeepsStatesTheSourceLacks) {
  SetTables({Gacha("gacha.a", 5, ""), Gacha("gacha.b", 5, "")});
  state.AddDrawCount("gacha.a", 1, DateTime(2024, 5, 10));
  state.UpdateGachaStates(FromCounters({Counter("gacha.b", 4, DateTime(2024, 5, 10))}));
  EXPECT_EQ(state.GetDrawCount("gacha.a"), 1);
  EXPECT_EQ(state.GetDrawCount("gacha.b"), 4);
}

TEST_F(GachaStateTest, DrawAndLoopCountsSaturate) {
  SetTables({Gacha("gacha.a", 0, "")});
  const int max = std::numeric_limits<int>::max();
  const int min = std::numeric_limits<int>::min();
  state.AddDrawCount("gacha.a", max, DateTime(2024, 5, 10));
  state.AddDrawCount("gacha.a", 5, DateTime(2024, 5, 10));
  EXPECT_EQ(state.GetDrawCount("gacha.a"), max);
  state.AddStepupLoopCount("gacha.a", max);
  state.AddStepupLoopCount("gacha.a", 1);
  EXPECT_EQ(state.GetStepupLoopCount("gacha.a"), max);
  // The largest int plus the smallest is -1, so the first call stays in range and only the second
  // one hits the lower bound.
  state.AddStepupLoopCount("gacha.a", min);
  state.AddStepupLoopCount("gacha.a", min);
  EXPECT_EQ(state.GetStepupLoopCount("gacha.a"), min);
  // The same through the sync's conversion of two counters of one gacha.
  GachaState merged = FromCounters(
      {Counter("gacha.a", max, DateTime(2024, 5, 10)), Counter("gacha.a", max, DateTime(2024, 5, 10)),
       Counter("gacha.a.s-loop", max, DateTime(2024, 5, 10)), Counter("gacha.a.s-loop", 2, DateTime(2024, 5, 10))});
  EXPECT_EQ(merged.GetDrawCount("gacha.a"), max);
  EXPECT_EQ(merged.GetStepupLoopCount("gacha.a"), max);
}

// Each record of cards 6 to 8 stands on the last cell of its step, so the card is full and moves
// on with no stamps. The new index is the step modulo the largest sheet step.
TEST_F(GachaStateTest, AFullCardMovesOnOverTheLargestRealSheetAndOnlyACardWithoutSheetsFails) {
  // Card 6 is regular; the sheets of 7 and 8 have no positive step; card 9 has cells but no sheet.
  std::vector<cGachaStampSheetData> sheets = {{6, 1, "a", false},  {6, 3, "c", false},  {7, 0, "z", false},
                                              {7, -1, "m", false}, {8, -3, "p", false}, {8, -2, "q", false}};
  // Cell numbers may have gaps: step 2 of card 6 has only cells 1 and 4, and a record at cell 4
  // stands on the last one.
  std::vector<cGachaStampCellData> cells = {{6, 2, 1, {}}, {6, 2, 4, {}}, {7, 2, 1, {}},
                                            {7, 2, 3, {}}, {8, 5, 1, {}}, {9, 1, 1, {}}};
  SetTables({}, sheets, cells);
  struct Case {
    const char* id;
    int step, cell;
    std::optional<int> cardIndex;  // none: refused
  };
  // The remainder takes the sign of the dividend in C++, so 5 % -2 gives index 1 for card 8.
  const Case cases[] = {
      {"stamp.6", 2, 4, 2},       // 2 modulo the last sheet 3
      {"stamp.7", 2, 3, 0},       // the largest step is 0: the step over itself
      {"stamp.8", 5, 1, 5 % -2},  // the largest real step is -2, not 0
      {"stamp.9", 1, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    // Clears the log for each case, so that an error found below belongs to the record just
    // converted.
    world.ClearLogs();
    const auto card = GachaState::MakeGachaStampCardState({c.id, c.step, c.cell, true});
    ASSERT_EQ(card.has_value(), c.cardIndex.has_value()) << c.id;
    EXPECT_EQ(world.HasLog(engine::LogType::Error, "no sheets"), !c.cardIndex) << c.id;
    if (!card) continue;
    EXPECT_EQ(card->CardIndex, *c.cardIndex) << c.id;
    EXPECT_EQ(card->StampCount, 0) << c.id;
  }
}

TEST_F(GachaStateTest, StampCards) {
  std::vector<cGachaStampSheetData> sheets = {{7, 1, "a", false}, {7, 2, "b", false}, {7, 3, "c", true}};
  std::vector<cGachaStampCellData> cells;
  for (int step = 1; step <= 3; ++step)
    for (int cell = 1; cell <= 5; ++cell) cells.push_back({7, step, cell, {}});
  SetTables({}, sheets, cells);
  // Cell 5 is the last of step 2, so the card moves on: 2 % 3 gives index 2 with 0 stamps. A full
  // step 3 wraps to index 0 through 3 % 3, and a partly filled step 2 stays at index 1 with its 3
  // stamps.
  state.UpdateGachaStampRecords({{"stamp.7", 2, 5, true}});
  EXPECT_EQ(state.GetStampCardState(7).CardIndex, 2);
  EXPECT_EQ(state.GetStampCardState(7).StampCount, 0);
  state.UpdateGachaStampRecords({{"stamp.7", 3, 5, true}});
  EXPECT_EQ(state.GetStampCardState(7).CardIndex, 0);
  state.UpdateGachaStampRecords({{"stamp.7", 2, 3, true}});
  EXPECT_EQ(state.GetStampCardState(7).CardIndex, 1);
  EXPECT_EQ(state.GetStampCardState(7).StampCount, 3);
  EXPECT_FALSE(state.GetStampCardState(7).IsCompleted);
  // With the last field false, the full card counts as completed and stays on its own sheet, index
  // 2, where the same step and cell with true wrapped to 0.
  state.UpdateGachaStampRecords({{"stamp.7", 3, 5, false}});
  EXPECT_TRUE(state.GetStampCardState(7).IsCompleted);
  EXPECT_EQ(state.GetStampCardState(7).CardIndex, 2);
}

// One id has no number and card 9 has no cells, so both records are logged and skipped. The valid
// record after them must still complete card 7.
TEST_F(GachaStateTest, DamagedStampRecordsAreSkippedAndTheRestApply) {
  SetTables({}, {{7, 1, "a", false}}, {{7, 1, 1, {}}, {7, 1, 2, {}}});
  state.UpdateGachaStampRecords({{"stamp.7", 1, 1, true}});
  state.UpdateGachaStampRecords({{"stamp.x", 1, 1, false}, {"stamp.9", 1, 1, true}, {"stamp.7", 1, 2, false}});
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "stamp.x"));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "stamp.9"));
  EXPECT_TRUE(state.GetStampCardState(7).IsCompleted);
  // Asking for card 9 yields a card with default values, as its skipped record left nothing
  // behind.
  const GachaStampCardState& fresh = state.GetStampCardState(9);
  EXPECT_EQ(fresh.CardIndex, 0);
  EXPECT_EQ(fresh.StampCount, 0);
  EXPECT_FALSE(fresh.IsCompleted);
}

}  // namespace
