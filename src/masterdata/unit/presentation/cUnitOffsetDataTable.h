#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/json/RecordFields.h"
#include "engine/json/VectorRecords.h"

// "unit_offset_data.asset": where the big pictures of a character (cut-in, lottery, standing,
// full standing) sit, per resource id and skin.
class cUnitOffsetDataTable {
 public:
  static constexpr std::string_view kSerializedType = "cUnitOffsetDataTable";

  enum class Type : int { None = -1, Cutin = 0, StandingPicture = 1, Gacha = 2, StandingFullPicture = 3 };

  struct Vector2Data {
    engine::Vector2 pos{0.f, 0.f};
    engine::Vector2 scale{1.f, 1.f};
  };
  struct Offset {
    Vector2Data cutin;
    Vector2Data gacha;
    Vector2Data stand;
    Vector2Data standFull;
  };
  struct cUnitOffsetData {
    int unit_id = 0;
    int skin_type = 0;
    Offset offset;
  };

  std::vector<cUnitOffsetData> table;

  // The first row with both unit_id and skin_type, or none.
  const cUnitOffsetData* GetData(int unitId, int skinType) const;
  // Places the picture of the type (third scale component 0); without a row logs an error and
  // resets to the neutral placement.
  void SetOffset(int id, int skinType, Type type, engine::Ref<engine::Transform> offsetTransform) const;
};
ENGINE_JSON_FIELDS(cUnitOffsetDataTable::Vector2Data, pos, scale)
ENGINE_JSON_FIELDS(cUnitOffsetDataTable::Offset, cutin, gacha, stand, standFull)
ENGINE_JSON_FIELDS(cUnitOffsetDataTable::cUnitOffsetData, unit_id, skin_type, offset)
ENGINE_JSON_FIELDS(cUnitOffsetDataTable, table)

using cUnitOffsetData = cUnitOffsetDataTable::cUnitOffsetData;
