/*
 * Maps a sound type to its asset path, its looping, its default volume and its saved volume
 * setting. Settings are stored as text through the save utility, under a kind chosen by type.
 */
#include "foundation/sound/cSoundPlayerType.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/save/cSaveUtl.h"

namespace {

// Gives the save entry of a type, or nothing for a type without one, which the callers have to
// handle.
std::optional<cSaveUtl::SaveKind> SaveKindOf(eSoundPlayerType type) {
  using K = cSaveUtl::SaveKind;
  switch (type) {
    case eSoundPlayerType::Se: return K::OptionVolumeSe;
    case eSoundPlayerType::Bgm: return K::OptionVolumeBgm;
    case eSoundPlayerType::Environment: return K::OptionVolumeEnv;
    case eSoundPlayerType::Voice: return K::OptionVolumeVoice;
    // The intro belongs to the music, so it uses the same saved volume as the BGM.
    case eSoundPlayerType::IntroBgm: return K::OptionVolumeBgm;
    case eSoundPlayerType::Movie: return K::OptionVolumeMovie;
    default: return std::nullopt;
  }
}

}  // namespace

const eSoundPlayerType cSoundPlayerType::kAll[7] = {
    eSoundPlayerType::None,  eSoundPlayerType::Se,       eSoundPlayerType::Bgm,   eSoundPlayerType::Environment,
    eSoundPlayerType::Voice, eSoundPlayerType::IntroBgm, eSoundPlayerType::Movie,
};

std::string cSoundPlayerType::GetSoundPath(eSoundPlayerType type, int id) {
  // No sound has an id below 1 (the tables' "none" is -1 or 0): nothing to ask for.
  if (id < 1) return {};
  switch (type) {
    case eSoundPlayerType::Se:
    // Environment sounds live among the effects, so id 300 gives SE/se_300/se_300.wav for both
    // types.
    case eSoundPlayerType::Environment: return engine::text::Format("SE/se_{0}/se_{0}.wav", id);
    case eSoundPlayerType::Bgm:
    case eSoundPlayerType::IntroBgm: return engine::text::Format("BGM/bgm_{0}/bgm_{0}.wav", id);
    default: return {};
  }
}

bool cSoundPlayerType::IsLoop(eSoundPlayerType type) {
  // IntroBgm is left out because an intro plays once before its loop.
  return type == eSoundPlayerType::Bgm || type == eSoundPlayerType::Environment;
}

float cSoundPlayerType::GetDefaultVolume(eSoundPlayerType type) {
  switch (type) {
    case eSoundPlayerType::Se:
    case eSoundPlayerType::Bgm:
    case eSoundPlayerType::IntroBgm: return 0.25f;
    case eSoundPlayerType::Environment:
    case eSoundPlayerType::Voice: return 0.75f;
    default: return 0.f;
  }
}

cSoundVolumeSaveData cSoundPlayerType::GetVomuteSaveData(eSoundPlayerType type) {
  std::optional<cSaveUtl::SaveKind> kind = SaveKindOf(type);
  // A type without a save entry goes through the same parsing with an empty text instead of being
  // treated separately.
  std::string text = kind ? cSaveUtl::Load<std::string>(*kind, std::string()) : std::string();
  return cSoundVolumeSaveData::FromText(text);
}

void cSoundPlayerType::SaveVolumeSaveData(eSoundPlayerType type, const cSoundVolumeSaveData& saveData) {
  std::optional<cSaveUtl::SaveKind> kind = SaveKindOf(type);
  // Movie has a save entry for loading, so it must be excluded by name here.
  if (!kind || type == eSoundPlayerType::Movie) {
    engine::Debug::LogError("SaveDataKey is not found.");
    return;
  }
  cSaveUtl::Save(saveData.ToText(), *kind);
}
