/*
 * Turns a volume setting into JSON text and back, giving the whole default setting when the text
 * cannot be used.
 */
#include "foundation/sound/cSoundVolumeSaveData.h"

#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"

cSoundVolumeSaveData cSoundVolumeSaveData::FromText(std::string_view text) {
  if (text.empty()) return GetDefaultData();
  auto parsed = engine::json::Parse(text);
  if (!parsed.ok() || !parsed.value->is_object()) {
    engine::Debug::LogError("volume setting is damaged, the default is used: " + parsed.error);
    return GetDefaultData();
  }
  cSoundVolumeSaveData data;
  std::vector<std::string> errors;
  // Members read before an error may already be in data, so it is dropped as a whole below and no
  // half-read setting gets out.
  engine::json::Read(*parsed.value, data, &errors);
  // NaN or infinity would spread through later volume arithmetic.
  if (!errors.empty() || !std::isfinite(data.volume_rate)) {
    engine::Debug::LogError("volume setting is damaged, the default is used: " +
                            (errors.empty() ? std::string("volume_rate is not a number") : errors.front()));
    return GetDefaultData();
  }
  return data;
}

std::string cSoundVolumeSaveData::ToText() const { return engine::json::Dump(engine::json::Write(*this)); }
