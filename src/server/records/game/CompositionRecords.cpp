// The JSON readers and range checks of the records declared in CompositionRecords.h, compiled once here.

#include "server/records/game/CompositionRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(GetCompositionListBySectionRequestBody)
ENGINE_JSON_DEFINE(GetCompositionListBySectionResponse200Data)
ENGINE_JSON_DEFINE(GetCompositionRequestBody)
ENGINE_JSON_DEFINE(GetCompositionResponse200Data)
ENGINE_JSON_DEFINE(CreateCompositionRequestBody)
ENGINE_JSON_DEFINE(UpdateCompositionRequestBody)
ENGINE_JSON_DEFINE(GetBomAllResponse200Data)
ENGINE_JSON_DEFINE(EnhanceBomRequestBody)
ENGINE_JSON_DEFINE(EnhanceBomResponse200Data)
ENGINE_JSON_DEFINE(EnhanceBomPassiveSkillRequestBody)
ENGINE_JSON_DEFINE(EnhanceBomPassiveSkillResponse200Data)
ENGINE_JSON_DEFINE(GetItemListRequestBody)
ENGINE_JSON_DEFINE(SellItemOrder)
ENGINE_JSON_DEFINE(SellItemRequestBody)

}  // namespace pav::api
