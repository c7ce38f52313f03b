#include "account/units/talents/AbilityDataBase.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/unit/cUnitLvBuffTable.h"
#include "masterdata/talents/cPossessionAbilityDataTable.h"

const cAbilityData* AbilityDataBase::GetLoadData(eAbilityType abilityType, int index) const {
  using pav::database::DataBaseManager;
  std::string_view name;
  switch (abilityType) {
    case eAbilityType::Normal: name = DataBaseManager::FILE_NAME_ABILITY_DATA; break;
    case eAbilityType::Pray: name = DataBaseManager::FILE_NAME_ABILITY_PRAY_DATA; break;
    case eAbilityType::Extra: name = DataBaseManager::FILE_NAME_ABILITY_EXTRA_DATA; break;
    default: return nullptr;
  }
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return nullptr;
  const auto table = db->LoadFromCache<cAbilityDataTable>(name);
  return table != nullptr ? table->GetData(index) : nullptr;
}

int64_t AbilityDataBase::GetUseCount(int abilityId) const {
  int64_t count = 0;
  for (const auto& unit : UserData::Instance()->GetAllPossUnitData())
    count += std::count(unit->AttachAbilityIds.begin(), unit->AttachAbilityIds.end(), abilityId);
  return count;
}

int64_t AbilityDataBase::GetPossessCount(int abilityId) const {
  const auto it = m_possessCounts.find(abilityId);
  return it == m_possessCounts.end() ? 0 : it->second;
}

std::vector<cAbilityData> AbilityDataBase::EnumeratePossessionAbilityDataByCardId(int cardId) const {
  using pav::database::DataBaseManager;
  std::vector<cAbilityData> out;
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return out;
  const auto table =
      db->LoadFromCache<cPossessionAbilityDataTable>(DataBaseManager::FILE_NAME_POSSESSION_ABILITY_DATA_TABLE);
  if (table == nullptr) return out;
  for (const auto& row : table->EnumerateByCardId(cardId)) {
    if (const cAbilityData* ability = GetLoadData(eAbilityType::Normal, row.ability_id)) out.push_back(*ability);
  }
  return out;
}

std::vector<cAbilityData> AbilityDataBase::EnumerateUnitLvBuffAbilities(int classId, int rarityId, int level) const {
  using pav::database::DataBaseManager;
  std::vector<cAbilityData> out;
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return out;
  const auto table = db->LoadFromCache<cUnitLvBuffTable>(DataBaseManager::FILE_NAME_UNIT_LV_BUFF_TABLE);
  if (table == nullptr) return out;
  for (int id : table->EnumerateActiveAbilityList(classId, rarityId, level)) {
    if (const cAbilityData* ability = GetLoadData(eAbilityType::Normal, id)) out.push_back(*ability);
  }
  return out;
}

const cAttachAbilityData* AbilityDataBase::GetAttachAbilityData(int attachAbilityId) const {
  using pav::database::DataBaseManager;
  if (attachAbilityId == 0) return nullptr;
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return nullptr;
  const auto table = db->LoadFromCache<cAttachAbilityDataTable>(DataBaseManager::FILE_NAME_ABILITY_ATTACH_DATA);
  return table != nullptr ? table->GetData(attachAbilityId) : nullptr;
}

const cAbilityData* AbilityDataBase::GetUniqueWeaponAbilityData(int abilityId) const {
  using pav::database::DataBaseManager;
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return nullptr;
  const auto table = db->LoadFromCache<cAbilityDataTable>(DataBaseManager::FILE_NAME_UNIQUE_WEAPON_ABILITY_DATA);
  return table != nullptr ? table->GetData(abilityId) : nullptr;
}
