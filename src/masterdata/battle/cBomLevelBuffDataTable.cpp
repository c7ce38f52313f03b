// The JSON readers and writers of the records declared in cBomLevelBuffDataTable.h, compiled once here.

#include "masterdata/battle/cBomLevelBuffDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cBomLevelBuffDataTable)
