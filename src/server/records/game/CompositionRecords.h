#pragma once

// Decks (compositions), BOMs and their enhancement, the item pages and item sales.

#include "server/records/ApiRequest.h"
#include "server/records/PagedList.h"
#include "server/records/ResourceOrder.h"
#include "server/records/SyncData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

struct GetCompositionListBySectionRequestBody {
  std::string section;
};
ENGINE_JSON_RECORD(GetCompositionListBySectionRequestBody, section)
struct GetCompositionListBySectionResponse200Data {
  std::optional<std::vector<Composition>> compositions;
};
ENGINE_JSON_RECORD(GetCompositionListBySectionResponse200Data, compositions)
PAV_API_FAMILY(GetCompositionListBySection, "composition/list", "Post", "aes", 1, GetCompositionListBySectionResponse200Data,
               200, 400, 503)

struct GetCompositionRequestBody {
  std::string section;
  std::int32_t no = 0;
};
ENGINE_JSON_RECORD(GetCompositionRequestBody, section, no)
struct GetCompositionResponse200Data {
  std::optional<Composition> composition;
};
ENGINE_JSON_RECORD(GetCompositionResponse200Data, composition)
PAV_API_FAMILY(GetComposition, "composition", "Post", "aes", 1, GetCompositionResponse200Data, 200, 400, 503)

struct CreateCompositionRequestBody {
  Composition composition;
};
ENGINE_JSON_RECORD(CreateCompositionRequestBody, composition)
using CreateCompositionResponse200Data = ApiEmptyBody;
using CreateCompositionResponse409Data = ApiResourcesData;
PAV_API_REJECTED_REASON(CreateComposition, INVALID_COMPOSITION_SECTION, COMPOSITION_CAPACITY_OVER, SLOT_CAPACITY_OVER,
                        LABEL_TOO_LONG, SLOT_NOT_FILLED, SLOT_NOT_UNIQUE)
PAV_API_FAMILY(CreateComposition, "composition/create", "Post", "aes", 1, CreateCompositionResponse200Data, 200, 400, 409,
               422, 503)

struct UpdateCompositionRequestBody {
  Composition composition;
};
ENGINE_JSON_RECORD(UpdateCompositionRequestBody, composition)
using UpdateCompositionResponse200Data = ApiEmptyBody;
PAV_API_REJECTED_REASON(UpdateComposition, INVALID_COMPOSITION_SECTION, COMPOSITION_CAPACITY_OVER, SLOT_CAPACITY_OVER,
                        LABEL_TOO_LONG, SLOT_NOT_FILLED, SLOT_NOT_UNIQUE)
PAV_API_FAMILY(UpdateComposition, "composition/update", "Post", "aes", 1, UpdateCompositionResponse200Data, 200, 400, 404,
               422, 503)

using GetBomAllRequestBody = ApiEmptyBody;
struct GetBomAllResponse200Data {
  std::optional<std::vector<PlayerBom>> boms;
};
ENGINE_JSON_RECORD(GetBomAllResponse200Data, boms)
PAV_API_FAMILY(GetBomAll, "bom/all", "Post", "aes", 1, GetBomAllResponse200Data, 200, 400, 503)

struct EnhanceBomRequestBody {
  std::int32_t instance_id = 0;
};
ENGINE_JSON_RECORD(EnhanceBomRequestBody, instance_id)
struct EnhanceBomResponse200Data {
  std::optional<PlayerBom> boms;  // one record in spite of the name
  std::optional<ResourceOrder> cost;
};
ENGINE_JSON_RECORD(EnhanceBomResponse200Data, boms, cost)
PAV_API_REJECTED_REASON(EnhanceBom, ALREADY_MAX_LEVEL, HAS_INVALID_MATERIAL, HAS_CANT_CONSUMABLE_MATERIAL,
                        NOT_ENOUGH_MATERIAL)
PAV_API_FAMILY(EnhanceBom, "bom/enhancement", "Post", "aes", 1, EnhanceBomResponse200Data, 200, 400, 404, 422, 503)

struct EnhanceBomPassiveSkillRequestBody {
  std::int32_t instance_id = 0;
};
ENGINE_JSON_RECORD(EnhanceBomPassiveSkillRequestBody, instance_id)
struct EnhanceBomPassiveSkillResponse200Data {
  std::optional<PlayerBom> bom;
};
ENGINE_JSON_RECORD(EnhanceBomPassiveSkillResponse200Data, bom)
PAV_API_REJECTED_REASON(EnhanceBomPassiveSkill, ALREADY_MAX_LEVEL, HAS_INVALID_MATERIAL, HAS_CANT_CONSUMABLE_MATERIAL,
                        NOT_ENOUGH_MATERIAL)
PAV_API_FAMILY(EnhanceBomPassiveSkill, "bom/enhancement/passive", "Post", "aes", 1, EnhanceBomPassiveSkillResponse200Data,
               200, 400, 404, 422, 503)

struct GetItemListRequestBody {
  std::int32_t per_view = 0;
};
ENGINE_JSON_RECORD(GetItemListRequestBody, per_view)
using GetItemListResponse200Data = ItemsPage<ItemStack>;
PAV_API_FAMILY(GetItemList, "item/list", "Post", "aes", 1, GetItemListResponse200Data, 200, 400, 503)

using GetItemListContinueRequestBody = SequenceContinueBody;
using GetItemListContinueResponse200Data = ItemsPage<ItemStack>;
PAV_API_FAMILY(GetItemListContinue, "item/list/continue", "Post", "aes", 1, GetItemListContinueResponse200Data, 200, 400,
               503)

struct SellItemOrder {
  std::string resource_id;
  std::int32_t amount = 0;
};
ENGINE_JSON_RECORD(SellItemOrder, resource_id, amount)

struct SellItemRequestBody {
  std::vector<SellItemOrder> sell_orders;
};
ENGINE_JSON_RECORD(SellItemRequestBody, sell_orders)
PAV_API_REJECTED_REASON(SellItem, HAS_INVALID_RESOURCE_ID)
PAV_API_FAMILY(SellItem, "sales/sell/item", "Post", "aes", 1, void, 200, 400, 404, 422, 503)

}  // namespace pav::api
