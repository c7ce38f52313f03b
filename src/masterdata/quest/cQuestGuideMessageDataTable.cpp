// The JSON readers and writers of the records declared in cQuestGuideMessageDataTable.h, compiled once here.

#include "masterdata/quest/cQuestGuideMessageDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cQuestGuideMessageData)
ENGINE_JSON_DEFINE(cQuestGuideMessageDataTable)
