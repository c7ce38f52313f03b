/*
 * Covers when the reward window may open, what a new answer overwrites and how the reward text is
 * put together. The first two need no master data, since the state is built directly from its
 * values; the message test first has to load a message table.
 */
#include "account/states/ZuvPremiumAccountState.h"

#include <gtest/gtest.h>

#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/MessageData.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

ServerData::ItemData Item(std::string rid, int64_t count) {
  ServerData::ItemData item;
  item.rid = std::move(rid);
  item.count = count;
  return item;
}

TEST(ZuvPremiumAccountState, TheWindowOpensOnlyForObtainedUnshownRewardsAboveZero) {
  struct Case {
    bool obtained;
    std::vector<ServerData::ItemData> rewards;
    bool shown;
    bool opens;
  };
  // The first row meets every condition, and each later row breaks just one: zero counts, not
  // obtained, already shown, no rewards.
  const Case cases[] = {
      {true, {Item("item.a", 1)}, false, true},
      {true, {Item("item.a", 0), Item("item.b", 0)}, false, false},
      {false, {Item("item.a", 1)}, false, false},
      {true, {Item("item.a", 1)}, true, false},
      {true, {}, false, false},
  };
  for (const auto& c : cases) {
    ZuvPremiumAccountState state(c.obtained, 2026, 3, c.rewards);
    state.UpdateShow(c.shown);
    EXPECT_EQ(state.ShouldOpenWindow(), c.opens) << c.obtained << " " << c.rewards.size() << " " << c.shown;
  }
}

TEST(ZuvPremiumAccountState, AnAnswerReplacesEverythingButTheShownFlag) {
  ZuvPremiumAccountState state(true, 2026, 2, {Item("item.a", 1)});
  state.UpdateShow(true);
  // The new month brings rewards with counts above 0, yet the window stays closed because the
  // shown flag survives the answer.
  state.UpdateZuvPremiumState(ZuvPremiumState(true, 2026, 3, {Item("item.b", 2), Item("item.c", 3)}));
  EXPECT_TRUE(state.IsShown);
  EXPECT_EQ(state.Month, 3);
  ASSERT_EQ(state.Rewards.size(), 2u);
  EXPECT_EQ(state.Rewards[0].rid, "item.b");
  EXPECT_FALSE(state.ShouldOpenWindow());
  state.UpdateRewards({});
  EXPECT_FALSE(state.AnyRewards());
  state.UpdateRewards({Item("item.d", 1)});
  EXPECT_TRUE(state.AnyRewards());
  state.ClearRewards();
  EXPECT_TRUE(state.Rewards.empty());
}

TEST(ZuvPremiumAccountState, TheMessageNamesTheMonth) {
  masterdata_test::MasterDataWorld w;
  cMessageDataTable messages;
  // The month's text fills the placeholder of the common one, so month 4 gives "Received: benefit
  // of month 4".
  messages.table = {{eMessage::COMMON_GET_REWARD_TEXT, "", "Received: {0}"},
                    {eMessage::ZUV_PREMIUM_REWARD_TEXT, "", "benefit of month {0}"}};
  w.source->AddTable("message_data.asset", messages);
  // The table must be loaded before the text is looked up, so a failed preload ends the test here.
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  const ZuvPremiumAccountState state(true, 2026, 4, {});
  EXPECT_EQ(state.GetMessageData().message(), "Received: benefit of month 4");
}

}  // namespace
