#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/core/Singleton.h"
#include "masterdata/battle/cArtifactDataBase.h"
#include "masterdata/cDataTableBase.h"
#include "masterdata/event/training/RecipeBase.h"

// One unique weapon at one level.
struct cUniqueWeaponData {
  int uw_id = 0;
  int ability_id = 0;
  int card_id = 0;
  std::string name;
  int level = 0;
  int cost_gold = 0;
  int life = 0;
  int power = 0;
  int defense = 0;
  int magic_resist = 0;
  int range = 0;
  int attack_speed = 0;
  int attack_interval = 0;
  std::vector<RecipeBase> recipe;
};
ENGINE_JSON_FIELDS(cUniqueWeaponData, uw_id, ability_id, card_id, name, level, cost_gold, life, power, defense, magic_resist,
                   range, attack_speed, attack_interval, recipe)

// "unique_weapon_data.asset".
struct cUniqueWeaponTable {
  static constexpr std::string_view kSerializedType = "cUniqueWeaponTable";
  std::vector<cUniqueWeaponData> table;
  const cUniqueWeaponData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.uw_id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cUniqueWeaponTable, table)

// An item that raises the reinforcement success rate.
struct cUniqueWeaponReinforceItemData : cArtifactDataBase {
  std::string resource_id;
  int rate = 0;
};
ENGINE_JSON_FIELDS(cUniqueWeaponReinforceItemData, id, resource_id, rate)

// "unique_weapon_reinforce_item_data.asset".
struct cUniqueWeaponReinforceItemTable : cDataTableBase<cUniqueWeaponReinforceItemData> {
  static constexpr std::string_view kSerializedType = "cUniqueWeaponReinforceItemTable";
  const cUniqueWeaponReinforceItemData* GetDataByRid(std::string_view rid) const {
    for (const auto& row : table) {
      if (row.resource_id == rid) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cUniqueWeaponReinforceItemTable, table)

// The unique weapons by card and level.
class UniqueWeaponDataBase : public Singleton<UniqueWeaponDataBase> {
 public:
  struct DictData {
    std::map<int, const cUniqueWeaponData*> LevelDict;
    int MaxLevel = 0;
  };

  void Init();
  // Tests hand the tables in directly; the index is rebuilt.
  void SetTables(std::shared_ptr<const cUniqueWeaponTable> weapons,
                 std::shared_ptr<const cUniqueWeaponReinforceItemTable> items);

  const cUniqueWeaponData* GetData(int id) const { return m_DataTable ? m_DataTable->GetData(id) : nullptr; }
  // Level 0 counts as 1; none for a card without a weapon or a missing level.
  const cUniqueWeaponData* GetDataByCardId(int id, int level) const;
  const cUniqueWeaponData* GetNextLevelDataByCardId(int id, int level) const;
  const cUniqueWeaponData* GetNextLevelData(const cUniqueWeaponData* data) const;
  // Cards that have a weapon, in the order of their first row.
  const std::vector<int>& EnumerateCardIds() const { return m_cardOrder; }
  std::vector<const cUniqueWeaponReinforceItemData*> GetAllReinforceItemData() const;
  const DictData* GetDictData(int cardId) const;

 private:
  void BuildIndex();

  std::shared_ptr<const cUniqueWeaponTable> m_DataTable;
  std::shared_ptr<const cUniqueWeaponReinforceItemTable> m_ReinforceItemTable;
  std::unordered_map<int, DictData> m_DataDict;
  std::vector<int> m_cardOrder;
};

// The weapon as a unit carries it.
class UniqueWeaponData {
 public:
  UniqueWeaponData(const cUniqueWeaponData& data, bool isOwned);

  int Id = 0;
  int AbilityId = 0;
  int CardId = 0;
  std::string Name;
  int Level = 0;
  int CostGold = 0;
  int Life = 0;
  int Power = 0;
  int Defense = 0;
  int MagicResist = 0;
  int Range = 0;
  int AttackSpeed = 0;
  int AttackInterval = 0;
  std::vector<RecipeBase> RecipeData;
  bool IsOwned = false;
  int NextId = 0;

  // Adds the seven bonuses when owned; leaves the stats unchanged otherwise.
  void ApplyParams(int& life, int& power, int& defense, int& magicResist, int& attackRange, int& attackSpeed,
                   int& attackInterval) const;
};
