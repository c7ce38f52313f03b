// The JSON readers and writers of the records declared in cEquipmentCommonTable.h, compiled once here.

#include "masterdata/equipment/cEquipmentCommonTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cEquipmentCommon)
ENGINE_JSON_DEFINE(cEquipmentCommonTable)
