// The JSON readers and writers of the records declared in cMessageData.h, compiled once here.

#include "masterdata/messages/cMessageData.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cMessageData)
