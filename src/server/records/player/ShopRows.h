#pragma once

// Shop exchanges, stamina restoration, special favours, VIP information and the platform's
// premium-membership benefits.
//
// The rows only (no JSON library): the requests that send and read them are in ShopRecords.h.

#include "server/records/ApiRows.h"
#include "server/records/ResourceOrder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

struct ExchangeShopItemRequestBody {
  std::int32_t shop_id = 0;
  std::int32_t quantity = 0;
};
ENGINE_JSON_RECORD(ExchangeShopItemRequestBody, shop_id, quantity)
using ExchangeShopItemResponse200Data = ApiEmptyBody;
PAV_API_REJECTED_REASON(ExchangeShopItem, NOT_ENOUGH_CURRENCY, NOT_ENOUGH_WALLET_FOR_RESET, HAS_INVALID_SKILL_ID,
                        NOT_ENOUGH_SKILL_POINT, INVALID_UNIT_CONDITION)

struct ExchangeShopItemByPaymentRequestBody {
  std::string payment_id;
};
ENGINE_JSON_RECORD(ExchangeShopItemByPaymentRequestBody, payment_id)
using ExchangeShopItemByPaymentResponse200Data = ApiEmptyBody;
PAV_API_REJECTED_REASON(ExchangeShopItemByPayment, NOT_ENOUGH_CURRENCY, NOT_ENOUGH_WALLET_FOR_RESET, HAS_INVALID_SKILL_ID,
                        NOT_ENOUGH_SKILL_POINT)

struct RestoreStaminaByCoinRequestBody {
  std::int32_t num = 0;
};
ENGINE_JSON_RECORD(RestoreStaminaByCoinRequestBody, num)
using RestoreStaminaByCoinResponse200DataData = ApiEmptyBody;
struct RestoreStaminaByCoinResponse200Data {
  std::optional<RestoreStaminaByCoinResponse200DataData> data;
};
ENGINE_JSON_RECORD(RestoreStaminaByCoinResponse200Data, data)
PAV_API_REJECTED_REASON(RestoreStaminaByCoin, EXCESSIVE_STAMINA)

struct RestoreStaminaByItemRequestBody {
  std::string name;  // the item wallet's name: the last part of "wallet.<category>.<name>"
  std::int32_t num = 0;
};
ENGINE_JSON_RECORD(RestoreStaminaByItemRequestBody, name, num)
using RestoreStaminaByItemResponse200DataData = ApiEmptyBody;
struct RestoreStaminaByItemResponse200Data {
  std::optional<RestoreStaminaByItemResponse200DataData> data;
};
ENGINE_JSON_RECORD(RestoreStaminaByItemResponse200Data, data)
PAV_API_REJECTED_REASON(RestoreStaminaByItem, EXCESSIVE_STAMINA)

struct SpecialFavorData {
  std::int32_t no = 0;
  std::int64_t start_at = 0;
  std::int64_t end_at = 0;
  bool is_acceptable_of_card = false;
};
ENGINE_JSON_RECORD(SpecialFavorData, no, start_at, end_at, is_acceptable_of_card)

using GetSpecialFavorListRequestBody = ApiEmptyBody;
struct GetSpecialFavorListResponse200Data {
  std::optional<std::vector<SpecialFavorData>> record_list;
};
ENGINE_JSON_RECORD(GetSpecialFavorListResponse200Data, record_list)

struct VipRatingInfo {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t point = 0;
  std::int32_t rank = 0;
};
ENGINE_JSON_RECORD(VipRatingInfo, year, month, point, rank)

struct VipBenefits {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::optional<std::vector<ResourceOrder>> rewards;
};
ENGINE_JSON_RECORD(VipBenefits, year, month, rewards)

using GetVipInfoRequestBody = ApiEmptyBody;
struct GetVipInfoResponse200Data {
  std::optional<VipRatingInfo> rating_info;
  std::optional<VipRatingInfo> last_rating_info;
  std::optional<std::vector<VipBenefits>> benefits_list;
};
ENGINE_JSON_RECORD(GetVipInfoResponse200Data, rating_info, last_rating_info, benefits_list)

struct ZuvPremiumBenefits {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::optional<std::vector<ResourceOrder>> rewards;
};
ENGINE_JSON_RECORD(ZuvPremiumBenefits, year, month, rewards)

using GetZuvPremiumBenefitsRequestBody = ApiEmptyBody;
struct GetZuvPremiumBenefitsResponse200Data {
  bool is_obtained = false;
  std::optional<ZuvPremiumBenefits> benefits;
};
ENGINE_JSON_RECORD(GetZuvPremiumBenefitsResponse200Data, is_obtained, benefits)

}  // namespace pav::api
