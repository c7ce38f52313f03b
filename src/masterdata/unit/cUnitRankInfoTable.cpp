// The JSON readers and writers of the records declared in cUnitRankInfoTable.h, compiled once here.

#include "masterdata/unit/cUnitRankInfoTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cUnitRankInfo)
ENGINE_JSON_DEFINE(cUnitRankInfoTable)
