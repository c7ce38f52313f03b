// The JSON readers and writers of the records declared in cTribeDataTable.h, compiled once here.

#include "masterdata/unit/cTribeDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cTribeData)
ENGINE_JSON_DEFINE(cTribeDataTable)
