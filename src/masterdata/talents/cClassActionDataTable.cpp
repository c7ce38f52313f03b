// The JSON readers and writers of the records declared in cClassActionDataTable.h, compiled once here.

#include "masterdata/talents/cClassActionDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cClassActionData)
ENGINE_JSON_DEFINE(cClassActionDataTable)
