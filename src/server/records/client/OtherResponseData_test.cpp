/*
 * Pins down the starting state of the plain holders and their shared base, so that a new field
 * without a default, or a holder that lost its base class, shows up here. A World is created first
 * in both tests and outlives the holders.
 */
#include "server/records/client/OtherResponseData.h"

#include "engine/testing/World.h"
#include "server/records/client/BingoResponseData.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace ServerData {
namespace {

TEST(OtherHolders, NewHoldersStartUnsetZeroOrFalseAndTheRateMapEmpty) {
  engine::testing::World world;
  const GetSubSkillProbabilitiesResponseData rates;
  // The map is not optional, so its starting state is empty; tableId beside it starts unset.
  EXPECT_TRUE(rates.probabilities.empty());
  EXPECT_FALSE(rates.tableId.has_value());
  EXPECT_FALSE(ExchangeShopItemResponseData().rewards.has_value());
  const ConfirmDataLinkPasswordResponseData link;
  EXPECT_FALSE(link.success);
  EXPECT_FALSE(link.rejectedReason.has_value());
  EXPECT_EQ(link.loginAt, 0);
  EXPECT_EQ(ReinforceUniqueWeaponResponseData().enforceUnit, nullptr);
  EXPECT_EQ(FriendSearchResponseData().friend_, nullptr);
  EXPECT_FALSE(GetVcrRecordListResponseData().expiredItems.has_value());
  EXPECT_EQ(ConfirmPaymentByGooglePlayReceiptResponse().code, 0);
  EXPECT_FALSE(CheckMaintenanceResponse().is_maintenance);
  EXPECT_EQ(SubdueRaidResponseData().progress_of_everyone, 0);
  EXPECT_FALSE(EndSugorokuIngameBattleResponseData().next_stage_context.has_value());
  const BingoLotteryResponseData lottery;
  EXPECT_FALSE(lottery.open_indexes.has_value());
  EXPECT_FALSE(lottery.update_record.has_value());
  EXPECT_EQ(BingoOpenNumberResponseData().open_index, 0);
}

// The base class relation is checked while compiling; the rest runs on one holder owned through a
// base pointer.
TEST(OtherHolders, EveryHolderIsAResponseHolder) {
  engine::testing::World world;
  // The services hand any of them on as the base holder.
  static_assert(std::is_base_of_v<ResponseDataBase, LoginByClientCredentialResponse>);
  static_assert(std::is_base_of_v<ResponseDataBase, SaveSugorokuBattleDeckResponseData>);
  static_assert(std::is_base_of_v<ResponseDataBase, ReceiveBingoRewardResponseData>);
  static_assert(std::is_base_of_v<ResponseDataBase, BingoCampaignResponseData>);
  std::unique_ptr<ResponseDataBase> holder = std::make_unique<HandshakeResponse>();
  // Setting the status alone is enough for ApiStatus() to return a pointer. The sync data stays
  // null and the sync time falls back to 0.
  holder->status = pav::api::ApiStatus{};
  EXPECT_NE(holder->ApiStatus(), nullptr);
  EXPECT_EQ(holder->SyncData(), nullptr);
  EXPECT_EQ(holder->SyncTime(), 0);
}

}  // namespace
}  // namespace ServerData
