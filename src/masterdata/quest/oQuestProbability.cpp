// The JSON readers and writers of the records declared in oQuestProbability.h, compiled once here.

#include "masterdata/quest/oQuestProbability.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(QuestProbabilityData)
ENGINE_JSON_DEFINE(oQuestProbability)
