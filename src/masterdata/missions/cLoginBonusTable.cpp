// The JSON readers and writers of the records declared in cLoginBonusTable.h, compiled once here.

#include "masterdata/missions/cLoginBonusTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cLoginBonus)
ENGINE_JSON_DEFINE(cLoginBonusTable)
ENGINE_JSON_DEFINE(cLoginBonusCell)
ENGINE_JSON_DEFINE(cLoginBonusCellList)
ENGINE_JSON_DEFINE(cLoginBonusCellTable)
ENGINE_JSON_DEFINE(cAdditionalLoginBonusData)
ENGINE_JSON_DEFINE(cAdditionalLoginBonusDataTable)
