// The JSON readers and writers of the records declared in cAssetBundleInfo.h, compiled once here.

#include "foundation/resources/cAssetBundleInfo.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cAssetBundleInfo)
