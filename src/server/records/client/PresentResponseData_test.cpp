/*
 * Checks how presents, login-bonus sheets, premium benefits and ranch results are converted,
 * mostly by building a server row, passing it to the holder and comparing the fields. Message
 * supplies the row for the present tests with a fixed number and count, so a test varies only the
 * times and the rid. Expected times go through GameTimeOf, the same conversion the holder uses.
 */
#include "server/records/client/PresentResponseData.h"

#include "engine/testing/World.h"
#include "server/records/client/GameTimeOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ServerData {
namespace {

// GoogleTest makes a new fixture for each test, so every test gets its own World, which is alive
// before the body starts and until it has ended.
class PresentHolders : public ::testing::Test {
  engine::testing::World world_;
};

// The rid is taken by value and moved into the order, so callers can pass a literal or leave it at
// "item.a".
pav::api::MessageItem Message(std::int64_t receiveAt, std::int64_t expireAt, std::string rid = "item.a") {
  pav::api::MessageItem item;
  item.inbox = "main";
  item.no = 42;
  item.message = "hello";
  item.reward = pav::api::ResourceOrder{std::move(rid), 3};
  item.tags = std::vector<std::string>{"event"};
  item.receive_at = receiveAt;
  item.expire_at = expireAt;
  return item;
}

TEST_F(PresentHolders, PresentTakesTheMessageAndItsNumberBecomesTheRewardIndex) {
  const PresentItem present(Message(1700000000, 1800000000));
  EXPECT_EQ(present.inbox, "main");
  EXPECT_EQ(present.no, 42);
  EXPECT_EQ(present.message, "hello");
  EXPECT_EQ(present.reward.index, 42);
  EXPECT_EQ(present.RewardRid(), "item.a");
  EXPECT_EQ(present.reward.count, 3);
  EXPECT_EQ(present.tags, std::vector<std::string>{"event"});
  EXPECT_EQ(present.receive_at, GameTimeOf(1700000000, "test"));
  EXPECT_EQ(present.expire_at, GameTimeOf(1800000000, "test"));
  EXPECT_FALSE(present.open_at.has_value());
  // The two-argument constructor is the only one that fills open_at; the present above, made
  // without an opening time, has none.
  EXPECT_EQ(PresentItem(Message(1700000000, 0), 1750000000).open_at, GameTimeOf(1750000000, "test"));
}

TEST_F(PresentHolders, NoDateValuesGiveNoTime) {
  struct Case {
    std::int64_t receiveAt;
    std::int64_t expireAt;
    bool hasReceipt;
    bool hasExpiry;
  };
  // Receipt and expiry are judged separately, so one can be missing while the other is set. Zero,
  // the negative -5 and 253402300799 all count as no date.
  for (const Case& c : {Case{1700000000, 0, true, false}, Case{253402300799, 1700000000, false, true},
                        Case{-5, 253402300799, false, false}}) {
    SCOPED_TRACE(c.receiveAt);
    const PresentItem present(Message(c.receiveAt, c.expireAt));
    EXPECT_EQ(present.receive_at.has_value(), c.hasReceipt);
    EXPECT_EQ(present.expire_at.has_value(), c.hasExpiry);
  }
}

TEST_F(PresentHolders, SelectTicketIsTheWalletSelTicketPrefix) {
  struct Case {
    const char* rid;
    bool ticket;
  };
  // The first two parts must match exactly and in case. "wallet.sel_tickets.5" fails because its
  // second part is longer, "wallet" has no second part, and "wallet.sel_ticket" shows that a third
  // part is not needed.
  for (const Case& c :
       {Case{"wallet.sel_ticket.5", true}, Case{"wallet.sel_ticket", true}, Case{"item.sel_ticket.5", false},
        Case{"wallet.sel_tickets.5", false}, Case{"wallet", false}, Case{"", false}, Case{"Wallet.sel_ticket.1", false}}) {
    EXPECT_EQ(PresentItem(Message(0, 0, c.rid)).IsSelectTicket(), c.ticket) << c.rid;
  }
}

TEST_F(PresentHolders, LoginBonusTakesTheSheet) {
  // Progress 3 after 2 is a sheet stamped by this request.
  const LoginBonusStatus sheet(pav::api::LoginBonus{7, 3, 2, 1700000000});
  EXPECT_EQ(sheet.sheet_id, 7);
  EXPECT_EQ(sheet.progress, 3);
  EXPECT_EQ(sheet.prev_progress, 2);
  EXPECT_EQ(sheet.stamp_at, 1700000000);
}

TEST_F(PresentHolders, PremiumRewardsAppendAndBuildTheState) {
  GetZuvPremiumBenefitsResponseResponseData premium;
  // Setup appends the first reward, with a count of 0, and the AddRewards calls follow on from it:
  // one order makes two rewards in total, and nullopt adds none.
  premium.Setup(true, pav::api::ZuvPremiumBenefits{2024, 5, std::vector<pav::api::ResourceOrder>{{"item.a", 0}}});
  premium.AddRewards(std::vector<pav::api::ResourceOrder>{{"item.b", 2}});
  premium.AddRewards(std::nullopt);
  EXPECT_EQ(premium.year, 2024);
  EXPECT_EQ(premium.month, 5);
  ASSERT_EQ(premium.rewards.size(), 2u);
  EXPECT_EQ(premium.rewards[1].rid, "item.b");

  auto state = premium.GetZuvPremiumState();
  // One reward above 0 is enough: the first has count 0 and the second has 2.
  EXPECT_TRUE(state.ShouldOpenWindow());
  premium.rewards[1].count = 0;
  EXPECT_EQ(state.Rewards[1].count, 2);                           // the state keeps its own copy
  EXPECT_FALSE(premium.GetZuvPremiumState().ShouldOpenWindow());  // no reward above 0
  // Every other condition still holds for this state, so the shown flag alone closes the window.
  state.IsShown = true;
  EXPECT_FALSE(state.ShouldOpenWindow());

  GetZuvPremiumBenefitsResponseResponseData notObtained;
  // Absent benefits leave year and month at 0 and the reward list empty.
  notObtained.Setup(false, std::nullopt);
  EXPECT_EQ(notObtained.year, 0);
  EXPECT_FALSE(notObtained.GetZuvPremiumState().ShouldOpenWindow());
}

TEST_F(PresentHolders, RanchYieldKeepsInboxFlagsAndLeavesDerivedOut) {
  pav::api::ResourceDeliverResult result;
  result.rid = "item.milk";
  result.val = 5;
  result.inbox = 1;
  // The derived delivery is there to be ignored: one result must give one reward, not two.
  result.derived.push_back(pav::api::ResourceDeliverResult{"item.extra", 1, 0, 0, 0, {}, ""});
  YieldFarmingResponseData yield;
  yield.AddRewards({result});
  ASSERT_EQ(yield.rewards.size(), 1u);
  EXPECT_EQ(yield.rewards[0].count, 5);
  EXPECT_EQ(yield.rewards[0].inbox, 1);
}

TEST_F(PresentHolders, HoldersStartUnsetOrEmpty) {
  EXPECT_FALSE(GetPresentsResponseData().items.has_value());
  EXPECT_FALSE(OpenPresentsResponseData().reasons.has_value());
  EXPECT_FALSE(ListLoginBonusResponseData().sheets.has_value());
  EXPECT_FALSE(ReceiveMissionRewardsResponseData().receivedIds.has_value());
  EXPECT_TRUE(ReceiveBonusPassTierRewardResponseData().receivedItemList.empty());
  // With no status set, the base returns null instead of a default status.
  EXPECT_EQ(GetMissionsResponseData().ApiStatus(), nullptr);
}

}  // namespace
}  // namespace ServerData
