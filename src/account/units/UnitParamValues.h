#pragma once

#include <cstddef>

class CharacterDataBase;

// The eleven stats of a character as one value; arithmetic works field by field and wraps
// around at 32 bits.
struct UnitParamValues {
  UnitParamValues() = default;
  // The character's stats; DrawAttackRange is its AttackRange and Cost 0. The unit data of a
  // player's unit fills in its own draw range and cost after this.
  explicit UnitParamValues(const CharacterDataBase& character);

  bool IsZero() const { return *this == UnitParamValues(); }
  bool operator==(const UnitParamValues&) const = default;
  std::size_t GetHashCode() const;

  UnitParamValues operator-() const;
  UnitParamValues operator+(const UnitParamValues& other) const;
  UnitParamValues operator-(const UnitParamValues& other) const;

  int Life = 0;
  int Power = 0;
  int Defense = 0;
  int MagicDefense = 0;
  int BlockNum = 0;
  int AttackRange = 0;
  int AttackSpeed = 0;
  int Critical = 0;
  int CriticalRate = 0;
  int Cost = 0;
  int DrawAttackRange = 0;
};
