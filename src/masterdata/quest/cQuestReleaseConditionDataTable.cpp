// The JSON readers and writers of the records declared in cQuestReleaseConditionDataTable.h, compiled once here.

#include "masterdata/quest/cQuestReleaseConditionDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cQuestReleaseCondition)
ENGINE_JSON_DEFINE(cQuestReleaseConditionTable)
ENGINE_JSON_DEFINE(cQuestReleaseConditionDataTable)
