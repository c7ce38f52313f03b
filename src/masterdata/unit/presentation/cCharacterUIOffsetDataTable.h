#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/json/RecordFields.h"
#include "engine/json/VectorRecords.h"

// Placement of one UI attachment (gauge, effect anchor) on a unit or enemy. A NaN component
// keeps the object's current value.
struct cCharacterUIOffsetBaseData {
  engine::Vector3 pos{0.f, 0.f, 0.f};
  engine::Vector3 rot{1.f, 1.f, 1.f};  // Euler angles in degrees
  engine::Vector3 scale{1.f, 1.f, 1.f};
};
ENGINE_JSON_FIELDS(cCharacterUIOffsetBaseData, pos, rot, scale)

// "unit_ui_offset_data.asset" and "enemy_ui_offset_data.asset"
class cCharacterUIOffsetDataTable {
 public:
  static constexpr std::string_view kSerializedType = "cCharacterUIOffsetDataTable";

  enum class Type : int {
    None = -1,
    OverheadDefault = 0,
    EffectDefault = 1,
    StunEffect = 2,
    BlowOffCentert = 3,
    TokenLeg = 4,
    TokenGround = 5,
    TokenFly = 6,
  };

  struct cCharacterUIOffsetData {
    int id = 0;
    Type type = Type::None;
    cCharacterUIOffsetBaseData baseData;
  };

  std::vector<cCharacterUIOffsetData> table;

  // The first row with both id and type, or none.
  const cCharacterUIOffsetData* GetData(int id, Type type) const;
  // Applies the row to the object's local position, rotation and scale; no row changes nothing.
  void SetOffset(int id, Type type, engine::Ref<engine::Transform> offsetTransform) const;
  // The row's position with NaN components as 0; the zero vector without a row.
  engine::Vector3 GetOffsetPosition(int id, Type type) const;
  // Each component from setting, or from vec where setting's is NaN.
  static engine::Vector3 CreateSettingData(engine::Vector3 vec, engine::Vector3 setting);
};
ENGINE_JSON_FIELDS(cCharacterUIOffsetDataTable::cCharacterUIOffsetData, id, type, baseData)
ENGINE_JSON_FIELDS(cCharacterUIOffsetDataTable, table)

using cCharacterUIOffsetData = cCharacterUIOffsetDataTable::cCharacterUIOffsetData;
