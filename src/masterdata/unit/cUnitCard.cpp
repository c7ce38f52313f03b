// The JSON readers and writers of the records declared in cUnitCard.h, compiled once here.

#include "masterdata/unit/cUnitCard.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cUnitCard)
