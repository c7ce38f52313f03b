// The JSON readers and writers of the records declared in cPresentationTables.h, compiled once here.

#include "masterdata/unit/presentation/cPresentationTables.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cEffectData)
ENGINE_JSON_DEFINE(cEffectDataTable)
ENGINE_JSON_DEFINE(cMotionData)
ENGINE_JSON_DEFINE(cMotionDataTable)
ENGINE_JSON_DEFINE(cEmoteDataType)
ENGINE_JSON_DEFINE(cEmoteData)
ENGINE_JSON_DEFINE(cEmoteDataTable)
ENGINE_JSON_DEFINE(cHomeUnitTouchAreaData)
ENGINE_JSON_DEFINE(cHomeUnitTouchAreaDataTable)
ENGINE_JSON_DEFINE(cTipsData)
ENGINE_JSON_DEFINE(cTipsDataTable)
ENGINE_JSON_DEFINE(cTipsLoadingImageData)
ENGINE_JSON_DEFINE(cTipsLoadingImageTable)
