// The JSON readers and writers of the records declared in cPossessionAbilityDataTable.h, compiled once here.

#include "masterdata/talents/cPossessionAbilityDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cPossessionAbilityData)
ENGINE_JSON_DEFINE(cPossessionAbilityDataTable)
