// The JSON readers and writers of the records declared in ClassChangeCostTable.h, compiled once here.

#include "masterdata/unit/ClassChangeCostTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(ClassChangeCost)
ENGINE_JSON_DEFINE(ClassChangeCostTable)
