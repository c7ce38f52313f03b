// The sample events: a bingo campaign whose every line pays and whose numbers fill all 36 cells, and a
// bonus pass of ten tiers on two tracks.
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
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/shop/cShopDataTable.h"

namespace {

// Reads a sample asset file and converts its data to the table type T. It returns null if the file
// can't be read as JSON or lacks its type or data, so callers must assert the result before using
// it.
template <class T>
std::shared_ptr<const T> SampleEventTable(const std::string& name) {
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data" / name);
  std::stringstream text;
  text << in.rdbuf();
  // Parsing runs with exceptions off: a missing file gives empty text, which comes back as a
  // discarded document and not as a throw.
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.contains("type") || !doc.contains("data")) return nullptr;
  std::vector<std::string> errors;
  auto table = engine::ScriptableAsset(name, doc["type"].get<std::string>(), doc["data"]).As<T>(&errors);
  // A conversion error fails the test but does not end it; the first message is printed with the
  // file name.
  EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
  return table;
}

TEST(BingoSampleCampaign, HasFourteenPayingLinesAndThirtySixDistinctNumbers) {
  engine::testing::World world;
  const auto bingo = SampleEventTable<cBingoTable>("bingo_data.asset");
  const auto lines = SampleEventTable<cBingoLineTable>("bingo_line_data.asset");
  const auto sheets = SampleEventTable<cBingoSheetTable>("bingo_sheet.asset");
  ASSERT_TRUE(bingo && lines && sheets);
  BingoDataBase base;
  base.SetTables(bingo, lines, sheets);
  const auto campaign = base.GetBingoData(9801);
  ASSERT_NE(campaign, nullptr);
  // Six rows, six columns and two diagonals make 14 lines on a sheet of 6 by 6.
  EXPECT_EQ(campaign->LineReward().size(), 14u);
  for (const auto& [line, rewards] : campaign->LineReward()) EXPECT_FALSE(rewards.empty()) << line.type << "/" << line.index;
  // The set drops duplicates, so a repeated number would leave fewer than 36.
  EXPECT_EQ(std::set<int>(campaign->SheetNumbers().begin(), campaign->SheetNumbers().end()).size(), 36u);
  EXPECT_FALSE(campaign->CompleteReward().empty());
  EXPECT_EQ(campaign->Ticket().category, "bingo");
  EXPECT_GT(campaign->Price(), 0);
  EXPECT_GT(campaign->DupliPoint(), 0);

  // Builds a sheet of side 6 from the campaign, to prove that the rewards also reach the lines of
  // the sheet and not just the campaign's own map.
  auto sheet = BingoSheetData::Create(6, *campaign);
  for (const BingoLineData& line : sheet->LineList) EXPECT_FALSE(line.Reward.empty());
}

// Follows the references between the pass, its tiers, its track rewards and the shop, so that a
// sample edited in one table alone fails here.
TEST(BonusPassSample, HasTenTiersUpTo1200PointsOnTwoTracks) {
  engine::testing::World world;
  const auto passes = SampleEventTable<cBonusPassTable>("bonus_pass_data.asset");
  const auto tiers = SampleEventTable<cBonusPassTierTable>("bonus_pass_tier_data.asset");
  const auto rewards = SampleEventTable<cBonusPassTrackRewardTable>("bonus_pass_track_reward_data.asset");
  ASSERT_TRUE(passes && tiers && rewards);
  BonusPassDataBase base;
  base.SetTables(passes, tiers, rewards);
  ASSERT_NE(base.Get(9811), nullptr);
  EXPECT_TRUE(base.Get(9811)->IsInTerm());
  const auto tierRows = base.GetTierListByPassId(9811);
  ASSERT_EQ(tierRows.size(), 10u);
  // The last tier is taken as the highest, which relies on the list being in ascending order.
  EXPECT_EQ(tierRows.back()->req, 1200);
  // Ten tiers on two tracks make 20 rows. The count alone would accept one tier twice and another
  // missing, so the loop looks up each pair.
  EXPECT_EQ(base.GetTrackRewardListByPassId(9811).size(), 20u);
  for (int track : {1, 2}) {
    for (int tier = 1; tier <= 10; ++tier) {
      const auto* row = base.GetTrackRewardData(9811, track, tier);
      ASSERT_NE(row, nullptr) << track << "/" << tier;
      EXPECT_FALSE(row->rewards.empty());
    }
  }
  // The pass names its point item by reference; the name shows that the reference resolves.
  EXPECT_EQ(base.GetInternalItemInfoByRid(base.Get(9811)->ref_prog_point_rid).first, "Pass point");

  // Track 2 is bought with the sample shop's exchange product, which grants the unlock item.
  const auto shop = SampleEventTable<cShopDataTable>("shop_data.asset");
  ASSERT_NE(shop, nullptr);
  const cShopData* product = shop->GetData(base.Get(9811)->ref_shop_id_zuv);
  ASSERT_NE(product, nullptr);
  EXPECT_FALSE(product->IsPlatformPayment());
  // Exactly one reward is required, because the comparison below looks at the first one alone.
  ASSERT_EQ(product->ShopRewards().size(), 1u);
  // The unlock reference has the form wallet, category and name joined by dots, so it is put
  // together from the reward's parts.
  EXPECT_EQ("wallet." + product->ShopRewards().front().Category() + "." + product->ShopRewards().front().Name(),
            base.Get(9811)->ref_premium_track_unlock_rid);
}

}  // namespace
