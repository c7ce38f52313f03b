// The JSON readers and writers of the records declared in cBattleNPCDataTable.h, compiled once here.

#include "masterdata/battle/cBattleNPCDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cBattleNPCData)
ENGINE_JSON_DEFINE(cBattleNPCGroupData)
ENGINE_JSON_DEFINE(cBattleNPCDataTable)
