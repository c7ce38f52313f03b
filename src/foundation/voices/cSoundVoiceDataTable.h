#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/voices/eVoiceType.h"

struct cSoundVoiceData {
  int id = 0;
  eVoiceType define = eVoiceType::None;
  std::string title;
  int file_id = 0;

  // "{resourceId}_{file_id:D3}.wav"; the skin does not change the name.
  std::string GetVoiceFileName(int resourceId, int skinType) const;
  // "ch_{resourceId}_General_Basic_{resourceId}_{file_id:D3}"
  std::string GetGeneralBasicVoicePath(int resourceId) const;
};
ENGINE_JSON_FIELDS(cSoundVoiceData, id, define, title, file_id)

// "sound_voice_data.asset"
struct cSoundVoiceDataTable {
  static constexpr std::string_view kAssetName = "sound_voice_data.asset";
  std::vector<cSoundVoiceData> table;

  const cSoundVoiceData* GetData(int key) const;
  // The first row of the kind, or an empty row (file_id 0) when the table lacks it.
  cSoundVoiceData GetData(eVoiceType key) const;
};
ENGINE_JSON_FIELDS(cSoundVoiceDataTable, table)
