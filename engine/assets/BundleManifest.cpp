// The JSON readers and writers of the records declared in BundleManifest.h, compiled once here.

#include "engine/assets/BundleManifest.h"

#include "engine/json/RecordDefine.h"

namespace engine {

ENGINE_JSON_DEFINE(BundleManifestAsset)
ENGINE_JSON_DEFINE(BundleManifest)

}  // namespace engine
