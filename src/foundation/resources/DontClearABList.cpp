// The JSON readers and writers of the records declared in DontClearABList.h, compiled once here.

#include "foundation/resources/DontClearABList.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(DontClearABList)
