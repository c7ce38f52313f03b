// The JSON readers and range checks of the records declared in SugorokuRecords.h, compiled once here.

#include "server/records/events/SugorokuRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(SugorokuTxidBody)
ENGINE_JSON_DEFINE(SugorokuContextData)
ENGINE_JSON_DEFINE(StartSugorokuGameRequestBody)
ENGINE_JSON_DEFINE(StartSugorokuGameResponse200Data)
ENGINE_JSON_DEFINE(QuerySugorokuSuspendedSessionResponse200Data)
ENGINE_JSON_DEFINE(ExecSugorokuIngameTurnRequestBody)
ENGINE_JSON_DEFINE(SelectSugorokuItemInGameRequestBody)
ENGINE_JSON_DEFINE(SaveSugorokuBattleDeckRequestBody)
ENGINE_JSON_DEFINE(EndSugorokuIngameBattleRequestStatement)
ENGINE_JSON_DEFINE(EndSugorokuIngameBattleRequestBody)
ENGINE_JSON_DEFINE(EndSugorokuIngameBattleResponse200Data)
ENGINE_JSON_DEFINE(EndSugorokuGameResponse200Data)

}  // namespace pav::api
