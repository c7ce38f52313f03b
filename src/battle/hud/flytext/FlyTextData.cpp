/*
 * Turns a floating text's data record into the path of the template it shows in, and decides
 * whether an instance made for one record can serve another. GetPrefabPath finds the record's kind
 * by cast and hands its fields to the matching path builder of Creator. IsSamePrefabData walks the
 * same kinds in the same order and compares the fields those paths are built from, so a field
 * added to a path has to be added to the comparison too.
 */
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

// The search is by exact value, so 2048 gives "Stun", while a combination such as 3 matches no row
// and comes back as the digits "3".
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
  // Going through int first turns a negative kind into a huge index: -1 becomes the largest
  // size_t, fails the bound check below and takes paths[0].
  const auto i = static_cast<std::size_t>(static_cast<int>(type));
  return i < paths.size() ? paths[i] : paths[0];
}

// Both records select the same path format.
bool IsSameFlyTextFormat(const DataBase& data, const DataBase& other) {
  return PrefabPathOf(data.Type) == PrefabPathOf(other.Type);
}

}  // namespace

std::string GetPrefabPath(const DataBase& data) {
  if (const auto* damage = engine::CastByType<const DataDamage>(&data)) {
    // Damage and heal share one record class, so only Type tells which of the two path families
    // applies.
    return damage->Type == eType::Heal ? Creator::GetHealPrefabPath(damage->Size, damage->Anim)
                                       : Creator::GetDamagePrefabPath(damage->Size, damage->Anim);
  }
  if (const auto* normal = engine::CastByType<const DataNormal>(&data)) {
    // Type is not passed on, which is why Default and Normal records with equal fields share one
    // template.
    return Creator::GetBuffPrefabPath(normal->Anim, normal->Give, normal->Buff);
  }
  if (const auto* status = engine::CastByType<const DataStatus>(&data)) return Creator::GetStatusPrefabPath(status->Status);
  return Creator::GetPrefabPath(data.Type);
}

// The pools are searched for every text shown: the kinds are told by the data's type's cast.
bool IsSamePrefabData(const DataBase& data, const DataBase* other) {
  if (const auto* d = engine::CastByType<const DataDamage>(&data)) {
    const auto* o = engine::CastByType<const DataDamage>(other);
    // The null test has to come first, as the other record may be absent or of another kind.
    // Comparing the formats keeps a heal of size S from taking a damage instance of size S.
    return o != nullptr && IsSameFlyTextFormat(*d, *o) && o->Size == d->Size && o->Anim == d->Anim;
  }
  if (const auto* d = engine::CastByType<const DataNormal>(&data)) {
    const auto* o = engine::CastByType<const DataNormal>(other);
    return o != nullptr && IsSameFlyTextFormat(*d, *o) && o->Anim == d->Anim && o->Give == d->Give && o->Buff == d->Buff;
  }
  if (const auto* d = engine::CastByType<const DataStatus>(&data)) {
    const auto* o = engine::CastByType<const DataStatus>(other);
    return o != nullptr && IsSameFlyTextFormat(*d, *o) && o->Status == d->Status;
  }
  // A record of none of the three kinds matches nothing, not even a record equal to it.
  return false;
}

}  // namespace FlyText
