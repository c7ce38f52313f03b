// The JSON readers and writers of the records declared in AudioClip.h, compiled once here.

#include "engine/assets/AudioClip.h"

#include "engine/json/RecordDefine.h"

namespace engine {

ENGINE_JSON_DEFINE(AudioClipMetadata)

}  // namespace engine
