#pragma once

// Stored form of the engine's vector types: objects with members x, y (, z (, w)), read and
// written like any record (missing members keep their defaults; "NaN" reads as a NaN component).

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/json/RecordFields.h"

namespace engine {

ENGINE_JSON_FIELDS(Vector2, x, y)
ENGINE_JSON_FIELDS(Vector3, x, y, z)
ENGINE_JSON_FIELDS(Vector4, x, y, z, w)

}  // namespace engine
