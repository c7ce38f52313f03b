/*
 * Looks up, changes and applies resistance percentages held in a table indexed by type. Ailment
 * bits and buff targets are first mapped to resistance types, and a target counts as fully
 * resisted from 100 upward. Set moves the thread's revision only when a stored value really
 * changes, so results cached against an unchanged revision stay usable.
 */
#include "account/units/CharacterStatusResistance.h"

#include <algorithm>
#include <atomic>

using Type = CharacterStatusResistance::Type;

uint64_t CharacterStatusResistance::ThreadBase() {
  // 2^40 changes a thread before its revisions could reach the next thread's.
  static std::atomic<uint64_t> threads{0};
  // The added 1 gives the first thread 2^40 rather than 0, because NoteChange takes 0 to mean that
  // no base was fetched yet. Relaxed order is enough: the numbers only have to differ.
  return (threads.fetch_add(1, std::memory_order_relaxed) + 1) << 40;
}

int CharacterStatusResistance::Get(Type type) const { return Valid(type) ? mValues[static_cast<std::size_t>(type)] : 0; }

void CharacterStatusResistance::Set(Type type, int value) {
  if (!Valid(type)) return;
  int& held = mValues[static_cast<std::size_t>(type)];
  if (held == value) return;
  held = value;
  NoteChange();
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

bool CharacterStatusResistance::IsMaxStatus(int64_t statusType) const {
  const auto types = StatusResistanceTypes(statusType);
  // One type at Max is enough: Poison at 0 with PoisonDamage at 100 counts as full.
  return std::any_of(types.begin(), types.end(), [&](Type t) { return Get(t) >= Max; });
}

bool CharacterStatusResistance::IsMaxBuffTarget(int buffTarget) const {
  if (buffTarget < 0 || buffTarget >= kBuffTargetCount) return false;
  const Type t = DebuffResistanceType(buffTarget);
  return t != Type::None && Get(t) >= Max;
}

namespace {

// The buff targets each resistance type protects, one bit per target.
constexpr auto kProtectedTargets = [] {
  std::array<uint64_t, static_cast<std::size_t>(Type::Max)> masks{};
  for (int target = 0; target < CharacterStatusResistance::kBuffTargetCount; ++target) {
    const Type t = CharacterStatusResistance::DebuffResistanceType(target);
    // BaseStatus protects targets 0 to 3, so its mask becomes binary 1111.
    if (t != Type::None) masks[static_cast<std::size_t>(t)] |= uint64_t{1} << target;
  }
  return masks;
}();

}  // namespace

uint64_t CharacterStatusResistance::MaxBuffTargets() const {
  // Asked again whenever any resistance changed: only the few types that protect a target are read.
  uint64_t targets = 0;
  for (std::size_t t = 0; t < kProtectedTargets.size(); ++t) {
    if (kProtectedTargets[t] != 0 && mValues[t] >= Max) targets |= kProtectedTargets[t];
  }
  return targets;
}

int CharacterStatusResistance::CalcValue(Type type, int value) const {
  // Widened to 64 bits before multiplying. Resistance 50 turns -31 into -1550 / 100 = -15, while
  // resistance -50 raises 30 to 45; such growth is why the result is clamped to the int range.
  const int64_t through = (static_cast<int64_t>(100) - Get(type)) * value / 100;
  return static_cast<int>(std::clamp<int64_t>(through, INT32_MIN, INT32_MAX));
}
