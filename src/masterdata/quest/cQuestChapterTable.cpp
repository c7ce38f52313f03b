// The JSON readers and writers of the records declared in cQuestChapterTable.h, compiled once here.

#include "masterdata/quest/cQuestChapterTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cQuestChapterBaseData)
ENGINE_JSON_DEFINE(cQuestChapterTable)
