#pragma once

#include "account/units/CharacterStatusResistance.h"
#include "battle/units/ailments/CharacterStatus.h"

// One character's status: the flags in force this tick and those collected for the next commit,
// the immune flags, the stun gauge, the knock-back count, the damage-over-time amounts and the
// status resistances.
class CharaStatus {
 public:
  using Type = CharacterStatus::Type;
  static constexpr int StunThreshold = 100;

  void SetValid(Type type) { mNextFlags = mNextFlags | type; }
  void SetInvalid(Type type) { mNextInvalidFlags = mNextInvalidFlags | type; }
  Type BeginFlags() const { return mNextFlags & ~mFlags; }
  Type EndFlags() const { return mFlags & ~mNextFlags; }
  bool IsValid(Type type) const { return CharacterStatus::IsValid(mFlags, type); }
  bool IsValid(Type a, Type b) const { return CharacterStatus::IsValid(mFlags, a, b); }
  bool IsValid(Type a, Type b, Type c) const { return CharacterStatus::IsValid(mFlags, a, b, c); }
  bool IsInvalid(Type type) const { return (mInvalidFlags & type) == type; }
  void ResetStun() { mStun = 0; }

  // Returns whether the gauge reached the threshold. Below 100 the resistance scales the amount;
  // 100 or more sets the gauge outright.
  bool AddStun(int stun);
  // The strength percent of this knock-back; counts it.
  int AddKnockBack();
  // Immunities collected for this commit take effect and strip the collected flags.
  void PreUpdate();
  void Update();

  bool IsStun() const { return Has(Type::Paralyze | Type::Down | Type::Stun); }
  bool IsPause() const { return Has(Type::TimeStop | Type::Petrifaction | Type::Frozen); }
  bool IsBlockBan() const { return Has(BlockBanFlags); }
  bool IsMoveBan() const { return Has(BlockBanFlags | Type::Bind); }
  bool IsSkillBan() const { return Has(BlockBanFlags | Type::SkillSealed); }
  bool IsHealBan() const { return Has(Type::HealBan); }
  bool IsStunDisable() const { return Has(Type::Paralyze | Type::Down | Type::Stun | Type::Petrifaction | Type::Frozen); }
  bool IsPetrifactionDisable() const { return Has(Type::Petrifaction | Type::Frozen); }
  bool IsFrozenDisable() const { return Has(Type::Petrifaction | Type::Frozen); }

  Type Flags() const { return mFlags; }
  Type NextFlags() const { return mNextFlags; }
  Type InvalidFlags() const { return mInvalidFlags; }
  Type NextInvalidFlags() const { return mNextInvalidFlags; }
  int Stun() const { return mStun; }
  int KnockBackCount() const { return mKnockBackCount; }

  int PoisonDamage = 0;
  int BurnDamage = 0;
  int ScratchDamage = 0;
  CharacterStatusResistance Resistance;

 private:
  static constexpr Type BlockBanFlags =
      Type::Paralyze | Type::TimeStop | Type::Down | Type::Stun | Type::Petrifaction | Type::Frozen;
  bool Has(Type flags) const { return Any(mFlags & flags); }

  Type mFlags = Type::None;
  Type mNextFlags = Type::None;
  Type mInvalidFlags = Type::None;
  Type mNextInvalidFlags = Type::None;
  int mStun = 0;
  int mKnockBackCount = 0;
};
