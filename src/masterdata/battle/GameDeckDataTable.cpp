// The JSON readers and writers of the records declared in GameDeckDataTable.h, compiled once here.

#include "masterdata/battle/GameDeckDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(GameDeckData)
ENGINE_JSON_DEFINE(GameDeckDataTable)
