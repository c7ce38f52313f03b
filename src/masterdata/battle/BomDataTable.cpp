// The JSON readers and writers of the records declared in BomDataTable.h, compiled once here.

#include "masterdata/battle/BomDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(TokenBomData)
ENGINE_JSON_DEFINE(BomDataTable)
