// The JSON readers and writers of the records declared in cGameStartLoadingImageTable.h, compiled once here.

#include "masterdata/unit/presentation/cGameStartLoadingImageTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cGameStartLoadingImage)
ENGINE_JSON_DEFINE(cGameStartLoadingImageTable)
