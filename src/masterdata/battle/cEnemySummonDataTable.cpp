// The JSON readers and writers of the records declared in cEnemySummonDataTable.h, compiled once here.

#include "masterdata/battle/cEnemySummonDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cEnemySummonData)
ENGINE_JSON_DEFINE(cEnemySummonDataTable)
