#pragma once

// Shop exchanges, stamina restoration, special favours, VIP information and the platform's
// premium-membership benefits.
//
// The requests; the rows they send and read are in ShopRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/player/ShopRows.h"

namespace pav::api {

PAV_API_FAMILY(ExchangeShopItem, "sales/exchange/item", "Post", "aes", 1, ExchangeShopItemResponse200Data, 200, 400, 404,
               422, 503)
PAV_API_FAMILY(ExchangeShopItemByPayment, "sales/exchange/item/payment", "Post", "aes", 1,
               ExchangeShopItemByPaymentResponse200Data, 200, 400, 404, 422, 503)
PAV_API_FAMILY(RestoreStaminaByCoin, "player/restore/stamina/coin", "Post", "aes", 1, RestoreStaminaByCoinResponse200Data,
               200, 400, 422, 503)
PAV_API_FAMILY(RestoreStaminaByItem, "player/restore/stamina/item", "Post", "aes", 1, RestoreStaminaByItemResponse200Data,
               200, 400, 422, 503)
PAV_API_FAMILY(GetSpecialFavorList, "sales/sp_favor/list", "Post", "aes", 1, GetSpecialFavorListResponse200Data, 200, 400,
               503)
PAV_API_FAMILY(GetVipInfo, "vip/info", "Post", "aes", 1, GetVipInfoResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetZuvPremiumBenefits, "vip/zuv_premium/benefits", "Post", "aes", 1, GetZuvPremiumBenefitsResponse200Data,
               200, 400, 503)

}  // namespace pav::api
