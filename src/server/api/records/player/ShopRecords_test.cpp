#include "server/api/records/player/ShopRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(ShopRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(ExchangeShopItem, "sales/exchange/item", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ExchangeShopItemByPayment, "sales/exchange/item/payment", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(RestoreStaminaByCoin, "player/restore/stamina/coin", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(RestoreStaminaByItem, "player/restore/stamina/item", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetSpecialFavorList, "sales/sp_favor/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetVipInfo, "vip/info", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetZuvPremiumBenefits, "vip/zuv_premium/benefits", "Post", 2, true, {200, 400, 503}),
  });
}

}  // namespace
}  // namespace pav::api
