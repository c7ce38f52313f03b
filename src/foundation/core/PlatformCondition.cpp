// The JSON readers and writers of the records declared in PlatformCondition.h, compiled once here.

#include "foundation/core/PlatformCondition.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(PlatformCondition)
