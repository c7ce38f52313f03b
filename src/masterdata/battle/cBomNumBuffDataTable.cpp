// The JSON readers and writers of the records declared in cBomNumBuffDataTable.h, compiled once here.

#include "masterdata/battle/cBomNumBuffDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cBomNumBuffDataTable)
