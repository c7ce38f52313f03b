// The JSON readers and writers of the records declared in cTraitTagTable.h, compiled once here.

#include "masterdata/unit/cTraitTagTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cTraitTag)
ENGINE_JSON_DEFINE(cTraitTagTable)
