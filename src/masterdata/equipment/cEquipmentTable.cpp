// The JSON readers and writers of the records declared in cEquipmentTable.h, compiled once here.

#include "masterdata/equipment/cEquipmentTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cEquipment)
ENGINE_JSON_DEFINE(cEquipmentTable)
