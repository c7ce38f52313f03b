/*
 * Holds the body and answer records for decks, BOMs, item pages and item sales, without pulling in
 * a JSON library. A request record is filled by the caller and an answer record by the reader,
 * each through the fields listed in its ENGINE_JSON_RECORD line. Answer members are mostly
 * optional and need a check before use. Families with nothing special to carry share common types,
 * such as ApiEmptyBody and ItemsPage.
 */
#pragma once

// Decks (compositions), BOMs and their enhancement, the item pages and item sales.
//
// The rows only (no JSON library): the requests that send and read them are in CompositionRecords.h.

#include "server/records/ApiRows.h"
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
// The listed names are also the JSON keys, so renaming a field changes what is sent or read.
ENGINE_JSON_RECORD(GetCompositionListBySectionRequestBody, section)
struct GetCompositionListBySectionResponse200Data {
  // None and an empty list are different states here; code that loops over the decks must test for
  // a value first.
  std::optional<std::vector<Composition>> compositions;
};
ENGINE_JSON_RECORD(GetCompositionListBySectionResponse200Data, compositions)

struct GetCompositionRequestBody {
  std::string section;
  std::int32_t no = 0;
};
ENGINE_JSON_RECORD(GetCompositionRequestBody, section, no)
struct GetCompositionResponse200Data {
  std::optional<Composition> composition;
};
ENGINE_JSON_RECORD(GetCompositionResponse200Data, composition)

struct CreateCompositionRequestBody {
  // The deck is nested under its own key and carries its section and number inside, so neither is
  // repeated beside it.
  Composition composition;
};
ENGINE_JSON_RECORD(CreateCompositionRequestBody, composition)
using CreateCompositionResponse200Data = ApiEmptyBody;
using CreateCompositionResponse409Data = ApiResourcesData;
// The same six reasons appear again for UpdateComposition. The lists are separate, so a reason
// added to one does not reach the other.
PAV_API_REJECTED_REASON(CreateComposition, INVALID_COMPOSITION_SECTION, COMPOSITION_CAPACITY_OVER, SLOT_CAPACITY_OVER,
                        LABEL_TOO_LONG, SLOT_NOT_FILLED, SLOT_NOT_UNIQUE)

struct UpdateCompositionRequestBody {
  Composition composition;
};
ENGINE_JSON_RECORD(UpdateCompositionRequestBody, composition)
using UpdateCompositionResponse200Data = ApiEmptyBody;
PAV_API_REJECTED_REASON(UpdateComposition, INVALID_COMPOSITION_SECTION, COMPOSITION_CAPACITY_OVER, SLOT_CAPACITY_OVER,
                        LABEL_TOO_LONG, SLOT_NOT_FILLED, SLOT_NOT_UNIQUE)

using GetBomAllRequestBody = ApiEmptyBody;
struct GetBomAllResponse200Data {
  // A real list, unlike the member of the same name in EnhanceBomResponse200Data.
  std::optional<std::vector<PlayerBom>> boms;
};
ENGINE_JSON_RECORD(GetBomAllResponse200Data, boms)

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

struct EnhanceBomPassiveSkillRequestBody {
  std::int32_t instance_id = 0;
};
ENGINE_JSON_RECORD(EnhanceBomPassiveSkillRequestBody, instance_id)
struct EnhanceBomPassiveSkillResponse200Data {
  // This answer uses the singular key and has no cost, so it can't be read with the record of the
  // other enhancement.
  std::optional<PlayerBom> bom;
};
ENGINE_JSON_RECORD(EnhanceBomPassiveSkillResponse200Data, bom)
PAV_API_REJECTED_REASON(EnhanceBomPassiveSkill, ALREADY_MAX_LEVEL, HAS_INVALID_MATERIAL, HAS_CANT_CONSUMABLE_MATERIAL,
                        NOT_ENOUGH_MATERIAL)

struct GetItemListRequestBody {
  // Only the first page states a size; later pages are asked for with the token alone and come
  // back as the same ItemsPage type.
  std::int32_t per_view = 0;
};
ENGINE_JSON_RECORD(GetItemListRequestBody, per_view)
using GetItemListResponse200Data = ItemsPage<ItemStack>;

using GetItemListContinueRequestBody = SequenceContinueBody;
using GetItemListContinueResponse200Data = ItemsPage<ItemStack>;

struct SellItemOrder {
  std::string resource_id;
  std::int32_t amount = 0;
};
ENGINE_JSON_RECORD(SellItemOrder, resource_id, amount)

struct SellItemRequestBody {
  // One request can sell several resources, each row pairing a resource with its amount.
  std::vector<SellItemOrder> sell_orders;
};
ENGINE_JSON_RECORD(SellItemRequestBody, sell_orders)
PAV_API_REJECTED_REASON(SellItem, HAS_INVALID_RESOURCE_ID)

}  // namespace pav::api
