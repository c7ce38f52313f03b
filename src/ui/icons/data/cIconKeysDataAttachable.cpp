#include "ui/icons/data/cIconKeysDataAttachable.h"

#include "account/units/talents/AbilityDataBase.h"
#include "engine/text/Format.h"
#include "masterdata/DataBaseManager.h"
#include "ui/icons/data/cItemIconFacts.h"

std::shared_ptr<const cAttachAbilityData> cIconKeysDataAttachable::FindAttachAbility(int abilityId) {
  using pav::database::DataBaseManager;
  if (abilityId == 0) return nullptr;
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return nullptr;
  const auto table = db->LoadFromCache<cAttachAbilityDataTable>(DataBaseManager::FILE_NAME_ABILITY_ATTACH_DATA);
  const cAttachAbilityData* row = table != nullptr ? table->GetData(abilityId) : nullptr;
  if (row == nullptr) return nullptr;
  return std::shared_ptr<const cAttachAbilityData>(table, row);
}

Rarity cIconKeysDataAttachable::GetRarity() const {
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
  return abilities->GetPossessCount(AbilityData->id) + abilities->GetUseCount(AbilityData->id);
}
