// The JSON readers and writers of the records declared in cGachaPrizeDataTable.h, compiled once here.

#include "masterdata/gacha/cGachaPrizeDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cGachaPrizeData)
ENGINE_JSON_DEFINE(cGachaPrizeDataGroup)
ENGINE_JSON_DEFINE(cGachaPrizeDataTable)
ENGINE_JSON_DEFINE(cGachaExtraPrizeData)
ENGINE_JSON_DEFINE(cGachaExtraPrizeDataGroup)
ENGINE_JSON_DEFINE(cGachaExtraPrizeDataTable)
ENGINE_JSON_DEFINE(cGachaStampSheetData)
ENGINE_JSON_DEFINE(cGachaStampSheetDataTable)
ENGINE_JSON_DEFINE(cGachaStampCellData)
ENGINE_JSON_DEFINE(cGachaStampCellDataTable)
