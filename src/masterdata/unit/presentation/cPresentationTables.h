/*
 * Pairs plain record structs with table structs whose lookups search a vector and hand back a
 * pointer to the first matching row, or null when none matches. The pointer refers into the
 * table's own vector, so it goes stale once that vector is reassigned or grows, and callers must
 * test it before use. Rows are not indexed or checked for duplicates, so with a repeated key the
 * earlier row hides the later one. Each struct names its JSON members in an ENGINE_JSON_FIELDS
 * line, matched by an ENGINE_JSON_DEFINE in the .cpp; a new record needs both.
 */
#pragma once

// The presentation tables read by id: effects, motions, emotes, home touch areas, tips and the
// loading-screen images.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "foundation/utils/cTableLookup.h"

struct BoneSearcher {
  // The numbers are written out because targetBone carries this type through the effect JSON. Max
  // is one past the last bone, so 0 to 5 are the usable values.
  enum class BoneType : int { None = 0, Default = 1, Leg = 2, Target = 3, EnchantGround = 4, EnchantFly = 5, Max = 6 };
};

// A battle effect: its name, sound effect, the bone it shows at and when its damage lands.
struct cEffectData {
  int id = 0;
  int effectId = 0;
  std::string effect;
  int se = 0;
  BoneSearcher::BoneType targetBone = BoneSearcher::BoneType::None;
  bool attach = false;
  int drawSize = 0;
  bool preload = false;
  int damageDelay = 0;
};
ENGINE_JSON_FIELDS(cEffectData, id, effectId, effect, se, targetBone, attach, drawSize, preload, damageDelay)

// "effect_data.asset"
struct cEffectDataTable {
  static constexpr std::string_view kSerializedType = "cEffectDataTable";
  std::vector<cEffectData> table;

  const cEffectData* GetData(int index) const {
    return cTableLookup::First(table, [index](const cEffectData& r) { return r.id == index; });
  }
  // effectId is a different key from id: a row may have id 1 and effectId 100, so passing one
  // where the other is expected finds nothing or the wrong row.
  const cEffectData* GetDataFromEffectId(int effectId) const {
    return cTableLookup::First(table, [effectId](const cEffectData& r) { return r.effectId == effectId; });
  }
  // Compares the whole name with case, so "Hit_fire" does not find "hit_fire". The view is read
  // during the call and not kept.
  const cEffectData* GetData(std::string_view effectName) const {
    return cTableLookup::First(table, [effectName](const cEffectData& r) { return r.effect == effectName; });
  }
  // Wraps the text in a string_view, which measures it up to its terminator, so effectName must
  // not be null.
  const cEffectData* GetData(const char* effectName) const { return GetData(std::string_view(effectName)); }
  // Copies the ids in table order, with duplicates kept; an empty table gives an empty vector.
  std::vector<int> GetIdArray() const {
    std::vector<int> ids;
    ids.reserve(table.size());
    for (const auto& row : table) ids.push_back(row.id);
    return ids;
  }
};
ENGINE_JSON_FIELDS(cEffectDataTable, table)

struct cMotionData {
  int id = 0;
  std::string motionName;
  std::vector<int> motionFrames;
};
ENGINE_JSON_FIELDS(cMotionData, id, motionName, motionFrames)

// "motion_data.asset"
struct cMotionDataTable {
  static constexpr std::string_view kSerializedType = "cMotionDataTable";
  std::vector<cMotionData> table;
  const cMotionData* GetData(int motionId) const {
    return cTableLookup::First(table, [motionId](const cMotionData& r) { return r.id == motionId; });
  }
};
ENGINE_JSON_FIELDS(cMotionDataTable, table)

struct cEmoteDataType {
  int voice_id = 0;
  std::string emote;
  std::string message;
};
ENGINE_JSON_FIELDS(cEmoteDataType, voice_id, emote, message)

// The home emotes of one character resource.
struct cEmoteData {
  int id = 0;
  std::vector<cEmoteDataType> data;
};
ENGINE_JSON_FIELDS(cEmoteData, id, data)

// "unit_emote_data.asset"
struct cEmoteDataTable {
  static constexpr std::string_view kSerializedType = "cEmoteDataTable";
  std::vector<cEmoteData> table;
  // Finds the whole emote set of one id; the entries inside are then reached through its data
  // vector, which may be empty.
  const cEmoteData* GetData(int id) const {
    return cTableLookup::First(table, [id](const cEmoteData& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cEmoteDataTable, table)

// A touch rectangle on the home character and the voice kind it plays.
struct cHomeUnitTouchAreaData {
  int id = 0;
  int unit_resource_id = 0;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int voice_type = 0;
};
ENGINE_JSON_FIELDS(cHomeUnitTouchAreaData, id, unit_resource_id, x, y, w, h, voice_type)

// "home_unit_touch_area.asset"
struct cHomeUnitTouchAreaDataTable {
  static constexpr std::string_view kSerializedType = "cHomeUnitTouchAreaDataTable";
  std::vector<cHomeUnitTouchAreaData> table;
  // Matches the row's own id and not unit_resource_id, so collecting the areas of one character
  // means walking table instead.
  const cHomeUnitTouchAreaData* GetData(int id) const {
    return cTableLookup::First(table, [id](const cHomeUnitTouchAreaData& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cHomeUnitTouchAreaDataTable, table)

struct cTipsData {
  int id = 0;
  std::string title;
  std::string message;
};
ENGINE_JSON_FIELDS(cTipsData, id, title, message)

// "tips_data.asset"
struct cTipsDataTable {
  static constexpr std::string_view kSerializedType = "cTipsDataTable";
  std::vector<cTipsData> table;
  const cTipsData* GetData(int id) const {
    return cTableLookup::First(table, [id](const cTipsData& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cTipsDataTable, table)

// A loading-screen tip image; start_date and end_date are filled once by the tips lookup.
struct cTipsLoadingImageData {
  int id = 0;
  std::string image_path;
  std::string start_at;
  std::string end_at;

  // Both stay empty after reading the JSON. GetData returns const rows, so code that fills these
  // has to reach the row through table.
  std::optional<engine::DateTime> start_date;
  std::optional<engine::DateTime> end_date;
};
// start_date and end_date are left out here: the JSON carries just the texts start_at and end_at,
// and the two dates are derived from them at run time.
ENGINE_JSON_FIELDS(cTipsLoadingImageData, id, image_path, start_at, end_at)

// "tips_loading_image.asset"
struct cTipsLoadingImageTable {
  static constexpr std::string_view kSerializedType = "cTipsLoadingImageTable";
  std::vector<cTipsLoadingImageData> table;
  const cTipsLoadingImageData* GetData(int id) const {
    return cTableLookup::First(table, [id](const cTipsLoadingImageData& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cTipsLoadingImageTable, table)
