#include "battle/hud/flytext/FlyTextData.h"

#include <array>

#include "battle/hud/flytext/FlyTextCreator.h"
#include "battle/units/ailments/CharacterStatus.h"
#include "engine/core/TypeCast.h"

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
  static const struct {
    T type;
    const char* name;
  } kNames[] = {
      {T::None, "None"},
      {T::Paralyze, "Paralyze"},
      {T::TimeStop, "TimeStop"},
      {T::Flight, "Flight"},
      {T::Covert, "Covert"},
      {T::Incite, "Incite"},
      {T::HitStop, "HitStop"},
      {T::Bind, "Bind"},
      {T::Confuse, "Confuse"},
      {T::Charm, "Charm"},
      {T::SkillSealed, "SkillSealed"},
      {T::Down, "Down"},
      {T::Stun, "Stun"},
      {T::Petrifaction, "Petrifaction"},
      {T::SpiderNet, "SpiderNet"},
      {T::Poison, "Poison"},
      {T::BlowOff, "BlowOff"},
      {T::KnockBack, "KnockBack"},
      {T::Tentacle, "Tentacle"},
      {T::HealBan, "HealBan"},
      {T::EnchantBan, "EnchantBan"},
      {T::AwakeAttrAbility, "AwakeAttrAbility"},
      {T::Burn, "Burn"},
      {T::Scratch, "Scratch"},
      {T::Frozen, "Frozen"},
      {T::Darkness, "Darkness"},
  };
  for (const auto& entry : kNames) {
    if (static_cast<uint32_t>(entry.type) == status) return entry.name;
  }
  return std::to_string(status);
}

namespace {

// The template path of each kind, made once: it is compared for every text rented from the pool.
// Values outside the kinds take the default path, as None does.
const std::string& PrefabPathOf(eType type) {
  static const std::array<std::string, 6> paths = [] {
    std::array<std::string, 6> made;
    for (std::size_t i = 0; i < made.size(); ++i) made[i] = Creator::GetPrefabPath(static_cast<eType>(i));
    return made;
  }();
  const auto i = static_cast<std::size_t>(static_cast<int>(type));
  return i < paths.size() ? paths[i] : paths[0];
}

}  // namespace

bool DataBase::IsSameFormat(const DataBase& other) const { return PrefabPathOf(Type) == PrefabPathOf(other.Type); }

std::string DataDamage::GetPrefabPath() const {
  return Type == eType::Heal ? Creator::GetHealPrefabPath(Size, Anim) : Creator::GetDamagePrefabPath(Size, Anim);
}

// The pools are searched for every text shown: the kinds are told by the data's type's cast.
bool DataDamage::IsSamePrefabData(const DataBase* other) const {
  const auto* o = engine::CastByType<const DataDamage>(other);
  return o != nullptr && IsSameFormat(*o) && o->Size == Size && o->Anim == Anim;
}

std::string DataNormal::GetPrefabPath() const { return Creator::GetBuffPrefabPath(Anim, Give, Buff); }

bool DataNormal::IsSamePrefabData(const DataBase* other) const {
  const auto* o = engine::CastByType<const DataNormal>(other);
  return o != nullptr && IsSameFormat(*o) && o->Anim == Anim && o->Give == Give && o->Buff == Buff;
}

std::string DataStatus::GetPrefabPath() const { return Creator::GetStatusPrefabPath(Status); }

bool DataStatus::IsSamePrefabData(const DataBase* other) const {
  const auto* o = engine::CastByType<const DataStatus>(other);
  return o != nullptr && IsSameFormat(*o) && o->Status == Status;
}

}  // namespace FlyText
