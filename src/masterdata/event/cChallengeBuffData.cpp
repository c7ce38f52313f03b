// The JSON readers and writers of the records declared in cChallengeBuffData.h, compiled once here.

#include "masterdata/event/cChallengeBuffData.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cChallengeBuffData)
ENGINE_JSON_DEFINE(cEndlessChallengeBuffDataTable)
