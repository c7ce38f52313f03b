// The JSON readers and writers of the records declared in RanchDataTable.h, compiled once here.

#include "masterdata/shop/RanchDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(RanchData)
ENGINE_JSON_DEFINE(RanchDataTable)
