// The JSON readers and range checks of the records declared in ShopRecords.h, compiled once here.

#include "server/records/player/ShopRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(ExchangeShopItemRequestBody)
ENGINE_JSON_DEFINE(ExchangeShopItemByPaymentRequestBody)
ENGINE_JSON_DEFINE(RestoreStaminaByCoinRequestBody)
ENGINE_JSON_DEFINE(RestoreStaminaByCoinResponse200Data)
ENGINE_JSON_DEFINE(RestoreStaminaByItemRequestBody)
ENGINE_JSON_DEFINE(RestoreStaminaByItemResponse200Data)
ENGINE_JSON_DEFINE(SpecialFavorData)
ENGINE_JSON_DEFINE(GetSpecialFavorListResponse200Data)
ENGINE_JSON_DEFINE(VipRatingInfo)
ENGINE_JSON_DEFINE(VipBenefits)
ENGINE_JSON_DEFINE(GetVipInfoResponse200Data)
ENGINE_JSON_DEFINE(ZuvPremiumBenefits)
ENGINE_JSON_DEFINE(GetZuvPremiumBenefitsResponse200Data)

}  // namespace pav::api
