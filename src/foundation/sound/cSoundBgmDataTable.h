#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

struct cSoundBgmData {
  int id = 0;
  int intro = 0;  // id of an intro clip played once before the loop; below 1: none
};
ENGINE_JSON_FIELDS(cSoundBgmData, id, intro)

// "sound_bgm_data.asset"
struct cSoundBgmDataTable {
  static constexpr std::string_view kAssetName = "sound_bgm_data.asset";
  std::vector<cSoundBgmData> table;

  const cSoundBgmData* GetData(int key) const {
    return cTableLookup::First(table, [key](const cSoundBgmData& r) { return r.id == key; });
  }
};
ENGINE_JSON_FIELDS(cSoundBgmDataTable, table)
