/*
 * Works out an attachable ability's rarity, image path and held counts from its record and the
 * ability database. Counts are 0 when either is absent.
 */
#include "ui/icons/data/cIconKeysDataAttachable.h"

#include "account/units/talents/AbilityDataBase.h"
#include "engine/text/Format.h"
#include "ui/icons/data/cItemIconFacts.h"

Rarity cIconKeysDataAttachable::GetRarity() const {
  // A key without a record asks for rarity 0.
  return cItemIconFacts::GearRarity(AbilityData != nullptr ? AbilityData->rarity : 0);
}

std::string cIconKeysDataAttachable::IconPath() const {
  if (AbilityData == nullptr) return "";
  return engine::text::Format("Icon/Attachable/sub_skill_{0}.png", GetRarity().idName);
}

std::int64_t cIconKeysDataAttachable::GetPossNum() const {
  const auto& abilities = AbilityDataBase::Instance();
  if (AbilityData == nullptr || abilities == nullptr) return 0;
  return abilities->GetPossessCount(AbilityData->id);
}

std::int64_t cIconKeysDataAttachable::GetTotalPossNum() const {
  const auto& abilities = AbilityDataBase::Instance();
  if (AbilityData == nullptr || abilities == nullptr) return 0;
  // Abilities in use are added on top: 3 possessed and 2 in use give 5.
  return abilities->GetPossessCount(AbilityData->id) + abilities->GetUseCount(AbilityData->id);
}
