#pragma once

#include <cstdint>
#include <string>

#include "server/records/client/ItemRecords.h"

// The equipment of a unit slot as the unit data reads it: the equipment id and its experience.
class EquipmentBasisData {
 public:
  EquipmentBasisData() = default;
  explicit EquipmentBasisData(const ServerData::PlayerEquipment* record) {
    if (record == nullptr) return;
    Id = record->equipmentId;
    Exp = record->exp;
  }

  bool IsEquipped() const { return !Id.empty(); }

  std::string Id;
  int64_t Exp = 0;
};
