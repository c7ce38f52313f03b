// The JSON readers and writers of the records declared in cSubSkillPrizeTable.h, compiled once here.

#include "masterdata/event/training/cSubSkillPrizeTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cSubSkillPrizeData)
ENGINE_JSON_DEFINE(cSubSkillPrizeTable)
ENGINE_JSON_DEFINE(cSubSkillPrizeTableCollection)
