/*
 * Checks the payment repository against a cached table and against a missing one. The table has to
 * be in the cache before Init runs, since Init is what picks it up.
 */
#include "masterdata/shop/PaymentDataRepository.h"

#include <gtest/gtest.h>

#include "masterdata/tables/LookupTestSupport.h"

namespace {

using pav::database::DataBaseManager;

TEST(PaymentDataRepositoryTest, OnlyThisBuildsSkusAreAnsweredFirstRowFirst) {
  masterdata_test::MasterDataWorld w;
  cPaymentDataTable table;
  // The first row matches "shop" and "101" but has another store's suffix, so the second row is
  // the answer; the third has the same type and product id and is never reached by GetData.
  table.table = {{"stone.small.store", "shop", "101", "", ""},
                 {"stone.small.zuv", "shop", "101", "Small", ""},
                 {"stone.again.zuv", "shop", "101", "Again", ""},
                 {"gacha.step.zuv", "gacha", "g.1", "", ""},
                 {"zuv", "shop", "102", "", ""}};
  ASSERT_TRUE(masterdata_test::CacheTable(w, DataBaseManager::FILE_NAME_PAYMENT_DATA, table));
  auto& repo = *PaymentDataRepository::Instance();
  EXPECT_EQ(repo.GetData("shop", "101"), nullptr);  // before Init
  repo.Init();

  ASSERT_NE(repo.GetData("shop", "101"), nullptr);
  EXPECT_EQ(repo.GetData("shop", "101")->skuId, "stone.small.zuv");
  EXPECT_EQ(repo.GetData("gacha", "g.1")->skuId, "gacha.step.zuv");
  EXPECT_EQ(repo.GetData("gacha", "g.2"), nullptr);
  EXPECT_EQ(repo.GetData("shop", "102"), nullptr);  // "zuv" alone lacks the dot
  const auto whole = repo.GetWholePaymentData();
  // Three of the five rows remain, in table order: the ".store" row and the bare "zuv" are left
  // out.
  ASSERT_EQ(whole.size(), 3u);
  EXPECT_EQ(whole[0]->skuId, "stone.small.zuv");
  EXPECT_EQ(whole[2]->skuId, "gacha.step.zuv");
}

// Init without a cached table logs exactly one error, and the list is then empty rather than a
// failure.
TEST(PaymentDataRepositoryTest, MissingTableIsLoggedAndEmpty) {
  masterdata_test::MasterDataWorld w;
  engine::Debug::ClearCaptured();
  PaymentDataRepository::Instance()->Init();
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);
  EXPECT_TRUE(PaymentDataRepository::Instance()->GetWholePaymentData().empty());
}

}  // namespace
