#pragma once

#include "account/units/CharacterDataBase.h"

// The values of a unit's stat block, one field per stat of the list, named as its getter.
struct UnitStatValues {
#define PAV_UNIT_STAT(name, member) int name = 0;
#include "account/units/UnitStats.inc"
#undef PAV_UNIT_STAT

  // A unit before its row is read: no power or defences, the default criticals.
  static constexpr UnitStatValues Initial() {
    UnitStatValues v;
    v.Critical = CharacterDataBase::DEFAULT_CRITICAL;
    v.CriticalMax = CharacterDataBase::DEFAULT_CRITICAL_MAX;
    v.CriticalRate = CharacterDataBase::DEFAULT_CRITICAL_RATE;
    v.CriticalRateMax = CharacterDataBase::DEFAULT_CRITICAL_RATE_MAX;
    return v;
  }
  // A character shown as its row stands: the row's power and defences, the default criticals.
  template <class Row>
  static constexpr UnitStatValues FromRow(const Row& row) {
    UnitStatValues v = Initial();
    v.Power = row.power;
    v.Defense = row.defense;
    v.MagicDefense = row.magicDefense;
    return v;
  }
};
