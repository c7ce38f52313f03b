// The JSON readers and writers of the records declared in cCharacterBase.h, compiled once here.

#include "masterdata/unit/cCharacterBase.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cCharacterBase)
