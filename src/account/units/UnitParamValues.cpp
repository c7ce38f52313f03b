/*
 * Builds a stat block from a character and does arithmetic on it field by field. Both binary
 * operators go through Zip, which widens each pair of fields to 64 bits, applies the operation and
 * wraps the result; negation is built on subtraction. A new stat has to be added by hand to Zip,
 * the constructor and the hash list, while the defaulted equality picks it up by itself.
 */
#include "account/units/UnitParamValues.h"

#include <cstdint>
#include <functional>

#include "account/units/CharacterDataBase.h"

namespace {

// Keeps the low 32 bits, so 2147483647 + 1 becomes -2147483648 without signed overflow.
int Wrap(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

template <class Op>
UnitParamValues Zip(const UnitParamValues& a, const UnitParamValues& b, Op op) {
  UnitParamValues r;
  r.Life = Wrap(op(int64_t{a.Life}, int64_t{b.Life}));
  r.Power = Wrap(op(int64_t{a.Power}, int64_t{b.Power}));
  r.Defense = Wrap(op(int64_t{a.Defense}, int64_t{b.Defense}));
  r.MagicDefense = Wrap(op(int64_t{a.MagicDefense}, int64_t{b.MagicDefense}));
  r.BlockNum = Wrap(op(int64_t{a.BlockNum}, int64_t{b.BlockNum}));
  r.AttackRange = Wrap(op(int64_t{a.AttackRange}, int64_t{b.AttackRange}));
  r.AttackSpeed = Wrap(op(int64_t{a.AttackSpeed}, int64_t{b.AttackSpeed}));
  r.Critical = Wrap(op(int64_t{a.Critical}, int64_t{b.Critical}));
  r.CriticalRate = Wrap(op(int64_t{a.CriticalRate}, int64_t{b.CriticalRate}));
  r.Cost = Wrap(op(int64_t{a.Cost}, int64_t{b.Cost}));
  r.DrawAttackRange = Wrap(op(int64_t{a.DrawAttackRange}, int64_t{b.DrawAttackRange}));
  return r;
}

}  // namespace

UnitParamValues::UnitParamValues(const CharacterDataBase& character)
    : Life(character.Life()),
      Power(character.Power()),
      Defense(character.Defense()),
      MagicDefense(character.MagicDefense()),
      BlockNum(character.BlockNum()),
      AttackRange(character.AttackRange()),
      AttackSpeed(character.AttackSpeed()),
      Critical(character.Critical()),
      CriticalRate(character.CriticalRate()),
      Cost(0),
      DrawAttackRange(character.AttackRange()) {}

std::size_t UnitParamValues::GetHashCode() const {
  // Covers the same fields as the equality, so equal values hash alike; the factor 31 makes a
  // field's position count.
  std::size_t h = 17;
  for (int v : {Life, Power, Defense, MagicDefense, BlockNum, AttackRange, AttackSpeed, Critical, CriticalRate, Cost,
                DrawAttackRange})
    h = h * 31 + std::hash<int>{}(v);
  return h;
}

// Zero minus the value; the smallest int wraps back to itself.
UnitParamValues UnitParamValues::operator-() const { return UnitParamValues() - *this; }

UnitParamValues UnitParamValues::operator+(const UnitParamValues& other) const {
  return Zip(*this, other, std::plus<int64_t>());
}

UnitParamValues UnitParamValues::operator-(const UnitParamValues& other) const {
  return Zip(*this, other, std::minus<int64_t>());
}
