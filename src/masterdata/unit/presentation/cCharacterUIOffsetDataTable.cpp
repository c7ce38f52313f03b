/*
 * Places UI attachments from rows keyed by id and type. Both SetOffset and GetOffsetPosition find
 * the row first and then merge it through CreateSettingData, differing in what a NaN component
 * falls back to: the transform's present value or zero.
 */
#include "masterdata/unit/presentation/cCharacterUIOffsetDataTable.h"

#include <cmath>

#include "foundation/utils/cTableLookup.h"

const cCharacterUIOffsetData* cCharacterUIOffsetDataTable::GetData(int id, Type type) const {
  return cTableLookup::First(table, [id, type](const cCharacterUIOffsetData& r) { return r.id == id && r.type == type; });
}

engine::Vector3 cCharacterUIOffsetDataTable::CreateSettingData(engine::Vector3 vec, engine::Vector3 setting) {
  // Uses isnan because NaN compares unequal even to itself. For example, vec (1, 2, 3) with
  // setting (NaN, 20, NaN) gives (1, 20, 3).
  return {std::isnan(setting.x) ? vec.x : setting.x, std::isnan(setting.y) ? vec.y : setting.y,
          std::isnan(setting.z) ? vec.z : setting.z};
}

void cCharacterUIOffsetDataTable::SetOffset(int id, Type type, engine::Ref<engine::Transform> offsetTransform) const {
  const cCharacterUIOffsetData* row = GetData(id, type);
  // A null transform is ignored just like a missing row, so callers need no check of their own.
  if (row == nullptr || offsetTransform == nullptr) return;
  offsetTransform->SetLocalPosition(CreateSettingData(offsetTransform->localPosition(), row->baseData.pos));
  offsetTransform->SetLocalEulerAngles(CreateSettingData(offsetTransform->localEulerAngles(), row->baseData.rot));
  offsetTransform->SetLocalScale(CreateSettingData(offsetTransform->localScale(), row->baseData.scale));
}

engine::Vector3 cCharacterUIOffsetDataTable::GetOffsetPosition(int id, Type type) const {
  const cCharacterUIOffsetData* row = GetData(id, type);
  if (row == nullptr) return engine::Vector3::zero();
  return CreateSettingData(engine::Vector3::zero(), row->baseData.pos);
}
