// The JSON readers and writers of the records declared in cTrainingEventMenuDataTable.h, compiled once here.

#include "masterdata/event/training/cTrainingEventMenuDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cTrainingEventMenuData)
ENGINE_JSON_DEFINE(cTrainingEventMenuDataTable)
