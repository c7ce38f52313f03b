// The JSON readers and writers of the records declared in cSoundBgmDataTable.h, compiled once here.

#include "masterdata/sound/cSoundBgmDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cSoundBgmData)
ENGINE_JSON_DEFINE(cSoundBgmDataTable)
