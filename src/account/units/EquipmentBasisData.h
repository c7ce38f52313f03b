#pragma once

#include <cstdint>
#include <string>

// One equipment slot of a unit; an empty item id is an empty slot.
class EquipmentBasisData {
 public:
  EquipmentBasisData() = default;
  EquipmentBasisData(std::string id, int64_t exp) : Id(std::move(id)), Exp(exp) {}

  bool IsEquipped() const { return !Id.empty(); }

  std::string Id;
  int64_t Exp = 0;
};
