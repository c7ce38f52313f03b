#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/core/Singleton.h"
#include "masterdata/battle/cBomLevelBuffDataTable.h"
#include "masterdata/battle/cBomNumBuffDataTable.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "masterdata/talents/eAbilityType.h"

class Ability;
class DeckData;
struct cPossessionAbilityDataTable;
struct cUnitLvBuffTable;

// The ability tables by kind, and the table files and buff timing layers of each kind.
class cAbilityType {
 public:
  // Empty for a kind without a table.
  static std::string GetAbilityFileName(eAbilityType abilityType);
  // Prayer (2) for Pray, Extra (3) for Extra, None (-1) otherwise.
  static int GetBuffTiming(eAbilityType abilityType);
};

// The lookup over the ability master tables, and the player's stock of attachable abilities
// (sub-skills). Tables are read from the master-data cache at Init (or on first use before it).
class AbilityDataBase : public Singleton<AbilityDataBase> {
 public:
  // Empties the per-kind tables and loads every ability table.
  void Init();
  // For each (sub-skill id, count) from the server: a count below 1 removes the id from the
  // stock, any other sets it.
  void SetAbilityData(const std::vector<std::pair<int, int64_t>>& subSkills);

  // The row of that kind and id; none for id 0 or a missing table (valid while the table stays
  // loaded: copy it).
  const cAbilityData* GetLoadData(eAbilityType abilityType, int index) const;
  static const cAbilityData* GetAbilityData(const cAbilityDataTable* table, int index);
  // The sub-skill row; none for id 0 or a missing row.
  const cAttachAbilityData* GetAttachAbilityData(int attachAbilityId) const;
  std::vector<cAttachAbilityData> GetAllAttachAbilityData() const;
  // The row of the unique-weapon ability table; none for id 0 or when missing.
  const cAbilityData* GetUniqueWeaponAbilityData(int abilityId) const;

  // The ids in stock, then the ids attached to every possessed unit, without 0, each once.
  std::vector<int> GetPossessAttachAbilityIds() const;
  // Those rows whose gear rarity's id name is rarityName; empty for an empty name.
  std::vector<cAttachAbilityData> GetPossessAttachAbilityRarityData(const std::string& rarityName) const;
  // 0 when none is recorded.
  int64_t GetPossessCount(int abilityId) const;
  // How many attach slots of the possessed units hold the id.
  int64_t GetUseCount(int abilityId) const;
  // With a deck: max(0, poss + the deck's pending change of the stock); else poss.
  static int64_t GetRemainCount(int abilityId, int64_t poss, DeckData* deck);
  void SetPossessCount(int abilityId, int64_t count) { m_possessAbilityDictionary[abilityId] = count; }
  void ClearPossessCounts() { m_possessAbilityDictionary.clear(); }

  // The wallet resource id "skill.attachable.{id}".
  static std::string GetRid(int abilityId);
  // The recipe step of that level; none when missing.
  const PecipeSet* GetRecipe(int recipeId, int level) const;
  // 1 without steps, else the highest step level plus 1.
  int GetMaxLevel(int recipeId) const;

  // Bom buffs: by the summed bom level and by the number of boms possessed.
  std::vector<std::shared_ptr<Ability>> GetBomLevelBuffAbilityList(int sumLv) const;
  std::vector<std::shared_ptr<Ability>> GetBomNumBuffAbilityList(int possNum) const;
  std::shared_ptr<Ability> GetLastBomLevelBuffAbility(int sumLv) const;
  std::shared_ptr<Ability> GetLastBomNumBuffAbility(int possNum) const;
  int GetBomLevelBuffTableIndex(int sumLv) const;
  const cBomBuffBaseData* GetNextBomLevelBuffData(int sumLv) const;
  const cBomBuffBaseData* GetNextBomNumBuffData(int possNum) const;

  // The Normal-table rows of the unit-level buffs a class and rarity have reached at that level,
  // in table order; ids without a row are skipped.
  std::vector<cAbilityData> EnumerateUnitLvBuffAbilities(int classId, int rarityId, int level) const;
  // The Normal-table rows granted by possessing that card, in table order.
  std::vector<cAbilityData> EnumeratePossessionAbilityDataByCardId(int cardId) const;

 private:
  template <class T>
  const T* Table(std::shared_ptr<const T>& slot, std::string_view assetName) const;
  const cAbilityDataTable* AbilityTable(eAbilityType abilityType) const;
  std::vector<std::shared_ptr<Ability>> Abilities(const std::vector<int>& ids) const;
  std::shared_ptr<Ability> NormalAbility(int abilityId) const;

  mutable std::unordered_map<int, std::shared_ptr<const cAbilityDataTable>> m_abilityDataTable;
  mutable std::shared_ptr<const cAttachAbilityDataTable> m_attachAbilityDataTable;
  mutable std::shared_ptr<const cAbilityDataTable> m_uniqueWeaponAbilityDataTable;
  mutable std::shared_ptr<const cSkillRecipeTable> m_abilityRecipeDataBase;
  mutable std::shared_ptr<const cBomLevelBuffDataTable> m_bomLevelBuffDataTable;
  mutable std::shared_ptr<const cBomNumBuffDataTable> m_bomNumBuffDataTable;
  mutable std::shared_ptr<const cUnitLvBuffTable> m_unitLvBuffTable;
  mutable std::shared_ptr<const cPossessionAbilityDataTable> m_possessionAbilityDataTable;
  // In the order the server first named each id.
  tsl::ordered_map<int, int64_t> m_possessAbilityDictionary;
};
