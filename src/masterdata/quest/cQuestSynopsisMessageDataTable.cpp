// The JSON readers and writers of the records declared in cQuestSynopsisMessageDataTable.h, compiled once here.

#include "masterdata/quest/cQuestSynopsisMessageDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cQuestSynopsisMessageData)
ENGINE_JSON_DEFINE(cQuestSynopsisMessageDataTable)
