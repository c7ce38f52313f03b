// The JSON readers and writers of the records declared in Texture2D.h, compiled once here.

#include "engine/assets/Texture2D.h"

#include "engine/json/RecordDefine.h"

namespace engine {

ENGINE_JSON_DEFINE(PixelRect)
ENGINE_JSON_DEFINE(PivotPoint)
ENGINE_JSON_DEFINE(TextureMetadata)

}  // namespace engine
