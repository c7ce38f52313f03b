// The JSON readers and writers of the records declared in cArtifactDataBase.h, compiled once here.

#include "masterdata/battle/cArtifactDataBase.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cArtifactDataBase)
