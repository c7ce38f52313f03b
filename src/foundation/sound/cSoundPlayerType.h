#pragma once

#include <string>

#include "foundation/sound/cSoundVolumeSaveData.h"

enum class eSoundPlayerType : int {
  None = 0,
  Se = 1,
  Bgm = 2,
  Environment = 3,
  Voice = 4,
  IntroBgm = 5,
  Movie = 6,
};

// The fixed rules of each sound type: clip path, looping, default volume and the saved setting.
class cSoundPlayerType {
 public:
  // Every type, in value order.
  static const eSoundPlayerType kAll[7];

  // Empty for None, Voice, Movie and unknown values.
  static std::string GetSoundPath(eSoundPlayerType type, int id);
  static bool IsLoop(eSoundPlayerType type);
  static float GetDefaultVolume(eSoundPlayerType type);

  // The saved setting of the type; the default when there is none or it is damaged.
  static cSoundVolumeSaveData GetVomuteSaveData(eSoundPlayerType type);
  // Writes the setting of Se, Bgm, IntroBgm, Environment or Voice; any other type logs an error.
  static void SaveVolumeSaveData(eSoundPlayerType type, const cSoundVolumeSaveData& saveData);
};
