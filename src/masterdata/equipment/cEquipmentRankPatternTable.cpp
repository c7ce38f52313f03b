// The JSON readers and writers of the records declared in cEquipmentRankPatternTable.h, compiled once here.

#include "masterdata/equipment/cEquipmentRankPatternTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cEquipmentRankPattern)
ENGINE_JSON_DEFINE(cEquipmentRankPatternTable)
