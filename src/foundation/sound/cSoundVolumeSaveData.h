#pragma once

#include <string>
#include <string_view>

#include "engine/json/RecordFields.h"

// One sound type's volume setting, kept in the local save files as a JSON text.
struct cSoundVolumeSaveData {
  bool mute = false;
  float volume_rate = 0.5f;

  static cSoundVolumeSaveData GetDefaultData() { return {}; }

  // Empty text is the default setting. A damaged text (not JSON, a wrong member type, a rate that
  // is not a number) is logged and also gives the default, so a bad file never blocks the sound.
  static cSoundVolumeSaveData FromText(std::string_view text);
  std::string ToText() const;
};
ENGINE_JSON_FIELDS(cSoundVolumeSaveData, mute, volume_rate)
