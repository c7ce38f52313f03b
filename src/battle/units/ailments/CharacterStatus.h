#pragma once

#include <cstdint>
#include <string>

// The ailment and condition flags of a character, one bit each, and how they are classified.
class CharacterStatus {
 public:
  enum class Type : uint32_t {
    None = 0,
    Paralyze = 0x1,
    TimeStop = 0x2,
    Flight = 0x4,
    Covert = 0x8,
    Incite = 0x10,
    HitStop = 0x20,
    Bind = 0x40,
    Confuse = 0x80,
    Charm = 0x100,
    SkillSealed = 0x200,
    Down = 0x400,
    Stun = 0x800,
    Petrifaction = 0x1000,
    SpiderNet = 0x2000,
    Poison = 0x4000,
    BlowOff = 0x8000,
    KnockBack = 0x10000,
    Tentacle = 0x20000,
    HealBan = 0x40000,
    EnchantBan = 0x80000,
    AwakeAttrAbility = 0x100000,
    Burn = 0x200000,
    Scratch = 0x400000,
    Frozen = 0x800000,
    Darkness = 0x1000000,
  };
  static constexpr int TypeCount = 26;
  // Every flag in declaration order, None first.
  static const Type AllTypes[TypeCount];

  // The text the battle record's comment log shows for a flag; empty for None and HitStop.
  static std::string ToName(Type type);
  static bool IsUseFlyText(Type type);
  static bool IsValid(Type type, Type checkType);
  static bool IsValid(Type type, Type check1, Type check2);
  static bool IsValid(Type type, Type check1, Type check2, Type check3);
  static bool IsAilment(Type type);
};

constexpr CharacterStatus::Type operator|(CharacterStatus::Type a, CharacterStatus::Type b) {
  return static_cast<CharacterStatus::Type>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr CharacterStatus::Type operator&(CharacterStatus::Type a, CharacterStatus::Type b) {
  return static_cast<CharacterStatus::Type>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr CharacterStatus::Type operator~(CharacterStatus::Type a) {
  return static_cast<CharacterStatus::Type>(~static_cast<uint32_t>(a));
}
constexpr bool Any(CharacterStatus::Type a) { return static_cast<uint32_t>(a) != 0; }
