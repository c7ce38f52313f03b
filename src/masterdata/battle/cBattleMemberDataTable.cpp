// The JSON readers and writers of the records declared in cBattleMemberDataTable.h, compiled once here.

#include "masterdata/battle/cBattleMemberDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cBattleMemberData)
ENGINE_JSON_DEFINE(cBattleMemberGroupData)
ENGINE_JSON_DEFINE(cBattleMemberDataTable)
