/*
 * Tests the record on its own, without screens: the order and content of its reward lists, the
 * wallet cap check and the page kinds chosen for board game battles. Answer builds a server answer
 * with some lists left out on purpose, Record wraps an answer with neutral values for the rest,
 * and Rids turns items into short strings so that a failed comparison is easy to read.
 */
#include "quest/result/cResultData.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<ServerData::ItemData>;

// First-complete rewards, generated items and gold stay unset, so the tests can see that missing
// parts add nothing.
std::shared_ptr<ServerData::FinishQuestResponseData> Answer() {
  auto res = std::make_shared<ServerData::FinishQuestResponseData>();
  res->initial_rewards = Items{{"item.a", 1}};
  res->loot_rewards = Items{{"item.c", 3}};
  res->clear_rewards = Items{{"item.d", 4}};
  res->delegate_rewards = Items{{"item.e", 5}};
  return res;
}

cResultData Record(eResultPagePrefabData type, std::shared_ptr<const ServerData::FinishQuestResponseBase> res,
                   cResultData::WalletMap wallets = {}) {
  return cResultData(type, std::move(res), {}, nullptr, {}, {}, 1, 10, nullptr, std::move(wallets), 0, {}, "");
}

// An item "item.c" with a count of 3 becomes "item.cx3", so one comparison covers identity, count
// and order.
std::vector<std::string> Rids(const Items& items) {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(item.rid + "x" + std::to_string(item.count));
  return out;
}

TEST(ResultData, RewardListsInTheirOrder) {
  auto res = Answer();
  cResultData record = Record(eResultPagePrefabData::Victory, res);
  EXPECT_EQ(Rids(record.GetRewards()), (std::vector<std::string>{"item.ax1", "item.cx3", "item.dx4"}));
  EXPECT_EQ(Rids(record.GetAllRewords()), (std::vector<std::string>{"item.ax1", "item.cx3", "item.dx4", "item.ex5"}));
  // The record shares this answer and rebuilds its lists on each call, so gold added after
  // construction still shows up, as the last entry.
  res->gold = 500;
  EXPECT_EQ(Rids(record.GetAllRewords()).back(), "wallet.point.goldx500");
  // No first-complete rewards: no entry at all, and the others in the summary's order.
  cResultData::RewardsByType typed = record.GetRewardsWithType();
  std::vector<eRewardType> keys;
  for (const auto& [type, items] : typed) keys.push_back(type);
  EXPECT_EQ(keys, (std::vector<eRewardType>{eRewardType::QuestFirstClear, eRewardType::QuestDrop, eRewardType::QuestClear}));
  // Removing the list must remove the key as well, not leave an empty entry behind.
  res->initial_rewards.reset();
  EXPECT_EQ(record.GetRewardsWithType().count(eRewardType::QuestFirstClear), 0u);
}

TEST(ResultData, ARewardPastTheCapIsReported) {
  struct Case {
    int64_t held;
    bool over;
  };
  // The two sides of the limit: 96 + 5 = 101 passes the cap of 100, while 95 + 5 = 100 only
  // reaches it.
  for (const Case c : {Case{96, true}, Case{95, false}}) {
    auto res = std::make_shared<ServerData::FinishQuestResponseData>();
    res->loot_rewards = Items{{"item.stone", 5}};
    EXPECT_EQ(Record(eResultPagePrefabData::Victory, res, {{"item.stone", {c.held, 100}}}).IsMaxWalletReword(), c.over)
        << c.held;
  }
  // The large gain is for an item without a wallet entry, and the nearly full stone wallet gains
  // nothing, so neither may trigger the report.
  auto res = std::make_shared<ServerData::FinishQuestResponseData>();
  res->loot_rewards = Items{{"item.other", 500}};
  EXPECT_FALSE(Record(eResultPagePrefabData::Victory, res, {{"item.stone", {99, 100}}}).IsMaxWalletReword());
}

TEST(ResultData, BoardGameBattlesGetTheirOwnPages) {
  struct Case {
    eResultPagePrefabData before;
    eResultPagePrefabData after;
  };
  const Case cases[] = {
      {eResultPagePrefabData::Defeat, cResultData::DefeatSugoroku},
      {eResultPagePrefabData::Victory, cResultData::Victory_Finish},
      {eResultPagePrefabData::Delegate, eResultPagePrefabData::Delegate},
  };
  // The delegate case shows that the board game flag is set even where the page kind stays as it
  // was.
  for (const Case& c : cases) {
    cResultData record = Record(c.before, Answer());
    record.SetSugorokuData();
    EXPECT_EQ(record.CallType, c.after);
    EXPECT_TRUE(record.IsSugoroku);
  }
  // An endless run stores its counts in the same two fields as a kill event and differs only by
  // its flag.
  cResultData endless = Record(eResultPagePrefabData::EndlessVictory, Answer());
  endless.SetEndlessData(12, 30);
  EXPECT_TRUE(endless.IsEndress);
  EXPECT_EQ(endless.TargetKillCount, 12);
  EXPECT_EQ(endless.TargetMaxKillCount, 30);
  EXPECT_TRUE(Record(eResultPagePrefabData::Delegate, Answer()).IsDelegate());
}

}  // namespace
