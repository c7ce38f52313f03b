// The JSON readers and writers of the records declared in RecipeBase.h, compiled once here.

#include "masterdata/event/training/RecipeBase.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(RecipeBase)
