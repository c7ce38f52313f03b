#include "account/units/CharacterStatusResistance.h"

#include <algorithm>

using Type = CharacterStatusResistance::Type;

int CharacterStatusResistance::Get(Type type) const {
  return Valid(type) ? mValues[static_cast<std::size_t>(type)] : 0;
}

void CharacterStatusResistance::Set(Type type, int value) {
  if (Valid(type)) mValues[static_cast<std::size_t>(type)] = value;
}

std::vector<Type> CharacterStatusResistance::StatusResistanceTypes(int64_t statusType) {
  switch (statusType) {
    case 2048: return {Type::Stun, Type::StunTerminal};
    case 4096: return {Type::Petrifaction, Type::PetrifactionTerminal};
    case 16384: return {Type::Poison, Type::PoisonDamage};
    case 2097152: return {Type::Burn};
    case 32768: return {Type::BlowOff};
    case 65536: return {Type::KnockBack};
    case 4194304: return {Type::Scratch};
    case 8388608: return {Type::Frozen};
    case 16777216: return {Type::Darkness};
    default: return {};
  }
}

Type CharacterStatusResistance::DebuffResistanceType(int buffTarget) {
  switch (buffTarget) {
    case 0:
    case 1:
    case 2:
    case 3: return Type::BaseStatus;
    case 4: return Type::MoveSpeed;
    case 5: return Type::AttackSpeed;
    case 6: return Type::AttackInterval;
    default: return Type::None;
  }
}

bool CharacterStatusResistance::IsMaxStatus(int64_t statusType) const {
  const auto types = StatusResistanceTypes(statusType);
  return std::any_of(types.begin(), types.end(), [&](Type t) { return Get(t) >= Max; });
}

bool CharacterStatusResistance::IsMaxBuffTarget(int buffTarget) const {
  if (buffTarget < 0 || buffTarget >= kBuffTargetCount) return false;
  const Type t = DebuffResistanceType(buffTarget);
  return t != Type::None && Get(t) >= Max;
}

int CharacterStatusResistance::CalcValue(Type type, int value) const {
  const int64_t through = (static_cast<int64_t>(100) - Get(type)) * value / 100;
  return static_cast<int>(std::clamp<int64_t>(through, INT32_MIN, INT32_MAX));
}
