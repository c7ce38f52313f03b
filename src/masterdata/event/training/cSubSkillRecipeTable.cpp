// The JSON readers and writers of the records declared in cSubSkillRecipeTable.h, compiled once here.

#include "masterdata/event/training/cSubSkillRecipeTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cSubSkillRecipeData::MaterialData)
ENGINE_JSON_DEFINE(cSubSkillRecipeData)
ENGINE_JSON_DEFINE(cSubSkillRecipeTable)
ENGINE_JSON_DEFINE(PecipeSet)
ENGINE_JSON_DEFINE(cSkillRecipeData)
ENGINE_JSON_DEFINE(cSkillRecipeTable)
