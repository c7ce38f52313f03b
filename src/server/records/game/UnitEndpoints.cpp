/*
 * Builds the requests that read, strengthen, protect and discard a player's units. As with the
 * friends requests, a constructor gives RequestBasic the path, the table of statuses, the method
 * and two further settings, then keeps its arguments in fields. The requests differ mainly in
 * their table: plain reads use the common one, protecting and discarding add 404, and the rest add
 * 404 and 422. The macros at the end list the rows and requests that take part in JSON.
 */
#include "server/records/game/UnitEndpoints.h"
#include "engine/json/RecordDefine.h"

namespace pav::api {
GetUnitAllRequest::GetUnitAllRequest(std::int32_t z0)
    : RequestBasic("unit/all", CommonStatusTable<GetUnitAllResponse200>(), "Post", "aes", 1), _z0(z0) {}

// The path ends in a slash but the id isn't appended to it; it is kept in instance_id.
GetUnitRequest::GetUnitRequest(std::int32_t instance_id_)
    : RequestBasic("unit/", CommonStatusTable<GetUnitResponse200>(), "Post", "aes", 1), instance_id(instance_id_) {}

// The template takes the 200 type first and the 422 type second. The order matters, as it decides
// which row each status is read into. The list of materials is taken by value and moved, so a
// caller that passes a temporary pays for no copy.
EnhanceUnitRequest::EnhanceUnitRequest(std::int32_t instance_id_, std::vector<ResourceOrder> materials_)
    : RequestBasic("unit/enhancement", StatusTableWith404And422<EnhanceUnitResponse200, EnhanceUnitResponse422>(), "Post",
                   "aes", 1),
      instance_id(instance_id_),
      materials(std::move(materials_)) {}

UpgradeUnitRequest::UpgradeUnitRequest(std::int32_t instance_id_)
    : RequestBasic("unit/upgrade", StatusTableWith404And422<UpgradeUnitResponse200, UpgradeUnitResponse422>(), "Post", "aes",
                   1),
      instance_id(instance_id_) {}

// The skills are stored in the order given, and an empty list is accepted without complaint.
AwakeningUnitRequest::AwakeningUnitRequest(std::int32_t instance_id_, std::vector<std::int32_t> skills_)
    : RequestBasic("unit/awakening", StatusTableWith404And422<AwakeningUnitResponse200, AwakeningUnitResponse422>(), "Post",
                   "aes", 1),
      instance_id(instance_id_),
      skills(std::move(skills_)) {}

// The shop comes first here, while the other requests for a single unit start with instance_id.
// Both are 32-bit integers, so swapped arguments compile and name the wrong shop and unit. The
// path is under sales, not unit.
ExchangeUnitAwakingPtRequest::ExchangeUnitAwakingPtRequest(std::int32_t shop_id_, std::int32_t instance_id_)
    : RequestBasic("sales/exchange/unit_awaking_pt",
                   StatusTableWith404And422<ExchangeUnitAwakingPtResponse200, ExchangeUnitAwakingPtResponse422>(), "Post",
                   "aes", 1),
      shop_id(shop_id_),
      instance_id(instance_id_) {}

EnhanceUnitExSkillRequest::EnhanceUnitExSkillRequest(std::int32_t instance_id_, std::int32_t slot_no_)
    : RequestBasic("unit/enhancement/exskill",
                   StatusTableWith404And422<EnhanceUnitExSkillResponse200, EnhanceUnitExSkillResponse422>(), "Post", "aes",
                   1),
      instance_id(instance_id_),
      slot_no(slot_no_) {}

// The mode is passed on as a free string; a misspelled one isn't caught here.
EquipExSkillRequest::EquipExSkillRequest(std::int32_t instance_id_, std::int32_t slot_no_, std::string mode_)
    : RequestBasic("unit/exskill/equip", StatusTableWith404And422<EquipExSkillResponse200, EquipExSkillResponse422>(),
                   "Post", "aes", 1),
      instance_id(instance_id_),
      slot_no(slot_no_),
      mode(std::move(mode_)) {}

// The items may be absent altogether, which is not the same as an empty list: std::nullopt and an
// empty vector are both stored as they are. The path is written with a capital W, unlike the
// lower-case paths around it.
EnhanceUniqueWeaponRequest::EnhanceUniqueWeaponRequest(std::int32_t instance_id_,
                                                       std::optional<std::vector<EnhanceItemOrderForUqw>> items_)
    : RequestBasic("unit/enhancement/uniqueWeapon",
                   StatusTableWith404And422<EnhanceUniqueWeaponResponse200, EnhanceUniqueWeaponResponse422>(), "Post", "aes",
                   1),
      instance_id(instance_id_),
      items(std::move(items_)) {}

// The only Put among these requests. One call can protect some units and release others. The two
// lists have the same type, so swapping them compiles and does the reverse of what was meant; an
// id present in both isn't filtered out.
ProtectUnitRequest::ProtectUnitRequest(std::vector<std::int32_t> protect_instance_ids_,
                                       std::vector<std::int32_t> unprotect_instance_ids_)
    : RequestBasic("unit/protection", StatusTableWith404<ProtectUnitResponse200>(), "Put", "aes", 1),
      protect_instance_ids(std::move(protect_instance_ids_)),
      unprotect_instance_ids(std::move(unprotect_instance_ids_)) {}

// Takes a list, so several units can go in one request. Neither empty lists nor repeated ids are
// changed here.
DiscardUnitRequest::DiscardUnitRequest(std::vector<std::int32_t> instance_ids_)
    : RequestBasic("unit/discard", StatusTableWith404<DiscardUnitResponse200>(), "Post", "aes", 1),
      instance_ids(std::move(instance_ids_)) {}

}  // namespace pav::api

namespace pav::api {

// Rows nested in others are entered too, such as EnhanceItemOrderForUqw, used by the unique weapon
// request, and DiscardUnitResponse200DataReturns. Equipping a skill and protecting units have no
// 200 data row in this list.
ENGINE_JSON_DEFINE(EnhanceItemOrderForUqw)
ENGINE_JSON_DEFINE(GetUnitAllResponse200Data)
ENGINE_JSON_DEFINE(GetUnitAllRequest)
ENGINE_JSON_DEFINE(GetUnitResponse200Data)
ENGINE_JSON_DEFINE(GetUnitRequest)
ENGINE_JSON_DEFINE(EnhanceUnitResponse200Data)
ENGINE_JSON_DEFINE(EnhanceUnitResponse422Data)
ENGINE_JSON_DEFINE(EnhanceUnitRequest)
ENGINE_JSON_DEFINE(UpgradeUnitResponse200Data)
ENGINE_JSON_DEFINE(UpgradeUnitResponse422Data)
ENGINE_JSON_DEFINE(UpgradeUnitRequest)
ENGINE_JSON_DEFINE(AwakeningUnitResponse200Data)
ENGINE_JSON_DEFINE(AwakeningUnitResponse422Data)
ENGINE_JSON_DEFINE(AwakeningUnitRequest)
ENGINE_JSON_DEFINE(ExchangeUnitAwakingPtResponse200Data)
ENGINE_JSON_DEFINE(ExchangeUnitAwakingPtResponse422Data)
ENGINE_JSON_DEFINE(ExchangeUnitAwakingPtRequest)
ENGINE_JSON_DEFINE(EnhanceUnitExSkillResponse200Data)
ENGINE_JSON_DEFINE(EnhanceUnitExSkillResponse422Data)
ENGINE_JSON_DEFINE(EnhanceUnitExSkillRequest)
ENGINE_JSON_DEFINE(EquipExSkillResponse422Data)
ENGINE_JSON_DEFINE(EquipExSkillRequest)
ENGINE_JSON_DEFINE(EnhanceUniqueWeaponResponse200Data)
ENGINE_JSON_DEFINE(EnhanceUniqueWeaponResponse422Data)
ENGINE_JSON_DEFINE(EnhanceUniqueWeaponRequest)
ENGINE_JSON_DEFINE(ProtectUnitRequest)
ENGINE_JSON_DEFINE(DiscardUnitResponse200DataReturns)
ENGINE_JSON_DEFINE(DiscardUnitResponse200Data)
ENGINE_JSON_DEFINE(DiscardUnitRequest)

}  // namespace pav::api
