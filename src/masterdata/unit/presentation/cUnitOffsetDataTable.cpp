/*
 * Looks up the stored placement of a character picture and writes it to a transform. SetOffset
 * finds the row through GetData, picks one of its four placements by type and sets local position
 * and scale together. Its failures differ: a missing row resets the transform, while a type
 * without a placement leaves it untouched.
 */
#include "masterdata/unit/presentation/cUnitOffsetDataTable.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/utils/cTableLookup.h"

namespace {

// Serves the log text; None and numbers outside the enum both read as "None".
const char* TypeName(cUnitOffsetDataTable::Type type) {
  switch (type) {
    case cUnitOffsetDataTable::Type::Cutin: return "Cutin";
    case cUnitOffsetDataTable::Type::StandingPicture: return "StandingPicture";
    case cUnitOffsetDataTable::Type::Gacha: return "Gacha";
    case cUnitOffsetDataTable::Type::StandingFullPicture: return "StandingFullPicture";
    default: return "None";
  }
}

}  // namespace

// Both keys must match; there is no fallback to another skin of the same unit.
const cUnitOffsetData* cUnitOffsetDataTable::GetData(int unitId, int skinType) const {
  return cTableLookup::First(
      table, [unitId, skinType](const cUnitOffsetData& r) { return r.unit_id == unitId && r.skin_type == skinType; });
}

void cUnitOffsetDataTable::SetOffset(int id, int skinType, Type type, engine::Ref<engine::Transform> offsetTransform) const {
  if (offsetTransform == nullptr) return;
  const cUnitOffsetData* row = GetData(id, skinType);
  if (row == nullptr) {
    engine::Debug::LogError(
        engine::text::Format("id {0} and skin_type {1} , offsetType {2} data is not found.", id, skinType, TypeName(type)));
    // Clears any placement left from a picture shown earlier on the same transform.
    offsetTransform->SetLocalPosition({0.f, 0.f, 0.f});
    offsetTransform->SetLocalScale({1.f, 1.f, 0.f});
    return;
  }
  // Points into the row, and stays null for None or an unlisted value.
  const Vector2Data* data = nullptr;
  switch (type) {
    case Type::Cutin: data = &row->offset.cutin; break;
    case Type::StandingPicture: data = &row->offset.stand; break;
    case Type::Gacha: data = &row->offset.gacha; break;
    case Type::StandingFullPicture: data = &row->offset.standFull; break;
    default: break;
  }
  if (data == nullptr) {
    engine::Debug::LogError(engine::text::Format("offsetType {0} has no picture offset.", static_cast<int>(type)));
    return;
  }
  offsetTransform->SetLocalPosition({data->pos.x, data->pos.y, 0.f});
  offsetTransform->SetLocalScale({data->scale.x, data->scale.y, 0.f});
}
