// The JSON readers and range checks of the records declared in SugorokuContext.h, compiled once here.

#include "server/records/events/SugorokuContext.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(SugorokuMapContext)
ENGINE_JSON_DEFINE(Waypoint)
ENGINE_JSON_DEFINE(SugorokuCellReward)
ENGINE_JSON_DEFINE(SugorokuInvItem)
ENGINE_JSON_DEFINE(SugorokuCellInvItem)
ENGINE_JSON_DEFINE(BrancheSugorokuTurnContext)
ENGINE_JSON_DEFINE(SugorokuTurnContext)
ENGINE_JSON_DEFINE(SugorokuContext)
ENGINE_JSON_DEFINE(SugorokuBattleDeck)

}  // namespace pav::api
