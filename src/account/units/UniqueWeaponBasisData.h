#pragma once

// One unique weapon made for a unit.
class UniqueWeaponBasisData {
 public:
  UniqueWeaponBasisData() = default;
  UniqueWeaponBasisData(int id, int level) : Id(id), Level(level) {}

  int Id = 0;
  int Level = 0;
};
