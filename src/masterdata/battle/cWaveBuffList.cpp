// The JSON readers and writers of the records declared in cWaveBuffList.h, compiled once here.

#include "masterdata/battle/cWaveBuffList.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cBuffData)
ENGINE_JSON_DEFINE(cWaveBuffList)
ENGINE_JSON_DEFINE(cAssignBuffList)
