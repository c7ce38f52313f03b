/*
 * Holds the flag list, the display names and the tests that classify flags. ToName and
 * IsUseFlyText compare the whole value, so they are meant for one flag at a time, while IsValid
 * and IsAilment work on bits and accept combinations. A new flag has to be considered in each of
 * these places, as none is derived from another.
 */
#include "battle/units/ailments/CharacterStatus.h"

using T = CharacterStatus::Type;

// Must follow the enum by hand: None and 25 flags fill the 26 entries. With too few initializers
// the rest would silently be None.
const CharacterStatus::Type CharacterStatus::AllTypes[TypeCount] = {
    T::None,    T::Paralyze,  T::TimeStop,    T::Flight,  T::Covert,     T::Incite,           T::HitStop,   T::Bind,
    T::Confuse, T::Charm,     T::SkillSealed, T::Down,    T::Stun,       T::Petrifaction,     T::SpiderNet, T::Poison,
    T::BlowOff, T::KnockBack, T::Tentacle,    T::HealBan, T::EnchantBan, T::AwakeAttrAbility, T::Burn,      T::Scratch,
    T::Frozen,  T::Darkness};

std::string CharacterStatus::ToName(Type type) {
  switch (type) {
    case T::Paralyze: return "麻痺";
    case T::TimeStop: return "停止";
    case T::Flight: return "飛行";
    case T::Covert: return "隠密";
    case T::Incite: return "挑発";
    case T::Bind: return "移動阻害";
    case T::Confuse: return "混乱";
    case T::Charm: return "誘惑";
    case T::SkillSealed: return "スキル封印";
    case T::Down: return "ダウン";
    case T::Stun: return "スタン";
    case T::Petrifaction: return "石化";
    case T::SpiderNet: return "蜘蛛糸";
    case T::Poison: return "毒";
    case T::BlowOff: return "吹っ飛ばし";
    case T::KnockBack: return "ノックバック";
    case T::Tentacle: return "触手";
    case T::HealBan: return "回復禁止";
    case T::EnchantBan: return "トークン付与不可";
    case T::AwakeAttrAbility: return "属性マス効果誘発";
    case T::Burn: return "火傷";
    case T::Scratch: return "裂傷";
    case T::Frozen: return "凍結";
    case T::Darkness: return "暗闇";
    // Combined flags also end here and give an empty text.
    default: return "";
  }
}

bool CharacterStatus::IsUseFlyText(Type type) {
  const auto v = static_cast<uint32_t>(type);
  // Of the single flags up to 32, this leaves Paralyze (1) and Incite (16) as true. Combinations
  // such as 3 are true as well.
  if (v <= 32) return v != 0 && v != 2 && v != 4 && v != 8 && v != 32;
  switch (type) {
    case T::Bind:
    case T::Confuse:
    case T::Charm:
    case T::SkillSealed:
    case T::Down:
    case T::Stun:
    case T::Petrifaction: return true;
    case T::SpiderNet:
    case T::Poison:
    case T::BlowOff:
    case T::KnockBack:
    case T::Tentacle:
    case T::HealBan:
    case T::EnchantBan:
    case T::AwakeAttrAbility:
    case T::Burn:
    case T::Scratch:
    case T::Frozen:
    case T::Darkness: return false;
    // Reached by combinations too: Stun with Poison is true, although Poison alone is false.
    default: return true;
  }
}

// Every bit of checkType must be set, so a checkType of None always passes.
bool CharacterStatus::IsValid(Type type, Type checkType) { return (type & checkType) == checkType; }

bool CharacterStatus::IsValid(Type type, Type check1, Type check2) { return IsValid(type, check1) || IsValid(type, check2); }

bool CharacterStatus::IsValid(Type type, Type check1, Type check2, Type check3) {
  return IsValid(type, check1) || IsValid(type, check2) || IsValid(type, check3);
}

bool CharacterStatus::IsAilment(Type type) {
  // One matching bit is enough, so Poison with Flight counts.
  return Any(type & (T::Stun | T::Petrifaction | T::Poison | T::Burn | T::Scratch | T::Frozen | T::Darkness));
}
