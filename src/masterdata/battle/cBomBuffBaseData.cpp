// The JSON readers and writers of the records declared in cBomBuffBaseData.h, compiled once here.

#include "masterdata/battle/cBomBuffBaseData.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cBomBuffBaseData)
