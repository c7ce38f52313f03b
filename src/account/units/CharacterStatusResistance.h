#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A character's resistance to status ailments and debuffs, in percent (100 = full resistance).
class CharacterStatusResistance {
 public:
  enum class Type : int {
    None = -1,
    Stun = 0,
    StunTerminal = 1,
    Petrifaction = 2,
    PetrifactionTerminal = 3,
    Poison = 4,
    PoisonDamage = 5,
    BlowOff = 6,
    KnockBack = 7,
    Burn = 8,
    Scratch = 9,
    Frozen = 10,
    Darkness = 11,
    BaseStatus = 12,
    MoveSpeed = 13,
    AttackSpeed = 14,
    AttackInterval = 15,
    Max = 16,
  };

  static constexpr int Max = 100;
  static constexpr int kBuffTargetCount = 52;

  // Every resistance copied, copied into, changed or gone moves the revision on: what was read from
  // one at a revision still holds while the revision stays (an address may be reused only after
  // the revision moved). A new one need not: nothing was read at its address since the one there
  // before was gone.
  CharacterStatusResistance() = default;
  CharacterStatusResistance(const CharacterStatusResistance& other) : mValues(other.mValues) { NoteChange(); }
  CharacterStatusResistance& operator=(const CharacterStatusResistance& other) {
    if (mValues != other.mValues) {
      mValues = other.mValues;
      NoteChange();
    }
    return *this;
  }
  ~CharacterStatusResistance() { NoteChange(); }
  static uint64_t Revision() { return sRevision; }

  // 0 for a type outside the table; writes outside it are ignored.
  int Get(Type type) const;
  void Set(Type type, int value);

  // statusType is an ailment bit of the character status; false for one without an entry.
  bool IsMaxStatus(int64_t statusType) const;
  // buffTarget indexes the buff targets 0..51; false outside them.
  bool IsMaxBuffTarget(int buffTarget) const;
  // One bit per buff target that IsMaxBuffTarget holds for.
  uint64_t MaxBuffTargets() const;
  // The part of a value the resistance lets through, truncated toward zero.
  int CalcValue(Type type, int value) const;

  // The resistance types that count for an ailment (empty when none).
  static std::vector<Type> StatusResistanceTypes(int64_t statusType);
  // The resistance type protecting a buff target, or None.
  static constexpr Type DebuffResistanceType(int buffTarget) {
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

 private:
  static bool Valid(Type type) { return static_cast<int>(type) >= 0 && type < Type::Max; }
  static void NoteChange() {
    if (sRevision == 0) sRevision = ThreadBase();
    ++sRevision;
  }
  // Where this thread's revisions start: no two threads' revisions meet, so one read on another
  // thread never passes for current.
  static uint64_t ThreadBase();

  // Only ever counts up; no battle reads its value, only whether it moved. Counted per thread: a
  // battle reads, changes and drops its resistances on the thread that runs it, so battles side by
  // side neither move each other's revision nor pull its line between their cores.
  static inline thread_local uint64_t sRevision = 0;

  std::array<int, static_cast<std::size_t>(Type::Max)> mValues{};
};
