/*
 * Builds the gacha requests and holds the two small readings of their rows. Each constructor hands
 * RequestBasic a path, a status table and the same "Post", "aes", 1, then stores the fields that
 * SerializeBody later writes. The template arguments of the status table name the record types
 * that an answer of that status is read into, so path and types have to be changed together.
 */
#include "server/records/game/GachaEndpoints.h"
#include "engine/json/RecordDefine.h"

namespace pav::api {
// The null test has to come first, because lv is read through the optional. No annotation gives
// false, and so does an annotation with lv 0.
bool GachaPrizeResult::IsUnit() const { return prize_unit_ant && prize_unit_ant->lv != 0; }

// For "rarity.ur" the last dot is at 6, so the text from 7 on, "ur", is returned. Without a dot,
// as in "ssr", the whole rid comes back. A rid that ends in a dot gives an empty string, since
// substr accepts a start equal to the length.
std::string GachaRarityProbability::RarityName() const {
  const auto dot = rid.rfind('.');
  return dot == std::string::npos ? rid : rid.substr(dot + 1);
}

GetGachaListRequest::GetGachaListRequest(std::int32_t z0)
    : RequestBasic("gacha/list", CommonStatusTable<GetGachaListResponse200>(), "Post", "aes", 1), _z0(z0) {}

// The trailing underscores keep the parameters apart from the members they fill. The string is
// taken by value and moved, so a caller that passes a temporary pays for no copy.
GetGachaProbabilitiesRequest::GetGachaProbabilitiesRequest(std::string gacha_id_, bool needs_rarity_table_,
                                                           bool needs_alt_table_)
    : RequestBasic("gacha/probabilities",
                   StatusTableWith404And422<GetGachaProbabilitiesResponse200, GetGachaProbabilitiesResponse422>(), "Post",
                   "aes", 1),
      gacha_id(std::move(gacha_id_)),
      needs_rarity_table(needs_rarity_table_),
      needs_alt_table(needs_alt_table_) {}

DrawGachaRequest::DrawGachaRequest(std::string gacha_id_, std::int32_t exec_num_)
    : RequestBasic("gacha/draw", StatusTableWith404And422<DrawGachaResponse200, DrawGachaResponse422>(), "Post", "aes", 1),
      gacha_id(std::move(gacha_id_)),
      exec_num(exec_num_) {}

// The 422 type is the payment's own, although it inherits its reasons from the draw's, so the two
// answers stay distinct types.
DrawGachaByPaymentRequest::DrawGachaByPaymentRequest(std::string payment_id_)
    : RequestBasic("gacha/draw/payment",
                   StatusTableWith404And422<DrawGachaByPaymentResponse200, DrawGachaByPaymentResponse422>(), "Post", "aes",
                   1),
      payment_id(std::move(payment_id_)) {}

// The source travels as text, not as the enum number; SourceIs turns it back into a number when
// one is needed.
OpenLootBoxRequest::OpenLootBoxRequest(std::string source_, std::string resource_id_, std::int32_t message_no_,
                                       std::int32_t exec_num_)
    : RequestBasic("gacha/lootbox/open", StatusTableWith404And422<OpenLootBoxResponse200, OpenLootBoxResponse422>(), "Post",
                   "aes", 1),
      source(std::move(source_)),
      resource_id(std::move(resource_id_)),
      message_no(message_no_),
      exec_num(exec_num_) {}

GetGachaHistoryRequest::GetGachaHistoryRequest(std::int32_t z0)
    : RequestBasic("gacha/history", CommonStatusTable<GetGachaHistoryResponse200>(), "Post", "aes", 1), _z0(z0) {}

GetGachaStampRecordListRequest::GetGachaStampRecordListRequest(std::vector<std::int32_t> stamp_ids_)
    : RequestBasic("gacha/stamp_record/list", CommonStatusTable<GetGachaStampRecordListResponse200>(), "Post", "aes", 1),
      stamp_ids(std::move(stamp_ids_)) {}

GetBoxGachaRecordListRequest::GetBoxGachaRecordListRequest(std::vector<std::string> gacha_ids_)
    : RequestBasic("gacha/box_record/list", CommonStatusTable<GetBoxGachaRecordListResponse200>(), "Post", "aes", 1),
      gacha_ids(std::move(gacha_ids_)) {}

}  // namespace pav::api

namespace pav::api {

// One line for each ENGINE_JSON_RECORD in GachaRows.h and GachaEndpoints.h. GachaDrawResultFields
// has none, because the records derived from it list the inherited fields themselves.
ENGINE_JSON_DEFINE(GachaUnitAnnotation)
ENGINE_JSON_DEFINE(GachaPrizeResult)
ENGINE_JSON_DEFINE(GachaResultRecordResult)
ENGINE_JSON_DEFINE(GachaResultRecord)
ENGINE_JSON_DEFINE(GachaPrizeProbability)
ENGINE_JSON_DEFINE(GachaRarityProbability)
ENGINE_JSON_DEFINE(GetGachaListResponse200Data)
ENGINE_JSON_DEFINE(GetGachaListRequest)
ENGINE_JSON_DEFINE(GetGachaProbabilitiesResponse200Data)
ENGINE_JSON_DEFINE(GetGachaProbabilitiesResponse422Data)
ENGINE_JSON_DEFINE(GetGachaProbabilitiesRequest)
ENGINE_JSON_DEFINE(DrawGachaResponse200Data)
ENGINE_JSON_DEFINE(DrawGachaResponse422Data)
ENGINE_JSON_DEFINE(DrawGachaRequest)
ENGINE_JSON_DEFINE(DrawGachaByPaymentResponse200Data)
ENGINE_JSON_DEFINE(DrawGachaByPaymentResponse422Data)
ENGINE_JSON_DEFINE(DrawGachaByPaymentRequest)
ENGINE_JSON_DEFINE(OpenLootBoxResponse200Data)
ENGINE_JSON_DEFINE(OpenLootBoxResponse422Data)
ENGINE_JSON_DEFINE(OpenLootBoxRequest)
ENGINE_JSON_DEFINE(GetGachaHistoryResponse200Data)
ENGINE_JSON_DEFINE(GetGachaHistoryRequest)
ENGINE_JSON_DEFINE(GetGachaStampRecordListResponse200Data)
ENGINE_JSON_DEFINE(GetGachaStampRecordListRequest)
ENGINE_JSON_DEFINE(GetBoxGachaRecordListResponse200Data)
ENGINE_JSON_DEFINE(GetBoxGachaRecordListRequest)

}  // namespace pav::api
