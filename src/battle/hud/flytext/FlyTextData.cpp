#include "battle/hud/flytext/FlyTextData.h"

#include "battle/hud/flytext/FlyTextCreator.h"
#include "battle/units/ailments/CharacterStatus.h"

namespace FlyText {

std::string ToName(eAnimType value) {
  switch (value) {
    case eAnimType::Up: return "Up";
    case eAnimType::Down: return "Down";
    default: return "None";
  }
}

std::string ToName(eGiveType value) {
  switch (value) {
    case eGiveType::Add: return "Add";
    case eGiveType::Remove: return "Remove";
    default: return "None";
  }
}

std::string ToName(eSizeType value) {
  switch (value) {
    case eSizeType::S: return "S";
    case eSizeType::M: return "M";
    case eSizeType::L: return "L";
    case eSizeType::Critical: return "Critical";
    default: return "None";
  }
}

std::string StatusName(uint32_t status) {
  using T = CharacterStatus::Type;
  static const struct { T type; const char* name; } kNames[] = {
      {T::None, "None"}, {T::Paralyze, "Paralyze"}, {T::TimeStop, "TimeStop"}, {T::Flight, "Flight"},
      {T::Covert, "Covert"}, {T::Incite, "Incite"}, {T::HitStop, "HitStop"}, {T::Bind, "Bind"},
      {T::Confuse, "Confuse"}, {T::Charm, "Charm"}, {T::SkillSealed, "SkillSealed"}, {T::Down, "Down"},
      {T::Stun, "Stun"}, {T::Petrifaction, "Petrifaction"}, {T::SpiderNet, "SpiderNet"}, {T::Poison, "Poison"},
      {T::BlowOff, "BlowOff"}, {T::KnockBack, "KnockBack"}, {T::Tentacle, "Tentacle"}, {T::HealBan, "HealBan"},
      {T::EnchantBan, "EnchantBan"}, {T::AwakeAttrAbility, "AwakeAttrAbility"}, {T::Burn, "Burn"},
      {T::Scratch, "Scratch"}, {T::Frozen, "Frozen"}, {T::Darkness, "Darkness"},
  };
  for (const auto& entry : kNames) {
    if (static_cast<uint32_t>(entry.type) == status) return entry.name;
  }
  return std::to_string(status);
}

bool DataBase::IsSameFormat(const DataBase& other) const {
  return Creator::GetPrefabPath(Type) == Creator::GetPrefabPath(other.Type);
}

std::string DataDamage::GetPrefabPath() const {
  return Type == eType::Heal ? Creator::GetHealPrefabPath(Size, Anim) : Creator::GetDamagePrefabPath(Size, Anim);
}

bool DataDamage::IsSamePrefabData(const DataBase* other) const {
  const auto* o = dynamic_cast<const DataDamage*>(other);
  return o != nullptr && IsSameFormat(*o) && o->Size == Size && o->Anim == Anim;
}

std::string DataNormal::GetPrefabPath() const { return Creator::GetBuffPrefabPath(Anim, Give, Buff); }

bool DataNormal::IsSamePrefabData(const DataBase* other) const {
  const auto* o = dynamic_cast<const DataNormal*>(other);
  return o != nullptr && IsSameFormat(*o) && o->Anim == Anim && o->Give == Give && o->Buff == Buff;
}

std::string DataStatus::GetPrefabPath() const { return Creator::GetStatusPrefabPath(Status); }

bool DataStatus::IsSamePrefabData(const DataBase* other) const {
  const auto* o = dynamic_cast<const DataStatus*>(other);
  return o != nullptr && IsSameFormat(*o) && o->Status == Status;
}

}  // namespace FlyText
