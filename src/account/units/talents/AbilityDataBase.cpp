/*
 * Answers lookups on the ability master tables and on the player's stock of sub-skills. Table
 * lookups go through Table, which takes the pointer kept by Init or asks the master-data cache; a
 * missing table ends as null, an empty list or a default value. For bom buffs, a buff table picks
 * ability ids, the Normal table supplies their rows and the bound TalentMaker turns the rows into
 * abilities. Stock counts live in m_possessAbilityDictionary, while copies attached to units are
 * counted from UserData on each call.
 */
#include "account/units/talents/AbilityDataBase.h"

#include <algorithm>

#include "account/battle/BuffParamData.h"
#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "account/units/decks/DeckData.h"
#include "account/units/talents/TalentMaker.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/talents/cPossessionAbilityDataTable.h"
#include "masterdata/unit/cUnitLvBuffTable.h"

using pav::database::DataBaseManager;

namespace {

// Init loads one table for each kind listed here, so a new kind needs an entry here as well as a
// file name in GetAbilityFileName.
constexpr eAbilityType kAbilityTypes[] = {eAbilityType::Normal, eAbilityType::Pray, eAbilityType::Extra};

template <class T>
std::shared_ptr<const T> FromCache(std::string_view assetName) {
  const auto db = DataBaseManager::Instance();
  // Without a database manager the result is null, the same as for a table that is not there, so
  // callers need just one check.
  return db != nullptr ? db->LoadFromCache<T>(assetName) : nullptr;
}

}  // namespace

std::string cAbilityType::GetAbilityFileName(eAbilityType abilityType) {
  switch (abilityType) {
    case eAbilityType::Normal: return std::string(DataBaseManager::FILE_NAME_ABILITY_DATA);
    case eAbilityType::Pray: return std::string(DataBaseManager::FILE_NAME_ABILITY_PRAY_DATA);
    case eAbilityType::Extra: return std::string(DataBaseManager::FILE_NAME_ABILITY_EXTRA_DATA);
  }
  // AbilityTable takes the empty name as the sign that the kind has no table.
  return std::string();
}

int cAbilityType::GetBuffTiming(eAbilityType abilityType) {
  switch (abilityType) {
    case eAbilityType::Pray: return static_cast<int>(BuffParamData::BuffTiming::Prayer);
    case eAbilityType::Extra: return static_cast<int>(BuffParamData::BuffTiming::Extra);
    default: return static_cast<int>(BuffParamData::BuffTiming::None);
  }
}

void AbilityDataBase::Init() {
  m_abilityDataTable.clear();
  for (const eAbilityType type : kAbilityTypes) {
    // A table that could not be loaded leaves a null entry, and Table then asks the cache again at
    // each lookup.
    m_abilityDataTable[static_cast<int>(type)] = FromCache<cAbilityDataTable>(cAbilityType::GetAbilityFileName(type));
  }
  m_attachAbilityDataTable = FromCache<cAttachAbilityDataTable>(DataBaseManager::FILE_NAME_ABILITY_ATTACH_DATA);
  m_abilityRecipeDataBase = FromCache<cSkillRecipeTable>(DataBaseManager::FILE_NAME_ABILITY_RECIPE_DATA);
  m_uniqueWeaponAbilityDataTable = FromCache<cAbilityDataTable>(DataBaseManager::FILE_NAME_UNIQUE_WEAPON_ABILITY_DATA);
  m_bomLevelBuffDataTable = FromCache<cBomLevelBuffDataTable>(DataBaseManager::FILE_NAME_BOM_LEVEL_BUFF_DATA);
  m_bomNumBuffDataTable = FromCache<cBomNumBuffDataTable>(DataBaseManager::FILE_NAME_BOM_NUM_BUFF_DATA);
  m_unitLvBuffTable = FromCache<cUnitLvBuffTable>(DataBaseManager::FILE_NAME_UNIT_LV_BUFF_TABLE);
  m_possessionAbilityDataTable =
      FromCache<cPossessionAbilityDataTable>(DataBaseManager::FILE_NAME_POSSESSION_ABILITY_DATA_TABLE);
}

template <class T>
const T* AbilityDataBase::Table(std::shared_ptr<const T>& slot, std::string_view assetName) const {
  // The fallback below does not fill the slot, so until Init has run each lookup goes to the
  // cache. The result may be null and callers must check it.
  if (slot != nullptr) return slot.get();
  // Before Init the cache answers; the cache keeps the table alive.
  return FromCache<T>(assetName).get();
}

const cAbilityDataTable* AbilityDataBase::AbilityTable(eAbilityType abilityType) const {
  const std::string name = cAbilityType::GetAbilityFileName(abilityType);
  if (name.empty()) return nullptr;
  // operator[] adds a null entry when the kind has not been loaded yet, which is why the map is
  // mutable in this const method. The name is checked first so that a kind without a table adds no
  // entry.
  return Table(m_abilityDataTable[static_cast<int>(abilityType)], name);
}

void AbilityDataBase::SetAbilityData(const std::vector<std::pair<int, int64_t>>& subSkills) {
  for (const auto& [id, count] : subSkills) {
    // Ids that are not in the list keep their counts, so the list may be a partial update: (7, 3)
    // and (9, 0) set id 7 to 3, drop id 9 and leave the rest alone. An id that is dropped and
    // later returns goes to the end of the order.
    if (count < 1) {
      m_possessAbilityDictionary.erase(id);
    } else {
      m_possessAbilityDictionary[id] = count;
    }
  }
}

const cAbilityData* AbilityDataBase::GetAbilityData(const cAbilityDataTable* table, int index) {
  if (index == 0 || table == nullptr) return nullptr;
  return table->GetData(index);
}

const cAbilityData* AbilityDataBase::GetLoadData(eAbilityType abilityType, int index) const {
  if (index == 0) return nullptr;
  return GetAbilityData(AbilityTable(abilityType), index);
}

const cAttachAbilityData* AbilityDataBase::GetAttachAbilityData(int attachAbilityId) const {
  if (attachAbilityId == 0) return nullptr;
  const auto* table = Table(m_attachAbilityDataTable, DataBaseManager::FILE_NAME_ABILITY_ATTACH_DATA);
  return table != nullptr ? table->GetData(attachAbilityId) : nullptr;
}

std::vector<cAttachAbilityData> AbilityDataBase::GetAllAttachAbilityData() const {
  const auto* table = Table(m_attachAbilityDataTable, DataBaseManager::FILE_NAME_ABILITY_ATTACH_DATA);
  // Copies the rows, so the caller's list does not depend on the table staying loaded.
  return table != nullptr ? table->table : std::vector<cAttachAbilityData>{};
}

const cAbilityData* AbilityDataBase::GetUniqueWeaponAbilityData(int abilityId) const {
  return GetAbilityData(Table(m_uniqueWeaponAbilityDataTable, DataBaseManager::FILE_NAME_UNIQUE_WEAPON_ABILITY_DATA),
                        abilityId);
}

std::vector<int> AbilityDataBase::GetPossessAttachAbilityIds() const {
  std::vector<int> ids;
  const auto add = [&ids](int id) {
    // The linear search drops duplicates while keeping first-seen order. That order matters:
    // GetPossessAttachAbilityRarityData passes it on, and SubSkillRecipeCheck takes the first
    // candidate that fits.
    if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  for (const auto& entry : m_possessAbilityDictionary) add(entry.first);
  for (const auto& unit : UserData::Instance()->GetAllPossUnitData()) {
    if (unit == nullptr) continue;
    for (int id : unit->AttachAbilityIds) add(id);
  }
  return ids;
}

std::vector<cAttachAbilityData> AbilityDataBase::GetPossessAttachAbilityRarityData(const std::string& rarityName) const {
  std::vector<cAttachAbilityData> out;
  if (rarityName.empty()) return out;
  const auto rarities = GameDataFactory::Instance()->GearRarityTable;
  if (rarities == nullptr) {
    // Logged because the empty result would otherwise look the same as a player who owns no
    // sub-skill of that rarity.
    engine::Debug::LogError("AbilityDataBase: no gear rarity table; no sub-skill matches rarity " + rarityName);
    return out;
  }
  for (int id : GetPossessAttachAbilityIds()) {
    const cAttachAbilityData* row = GetAttachAbilityData(id);
    // An owned id that has no row in the sub-skill table is left out silently.
    if (row != nullptr && (*rarities)[row->rarity].idName == rarityName) out.push_back(*row);
  }
  return out;
}

int64_t AbilityDataBase::GetPossessCount(int abilityId) const {
  const auto it = m_possessAbilityDictionary.find(abilityId);
  return it == m_possessAbilityDictionary.end() ? 0 : it->second;
}

int64_t AbilityDataBase::GetUseCount(int abilityId) const {
  int64_t count = 0;
  for (const auto& unit : UserData::Instance()->GetAllPossUnitData()) {
    // Counts slots and not units: a unit that carries the id twice adds 2. Pending deck edits are
    // not included; GetRemainCount brings those in through the deck.
    if (unit != nullptr) count += std::count(unit->AttachAbilityIds.begin(), unit->AttachAbilityIds.end(), abilityId);
  }
  return count;
}

int64_t AbilityDataBase::GetRemainCount(int abilityId, int64_t poss, DeckData* deck) {
  if (deck == nullptr) return poss;
  // The call is virtual, so a TemporaryDeckData also counts its overlay slots. With poss 3, a
  // difference of -2 leaves 1, and -5 is clamped to 0.
  return std::max<int64_t>(0, poss + deck->GetAttachAbilityPossessCountDiff(abilityId));
}

std::string AbilityDataBase::GetRid(int abilityId) {
  return engine::text::Format("{0}.{1}.{2}", "skill", "attachable", abilityId);
}

const PecipeSet* AbilityDataBase::GetRecipe(int recipeId, int level) const {
  const auto* table = Table(m_abilityRecipeDataBase, DataBaseManager::FILE_NAME_ABILITY_RECIPE_DATA);
  return table != nullptr ? table->GetData(recipeId, level) : nullptr;
}

int AbilityDataBase::GetMaxLevel(int recipeId) const {
  const auto* table = Table(m_abilityRecipeDataBase, DataBaseManager::FILE_NAME_ABILITY_RECIPE_DATA);
  if (table == nullptr) return 1;
  for (const auto& row : table->table) {
    // The first row with this id decides the result; later rows with the same id are not looked
    // at.
    if (row.id != recipeId) continue;
    if (row.recipes.empty()) return 1;
    // The steps need not be sorted: levels 1, 3 and 2 give a highest step of 3 and so a maximum
    // level of 4.
    int highest = row.recipes.front().level;
    for (const auto& step : row.recipes) highest = std::max(highest, step.level);
    return highest + 1;
  }
  return 1;
}

std::shared_ptr<Ability> AbilityDataBase::NormalAbility(int abilityId) const {
  const cAbilityData* row = GetLoadData(eAbilityType::Normal, abilityId);
  if (row == nullptr) return nullptr;
  const auto maker = ServiceLocator::Find<TalentMaker>();
  // The typed empty pointer selects the overload that shares its owner; a plain nullptr would
  // choose the raw-pointer one. Without a bound maker there is no ability, even though the row
  // exists.
  return maker != nullptr ? maker->MakeAbility(*row, std::shared_ptr<const CharacterDataBase>()) : nullptr;
}

std::vector<std::shared_ptr<Ability>> AbilityDataBase::Abilities(const std::vector<int>& ids) const {
  std::vector<std::shared_ptr<Ability>> out;
  for (int id : ids) {
    // Ids that yield no ability are skipped, so the result can be shorter than ids and its
    // positions need not match.
    if (auto ability = NormalAbility(id)) out.push_back(std::move(ability));
  }
  return out;
}

std::vector<std::shared_ptr<Ability>> AbilityDataBase::GetBomLevelBuffAbilityList(int sumLv) const {
  const auto* table = Table(m_bomLevelBuffDataTable, DataBaseManager::FILE_NAME_BOM_LEVEL_BUFF_DATA);
  return table != nullptr ? Abilities(table->EnumerateActiveAbilityIds(sumLv)) : std::vector<std::shared_ptr<Ability>>{};
}

std::vector<std::shared_ptr<Ability>> AbilityDataBase::GetBomNumBuffAbilityList(int possNum) const {
  const auto* table = Table(m_bomNumBuffDataTable, DataBaseManager::FILE_NAME_BOM_NUM_BUFF_DATA);
  return table != nullptr ? Abilities(table->EnumerateActiveAbilityIds(possNum)) : std::vector<std::shared_ptr<Ability>>{};
}

std::shared_ptr<Ability> AbilityDataBase::GetLastBomLevelBuffAbility(int sumLv) const {
  const auto* table = Table(m_bomLevelBuffDataTable, DataBaseManager::FILE_NAME_BOM_LEVEL_BUFF_DATA);
  // Should the table answer with id 0, GetLoadData rejects it and the result is null.
  return table != nullptr ? NormalAbility(table->GetLastActiveAbilityId(sumLv)) : nullptr;
}

std::shared_ptr<Ability> AbilityDataBase::GetLastBomNumBuffAbility(int possNum) const {
  const auto* table = Table(m_bomNumBuffDataTable, DataBaseManager::FILE_NAME_BOM_NUM_BUFF_DATA);
  return table != nullptr ? NormalAbility(table->GetLastActiveAbilityId(possNum)) : nullptr;
}

int AbilityDataBase::GetBomLevelBuffTableIndex(int sumLv) const {
  const auto* table = Table(m_bomLevelBuffDataTable, DataBaseManager::FILE_NAME_BOM_LEVEL_BUFF_DATA);
  // A missing table gives -1, which cannot be mistaken for a row position.
  return table != nullptr ? table->GetActiveTableIndex(sumLv) : -1;
}

const cBomBuffBaseData* AbilityDataBase::GetNextBomLevelBuffData(int sumLv) const {
  const auto* table = Table(m_bomLevelBuffDataTable, DataBaseManager::FILE_NAME_BOM_LEVEL_BUFF_DATA);
  return table != nullptr ? table->GetNextLevelData(sumLv) : nullptr;
}

const cBomBuffBaseData* AbilityDataBase::GetNextBomNumBuffData(int possNum) const {
  const auto* table = Table(m_bomNumBuffDataTable, DataBaseManager::FILE_NAME_BOM_NUM_BUFF_DATA);
  return table != nullptr ? table->GetNextLevelData(possNum) : nullptr;
}

std::vector<cAbilityData> AbilityDataBase::EnumerateUnitLvBuffAbilities(int classId, int rarityId, int level) const {
  std::vector<cAbilityData> out;
  const auto* table = Table(m_unitLvBuffTable, DataBaseManager::FILE_NAME_UNIT_LV_BUFF_TABLE);
  if (table == nullptr) return out;
  for (int id : table->EnumerateActiveAbilityList(classId, rarityId, level)) {
    // Copies each row, so the returned list stays valid whatever happens to the table.
    if (const cAbilityData* ability = GetLoadData(eAbilityType::Normal, id)) out.push_back(*ability);
  }
  return out;
}

std::vector<cAbilityData> AbilityDataBase::EnumeratePossessionAbilityDataByCardId(int cardId) const {
  std::vector<cAbilityData> out;
  const auto* table = Table(m_possessionAbilityDataTable, DataBaseManager::FILE_NAME_POSSESSION_ABILITY_DATA_TABLE);
  if (table == nullptr) return out;
  for (const auto& row : table->EnumerateByCardId(cardId)) {
    // The possession row holds just the ability id; the ability itself comes from the Normal
    // table, and a row whose id is not found there is skipped.
    if (const cAbilityData* ability = GetLoadData(eAbilityType::Normal, row.ability_id)) out.push_back(*ability);
  }
  return out;
}
