#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/voices/eVoiceType.h"

// Where a character's art and voices are found in the resource bundles, from its art set id and
// outfit number (the skin type).
class cCharacterResourcePath {
 public:
  // The id reads with at least four digits here; suff is the icon face suffix ("" for plain).
  static std::string GetIconPath(int id, int skinType, std::string_view suff);
  static std::string GetGraspPath(int id, int skinType);
  static std::string GetCutinPath(int id, int skinType);
  static std::string GetSDPrefabPath(int id, int skinType);
  static std::string GetPosePath(int id, int skinType);
  static std::string GetParticleFolderPath(int id, int skinType);
  static std::string GetMissileFolderPath(int id, int skinType);
  // The skin type does not enter a voice path. A voice type without a row names file 0.
  static std::string GetVoiceFolderPath(int id, int skinType, eVoiceType voiceType);
  // None when the voice id has no row.
  static std::optional<std::string> GetVoiceFolderPath(int id, int skinType, int voiceId);
};
