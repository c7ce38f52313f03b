// The JSON readers and writers of the records declared in cTokenDataTable.h, compiled once here.

#include "masterdata/battle/cTokenDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cTokenData)
ENGINE_JSON_DEFINE(cTokenDataTable)
