// The JSON readers and writers of the records declared in cWeatherDataTable.h, compiled once here.

#include "masterdata/battle/cWeatherDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cWeatherData)
ENGINE_JSON_DEFINE(cWeatherDataTable)
