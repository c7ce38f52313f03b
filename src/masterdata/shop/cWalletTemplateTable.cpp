// The JSON readers and writers of the records declared in cWalletTemplateTable.h, compiled once here.

#include "masterdata/shop/cWalletTemplateTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cWalletTemplate)
ENGINE_JSON_DEFINE(cWalletTemplateTable)
ENGINE_JSON_DEFINE(cItemTemplate)
ENGINE_JSON_DEFINE(cItemTemplateTable)
