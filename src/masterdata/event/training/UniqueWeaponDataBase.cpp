/*
 * Indexes the unique-weapon rows by card and level, and builds the weapon a unit carries from such
 * a row. Init goes through SetTables, which rebuilds the index with each change of table, so the
 * two stay in step. The index and the lookups give pointers into the table's rows, which end with
 * that table. UniqueWeaponData copies its row but asks the singleton for the next level, so the
 * tables must be set before one is built.
 */
#include "masterdata/event/training/UniqueWeaponDataBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

void UniqueWeaponDataBase::Init() {
  std::shared_ptr<const cUniqueWeaponTable> weapons;
  std::shared_ptr<const cUniqueWeaponReinforceItemTable> items;
  // Without a manager both pointers stay null and SetTables still runs, which empties the index
  // instead of keeping old rows.
  if (const auto manager = DataBaseManager::Instance()) {
    weapons = manager->LoadFromCache<cUniqueWeaponTable>(DataBaseManager::FILE_NAME_UNIQUE_WEAPON_DATA);
    items = manager->LoadFromCache<cUniqueWeaponReinforceItemTable>(DataBaseManager::FILE_NAME_UNIQUE_WEAPON_REINFORCE_ITEM);
  }
  SetTables(std::move(weapons), std::move(items));
}

void UniqueWeaponDataBase::SetTables(std::shared_ptr<const cUniqueWeaponTable> weapons,
                                     std::shared_ptr<const cUniqueWeaponReinforceItemTable> items) {
  m_DataTable = std::move(weapons);
  m_ReinforceItemTable = std::move(items);
  BuildIndex();
}

void UniqueWeaponDataBase::BuildIndex() {
  // Cleared before the null check, since the old entries point into a table that may already be
  // gone.
  m_DataDict.clear();
  m_cardOrder.clear();
  if (m_DataTable == nullptr) return;
  for (const auto& row : m_DataTable->table) {
    auto [it, added] = m_DataDict.try_emplace(row.card_id);
    if (added) {
      m_cardOrder.push_back(row.card_id);
      // Starts from the card's first level instead of the default 0, so the maximum is one that
      // really occurs in the rows.
      it->second.MaxLevel = row.level;
    }
    // The data holds each level of a card once; should it repeat, the first row stays.
    if (!it->second.LevelDict.emplace(row.level, &row).second) {
      engine::Debug::LogError("unique_weapon_data: card " + std::to_string(row.card_id) + " repeats level " +
                              std::to_string(row.level) + " (uw_id " + std::to_string(row.uw_id) + " ignored)");
    }
    it->second.MaxLevel = std::max(it->second.MaxLevel, row.level);
  }
}

const UniqueWeaponDataBase::DictData* UniqueWeaponDataBase::GetDictData(int cardId) const {
  const auto it = m_DataDict.find(cardId);
  return it == m_DataDict.end() ? nullptr : &it->second;
}

const cUniqueWeaponData* UniqueWeaponDataBase::GetDataByCardId(int id, int level) const {
  const DictData* dict = GetDictData(id);
  if (dict == nullptr) return nullptr;
  // Apart from 0, the level must match exactly; there is no fallback to a lower one.
  const auto it = dict->LevelDict.find(level == 0 ? 1 : level);
  return it == dict->LevelDict.end() ? nullptr : it->second;
}

const cUniqueWeaponData* UniqueWeaponDataBase::GetNextLevelDataByCardId(int id, int level) const {
  // Adding 1 to the largest int would overflow, which is undefined behaviour.
  if (level == std::numeric_limits<int>::max()) return nullptr;
  // Level 1 asks for 2. Level 0 asks for 1, the same row that GetDataByCardId gives for 0.
  return GetDataByCardId(id, level + 1);
}

const cUniqueWeaponData* UniqueWeaponDataBase::GetNextLevelData(const cUniqueWeaponData* data) const {
  if (data == nullptr) return nullptr;
  return GetNextLevelDataByCardId(data->card_id, data->level);
}

std::vector<const cUniqueWeaponReinforceItemData*> UniqueWeaponDataBase::GetAllReinforceItemData() const {
  std::vector<const cUniqueWeaponReinforceItemData*> out;
  if (m_ReinforceItemTable == nullptr) return out;
  for (const auto& row : m_ReinforceItemTable->table) out.push_back(&row);
  return out;
}

UniqueWeaponData::UniqueWeaponData(const cUniqueWeaponData& data, bool isOwned)
    : Id(data.uw_id),
      AbilityId(data.ability_id),
      CardId(data.card_id),
      Name(data.name),
      Level(data.level),
      CostGold(data.cost_gold),
      Life(data.life),
      Power(data.power),
      Defense(data.defense),
      MagicResist(data.magic_resist),
      Range(data.range),
      AttackSpeed(data.attack_speed),
      AttackInterval(data.attack_interval),
      RecipeData(data.recipe),
      IsOwned(isOwned) {
  const cUniqueWeaponData* next = UniqueWeaponDataBase::Instance()->GetNextLevelDataByCardId(data.card_id, data.level);
  // An id of 0 stands for no further level. The value is fixed here and does not follow later
  // table changes.
  NextId = next ? next->uw_id : 0;
}

namespace {
// Stat sums saturate instead of overflowing.
void AddSaturated(int& stat, int bonus) {
  // The sum is made in 64 bits so that it cannot overflow before the clamp: 2147483647 + 5 gives
  // 2147483652, which is cut back to 2147483647.
  const int64_t sum = static_cast<int64_t>(stat) + bonus;
  stat = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void UniqueWeaponData::ApplyParams(int& life, int& power, int& defense, int& magicResist, int& attackRange, int& attackSpeed,
                                   int& attackInterval) const {
  if (!IsOwned) return;
  AddSaturated(life, Life);
  AddSaturated(power, Power);
  AddSaturated(defense, Defense);
  AddSaturated(magicResist, MagicResist);
  AddSaturated(attackRange, Range);
  AddSaturated(attackSpeed, AttackSpeed);
  AddSaturated(attackInterval, AttackInterval);
}
