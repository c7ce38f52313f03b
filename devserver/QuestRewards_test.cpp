/*
 * Checks quest rewards and stamina recovery on a small in-memory account document, with no server
 * or store involved. Each test starts from a fresh SamplePlayerDoc and looks at both the changed
 * document and, for finished runs, the returned report and sync blocks.
 */
#include "devserver/QuestRewards.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

Json SamplePlayerDoc() {
  // The gauge starts below its capacity, at 45 of 50, so that both a refill and a recovery can be
  // seen. There is no gold wallet and no quests list; Finish has to add them.
  Json doc = Json::parse(R"({
    "player": {"player_code": "P-1"},
    "modules": {"stamina": [{"section": "basic", "amount": 45, "capacity": 50, "max_capacity": 999,
                             "recover_val": 1, "recover_interval": 300, "latest_recovered_at": 1000}],
                "experience": [{"section": "basic", "exp": 0, "level": 1}]},
    "wallets": [{"category": "money", "name": "free_coin", "val": 100}]})");
  doc["player_ranks"] = QuestRewards::SampleRanks();
  doc["quest_rewards"] = QuestRewards::SampleRewards();
  return doc;
}

// Gives -1 for a missing wallet, which sets it apart from one that holds 0. The category is not
// compared.
long long WalletVal(const Json& doc, const std::string& name) {
  for (const auto& w : doc["wallets"])
    if (w.value("name", std::string()) == name) return w.value("val", 0LL);
  return -1;
}

TEST(QuestRewards, AWinCreditsItsRewardsTheFirstClearOnceAndARankUpFillsTheWiderGauge) {
  Json doc = SamplePlayerDoc();
  const QuestRewards::Credit first = QuestRewards::Finish(doc, 1, true, "player@P-1");
  EXPECT_EQ(first.report["regular_rewards"]["gold"], 100);
  EXPECT_EQ(first.report["regular_rewards"]["rank_exp"], 10);
  EXPECT_EQ(first.report["loot_rewards"].size(), 1u);
  EXPECT_EQ(first.report["clear_rewards"].size(), 1u);
  EXPECT_EQ(WalletVal(doc, "free_coin"), 100 + 300 + 50);
  EXPECT_EQ(WalletVal(doc, "gold"), 100);
  // 10 experience reach rank 2: its ceiling of 52, filled.
  EXPECT_EQ(doc["modules"]["experience"][0]["level"], 2);
  EXPECT_EQ(doc["modules"]["stamina"][0]["capacity"], 52);
  EXPECT_EQ(doc["modules"]["stamina"][0]["amount"], 52);
  // The sync block carries what changed, in the shapes the client reads.
  ASSERT_TRUE(first.sync.contains("wallet"));
  EXPECT_EQ(first.sync["wallet"][0]["scope"], "player@P-1");
  EXPECT_EQ(first.sync["module_prop"][0]["data"]["experience"][0]["exp"], 10);
  EXPECT_EQ(first.sync["quest_record"][0]["data"][0]["wins"], 1);

  const QuestRewards::Credit second = QuestRewards::Finish(doc, 1, true, "player@P-1");
  EXPECT_TRUE(second.report["clear_rewards"].empty());
  // The second win pays the loot of 300 again but not the 50 for the first clear.
  EXPECT_EQ(WalletVal(doc, "free_coin"), 450 + 300);
  // 20 experience stay in rank 2: no refill.
  EXPECT_FALSE(second.sync["module_prop"][0]["data"].contains("stamina"));
  EXPECT_EQ(doc["quests"][0]["wins"], 2);
}

TEST(QuestRewards, ALossCountsATryAndCreditsNothing) {
  Json doc = SamplePlayerDoc();
  const QuestRewards::Credit lost = QuestRewards::Finish(doc, 1, false, "player@P-1");
  EXPECT_EQ(lost.report["regular_rewards"]["gold"], 0);
  EXPECT_EQ(WalletVal(doc, "free_coin"), 100);
  EXPECT_EQ(doc["quests"][0]["tries"], 1);
  // As wins stays 0, a later win would still count as the first clear.
  EXPECT_EQ(doc["quests"][0]["wins"], 0);
  EXPECT_FALSE(lost.sync.contains("wallet"));
}

TEST(QuestRewards, TheGaugeRecoversByWholeIntervalsUpToItsCapacity) {
  Json doc = SamplePlayerDoc();
  // One second short of an interval: nothing changes and the stamp stays at 1000, from which the
  // next call counts.
  EXPECT_FALSE(QuestRewards::Recover(doc, 1000 + 299));
  // 610 seconds hold two whole intervals, so 45 becomes 47 and the 10 left over stay uncounted.
  EXPECT_TRUE(QuestRewards::Recover(doc, 1000 + 2 * 300 + 10));
  EXPECT_EQ(doc["modules"]["stamina"][0]["amount"], 47);
  EXPECT_EQ(doc["modules"]["stamina"][0]["latest_recovered_at"], 1600);
  // 100 steps would give 147; the capacity cuts that to 50.
  EXPECT_TRUE(QuestRewards::Recover(doc, 1600 + 100 * 300));
  EXPECT_EQ(doc["modules"]["stamina"][0]["amount"], 50);
}

}  // namespace
}  // namespace devserver
