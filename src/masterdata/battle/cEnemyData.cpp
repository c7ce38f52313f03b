// The JSON readers and writers of the records declared in cEnemyData.h, compiled once here.

#include "masterdata/battle/cEnemyData.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cEnemyData)
