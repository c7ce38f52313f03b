// The JSON readers and writers of the records declared in NpcStatusViewDataTable.h, compiled once here.

#include "masterdata/battle/NpcStatusViewDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(NpcStatusViewData)
ENGINE_JSON_DEFINE(NpcStatusViewDataTable)
