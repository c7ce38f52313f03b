#pragma once

// Decks (compositions), BOMs and their enhancement, the item pages and item sales.
//
// The requests; the rows they send and read are in CompositionRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/game/CompositionRows.h"

namespace pav::api {

PAV_API_FAMILY(GetCompositionListBySection, "composition/list", "Post", "aes", 1, GetCompositionListBySectionResponse200Data,
               200, 400, 503)
PAV_API_FAMILY(GetComposition, "composition", "Post", "aes", 1, GetCompositionResponse200Data, 200, 400, 503)
PAV_API_FAMILY(CreateComposition, "composition/create", "Post", "aes", 1, CreateCompositionResponse200Data, 200, 400, 409,
               422, 503)
PAV_API_FAMILY(UpdateComposition, "composition/update", "Post", "aes", 1, UpdateCompositionResponse200Data, 200, 400, 404,
               422, 503)
PAV_API_FAMILY(GetBomAll, "bom/all", "Post", "aes", 1, GetBomAllResponse200Data, 200, 400, 503)
PAV_API_FAMILY(EnhanceBom, "bom/enhancement", "Post", "aes", 1, EnhanceBomResponse200Data, 200, 400, 404, 422, 503)
PAV_API_FAMILY(EnhanceBomPassiveSkill, "bom/enhancement/passive", "Post", "aes", 1, EnhanceBomPassiveSkillResponse200Data,
               200, 400, 404, 422, 503)
PAV_API_FAMILY(GetItemList, "item/list", "Post", "aes", 1, GetItemListResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetItemListContinue, "item/list/continue", "Post", "aes", 1, GetItemListContinueResponse200Data, 200, 400,
               503)
PAV_API_FAMILY(SellItem, "sales/sell/item", "Post", "aes", 1, void, 200, 400, 404, 422, 503)

}  // namespace pav::api
