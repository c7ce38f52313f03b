// The JSON readers and writers of the records declared in VectorRecords.h, compiled once here.

#include "engine/json/VectorRecords.h"

#include "engine/json/RecordDefine.h"

namespace engine {

ENGINE_JSON_DEFINE(Vector2)
ENGINE_JSON_DEFINE(Vector3)
ENGINE_JSON_DEFINE(Vector4)

}  // namespace engine
