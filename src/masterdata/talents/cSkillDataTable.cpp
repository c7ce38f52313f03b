// The JSON readers and writers of the records declared in cSkillDataTable.h, compiled once here.

#include "masterdata/talents/cSkillDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cSkillData)
ENGINE_JSON_DEFINE(cSkillDataTable)
