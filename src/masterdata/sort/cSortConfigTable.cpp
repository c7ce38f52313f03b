// The JSON readers and writers of the records declared in cSortConfigTable.h, compiled once here.

#include "masterdata/sort/cSortConfigTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cSortConfig)
ENGINE_JSON_DEFINE(cSortConfigData)
ENGINE_JSON_DEFINE(cSortConfigTable)
