// The sample bingo campaign: every line of the sheet pays, and its numbers fill all 36 cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "events/bingo/BingoSheetData.h"
#include "masterdata/event/BingoDataBase.h"

namespace {

// Loads a sample table, giving null for a file that is absent, is not JSON or lacks its type or
// data. Conversion errors fail the test with the first message but do not stop it.
template <class T>
std::shared_ptr<const T> SampleBingoTable(const std::string& name) {
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data" / name);
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.contains("type") || !doc.contains("data")) return nullptr;
  std::vector<std::string> errors;
  auto table = engine::ScriptableAsset(name, doc["type"].get<std::string>(), doc["data"]).As<T>(&errors);
  EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
  return table;
}

TEST(BingoSampleCampaign, HasFourteenPayingLinesAndThirtySixDistinctNumbers) {
  // Declared first so that it is destroyed last, after the tables and the sheet.
  engine::testing::World world;
  const auto bingo = SampleBingoTable<cBingoTable>("bingo_data.asset");
  const auto lines = SampleBingoTable<cBingoLineTable>("bingo_line_data.asset");
  const auto sheets = SampleBingoTable<cBingoSheetTable>("bingo_sheet.asset");
  ASSERT_TRUE(bingo && lines && sheets);
  // A local database, not the singleton, so nothing has to be cleared afterwards.
  BingoDataBase base;
  base.SetTables(bingo, lines, sheets);
  const auto campaign = base.GetBingoData(9801);
  ASSERT_NE(campaign, nullptr);
  // 6 rows, 6 columns and 2 diagonals make 14.
  EXPECT_EQ(campaign->LineReward().size(), 14u);
  for (const auto& [line, rewards] : campaign->LineReward()) EXPECT_FALSE(rewards.empty()) << line.type << "/" << line.index;
  // The set drops repeats, so one number used twice would leave 35.
  EXPECT_EQ(std::set<int>(campaign->SheetNumbers().begin(), campaign->SheetNumbers().end()).size(), 36u);
  EXPECT_FALSE(campaign->CompleteReward().empty());
  EXPECT_EQ(campaign->Ticket().category, "bingo");
  EXPECT_GT(campaign->Price(), 0);
  EXPECT_GT(campaign->DupliPoint(), 0);

  // Counting 14 entries does not prove that their keys are right. Create looks each reward up by
  // line type and index, and a line without a match would get an empty list, which the loop below
  // catches.
  auto sheet = BingoSheetData::Create(6, *campaign);
  for (const BingoLineData& line : sheet->LineList) EXPECT_FALSE(line.Reward.empty());
}

}  // namespace
