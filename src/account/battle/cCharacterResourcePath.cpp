/*
 * Builds resource paths for a character's pictures, prefabs, effects and voices by filling ids
 * into fixed patterns. Most are plain formatting; the icon path also passes through the resource
 * loader, and voice paths first look up a file number in the factory's voice table.
 */
#include "account/battle/cCharacterResourcePath.h"

#include "account/units/GameDataFactory.h"
#include "engine/text/Format.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

// The id appears twice in the folder name and the file number is padded to three digits: id 1203
// with file 7 gives Voice/ch_1203_General_Basic_1203_007/1203_007.wav.
std::string VoicePath(int id, const cSoundVoiceData& row) {
  return "Voice/" + engine::text::Format("ch_{0}_General_Basic_{1}_{2:D3}", id, id, row.file_id) + "/" +
         engine::text::Format("{0}_{1:D3}.wav", id, row.file_id);
}

}  // namespace

std::string cCharacterResourcePath::GetIconPath(int id, int skinType, std::string_view suff) {
  const std::string path =
      engine::text::Format("Character/ch_{0:D4}/icon_{0:D4}_{1}/icon_{0:D4}_{1}{2}.png", id, skinType, std::string(suff));
  return GeneralResourceLoader::GetResourceChangePath(path);
}

std::string cCharacterResourcePath::GetGraspPath(int id, int skinType) {
  return engine::text::Format("Character/ch_{0}/grasp_{0}_{1}/grasp_{0}_{1}.png", id, skinType);
}

std::string cCharacterResourcePath::GetCutinPath(int id, int skinType) {
  return engine::text::Format("Character/ch_{0}/cutin_{0}_{1}/cutin_{0}_{1}.png", id, skinType);
}

std::string cCharacterResourcePath::GetSDPrefabPath(int id, int skinType) {
  return engine::text::Format("Character/ch_{0}/ch_{0}_{1}/ch_{0}_{1}.prefab", id, skinType);
}

std::string cCharacterResourcePath::GetPosePath(int id, int skinType) {
  return engine::text::Format("pose/pose_{0}_{1}/pose_{0}_{1}.prefab", id, skinType);
}

std::string cCharacterResourcePath::GetParticleFolderPath(int id, int skinType) {
  return engine::text::Format("Character/ch_{0}/particle_{0}_{1}", id, skinType);
}

// Unlike the particle path, this names a prefab file and not a folder.
std::string cCharacterResourcePath::GetMissileFolderPath(int id, int skinType) {
  return engine::text::Format("Missile/ef_{0}/ef_{0}_{1}.prefab", id, skinType);
}

std::string cCharacterResourcePath::GetVoiceFolderPath(int id, int /*skinType*/, eVoiceType voiceType) {
  const auto& table = GameDataFactory::Instance()->VoiceTable;
  // A missing table gives a default row, so this overload always returns a path.
  const cSoundVoiceData row = table != nullptr ? table->GetData(voiceType) : cSoundVoiceData{};
  return VoicePath(id, row);
}

std::optional<std::string> cCharacterResourcePath::GetVoiceFolderPath(int id, int /*skinType*/, int voiceId) {
  const auto& table = GameDataFactory::Instance()->VoiceTable;
  // The int overload searches by row id, not by voice type, so passing an enum value cast to int
  // would ask a different question.
  const cSoundVoiceData* row = table != nullptr ? table->GetData(voiceId) : nullptr;
  if (row == nullptr) return std::nullopt;
  return VoicePath(id, *row);
}
