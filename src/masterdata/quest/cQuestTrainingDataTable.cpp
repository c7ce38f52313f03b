// The JSON readers and writers of the records declared in cQuestTrainingDataTable.h, compiled once here.

#include "masterdata/quest/cQuestTrainingDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cQuestTrainingData)
ENGINE_JSON_DEFINE(cQuestTrainingDataTable)
