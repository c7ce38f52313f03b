#include "server/records/player/ShopRecords.h"

#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(ShopRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(ExchangeShopItem, "sales/exchange/item", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ExchangeShopItemByPayment, "sales/exchange/item/payment", "Post", 2, true,
                        {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(RestoreStaminaByCoin, "player/restore/stamina/coin", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(RestoreStaminaByItem, "player/restore/stamina/item", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetSpecialFavorList, "sales/sp_favor/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetVipInfo, "vip/info", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetZuvPremiumBenefits, "vip/zuv_premium/benefits", "Post", 2, true, {200, 400, 503}),
  });
}

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

class ShopWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(ShopWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

const std::vector<std::int32_t> kCommon{200, 400, 503};
const std::vector<std::int32_t> kExchange{200, 400, 404, 422, 503};
const std::vector<std::int32_t> kStamina{200, 400, 422, 503};

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopWire,
    ::testing::Values(
        WireCase{"Exchange", [] { return std::make_shared<PavExchangeShopItemRequest>(501, 3); }, "sales/exchange/item",
                 HttpMethod::Post, kExchange, R"({"shop_id":501,"quantity":3})"},
        WireCase{"ExchangePayment", [] { return std::make_shared<PavExchangeShopItemByPaymentRequest>("pay-9"); },
                 "sales/exchange/item/payment", HttpMethod::Post, kExchange, R"({"payment_id":"pay-9"})"},
        WireCase{"StaminaByStonesCarriesNoWallet", [] { return std::make_shared<PavRestoreStaminaByCoinRequest>(2); },
                 "player/restore/stamina/coin", HttpMethod::Post, kStamina, R"({"num":2})"},
        WireCase{"StaminaByItem", [] { return std::make_shared<PavRestoreStaminaByItemRequest>("stamina_s", 4); },
                 "player/restore/stamina/item", HttpMethod::Post, kStamina, R"({"name":"stamina_s","num":4})"},
        WireCase{"SpecialFavours", [] { return std::make_shared<PavGetSpecialFavorListRequest>(); }, "sales/sp_favor/list",
                 HttpMethod::Post, kCommon, R"({"_z0":0})"},
        WireCase{"Vip", [] { return std::make_shared<PavGetVipInfoRequest>(); }, "vip/info", HttpMethod::Post, kCommon,
                 R"({"_z0":0})"},
        WireCase{"Premium", [] { return std::make_shared<PavGetZuvPremiumBenefitsRequest>(); }, "vip/zuv_premium/benefits",
                 HttpMethod::Post, kCommon, R"({"_z0":0})"}));

TEST(ShopAnswers, StaminaAnswerNestsItsDataAndVipReadsBothMonths) {
  engine::testing::World world;
  auto stamina =
      AnswerAs<RestoreStaminaByItemResponse200>(std::make_shared<PavRestoreStaminaByItemRequest>("stamina_s", 1), 200,
                                                R"({"status":{"code":0,"message":""},"data":{"data":{"_z0":0}}})");
  ASSERT_NE(stamina, nullptr);
  ASSERT_TRUE(stamina->data.has_value());
  EXPECT_TRUE(stamina->data->data.has_value());

  auto vip = AnswerAs<GetVipInfoResponse200>(
      std::make_shared<PavGetVipInfoRequest>(), 200,
      R"({"status":{"code":0,"message":""},"data":{"rating_info":{"year":2026,"month":12,"point":30,"rank":2},
          "last_rating_info":{"year":2026,"month":11,"point":90,"rank":4},
          "benefits_list":[{"year":2026,"month":11,"rewards":[{"rid":"item.v","val":5}]}]}})");
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->data->rating_info->rank, 2);
  EXPECT_EQ(vip->data->last_rating_info->month, 11);
  EXPECT_EQ(vip->data->benefits_list->at(0).rewards->at(0).val, 5);
}

}  // namespace
}  // namespace pav::api
