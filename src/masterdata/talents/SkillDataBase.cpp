/*
 * Serves skill, class-action and recipe rows from three shared tables. Init takes the tables from
 * the master-data cache into members; the private table getters prefer the member and turn to the
 * cache while it is null, so lookups work before Init and after ActClear too. Row lookups return
 * raw pointers into a table and do not keep it alive: a row may be used only while the member or
 * the cache still holds its table.
 */
#include "masterdata/talents/SkillDataBase.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

namespace {

// Gives null both when there is no table manager and when the cache has no such table, and logs
// neither, since the getters call it on each lookup without a kept table.
template <class T>
std::shared_ptr<const T> SkillTableFromCache(std::string_view name) {
  const auto db = DataBaseManager::Instance();
  return db != nullptr ? db->LoadFromCache<T>(name) : nullptr;
}

// The logging variant for Init. The null is still returned and stored, so a table loaded later is
// found through the getters' cache path.
template <class T>
std::shared_ptr<const T> KeptSkillTable(std::string_view name) {
  auto table = SkillTableFromCache<T>(name);
  if (table == nullptr) engine::Debug::LogError("SkillDataBase: " + std::string(name) + " is not loaded");
  return table;
}

}  // namespace

// Call it once the tables are in the cache; it does not load them. Another call replaces the kept
// tables with what the cache holds then.
void SkillDataBase::Init() {
  m_skillDataBase = KeptSkillTable<cSkillDataTable>(DataBaseManager::FILE_NAME_SKILL_DATA);
  m_skillRecipeDataBase = KeptSkillTable<cSkillRecipeTable>(DataBaseManager::FILE_NAME_SKILL_RECIPE_DATA);
  m_classActionDataBase = KeptSkillTable<cClassActionDataTable>(DataBaseManager::FILE_NAME_CLASSACTION_DATA);
}

void SkillDataBase::SetTablesForTest(std::shared_ptr<const cSkillDataTable> skills,
                                     std::shared_ptr<const cSkillRecipeTable> recipes,
                                     std::shared_ptr<const cClassActionDataTable> classActions) {
  m_skillDataBase = std::move(skills);
  m_skillRecipeDataBase = std::move(recipes);
  m_classActionDataBase = std::move(classActions);
}

// Drops this object's share of the tables; pointers to rows handed out earlier may end here.
void SkillDataBase::ActClear() {
  m_skillDataBase = nullptr;
  m_skillRecipeDataBase = nullptr;
  m_classActionDataBase = nullptr;
}

// Does not store what it finds in the cache, so only Init and SetTablesForTest fix the table in
// use.
std::shared_ptr<const cSkillDataTable> SkillDataBase::SkillTable() const {
  return m_skillDataBase != nullptr ? m_skillDataBase
                                    : SkillTableFromCache<cSkillDataTable>(DataBaseManager::FILE_NAME_SKILL_DATA);
}

std::shared_ptr<const cSkillRecipeTable> SkillDataBase::RecipeTable() const {
  return m_skillRecipeDataBase != nullptr
             ? m_skillRecipeDataBase
             : SkillTableFromCache<cSkillRecipeTable>(DataBaseManager::FILE_NAME_SKILL_RECIPE_DATA);
}

std::shared_ptr<const cClassActionDataTable> SkillDataBase::ClassActionTable() const {
  return m_classActionDataBase != nullptr
             ? m_classActionDataBase
             : SkillTableFromCache<cClassActionDataTable>(DataBaseManager::FILE_NAME_CLASSACTION_DATA);
}

const cSkillData* SkillDataBase::GetSkillData(int id) const {
  if (id == 0) return nullptr;
  const auto table = SkillTable();
  const cSkillData* row = table != nullptr ? table->GetData(id) : nullptr;
  // Also reached when the whole table is absent, so this message does not prove that just the row
  // is missing.
  if (row == nullptr) engine::Debug::LogError("missing skillData " + std::to_string(id));
  return row;
}

const cClassActionData* SkillDataBase::GetClassActionData(int id) const {
  if (id == 0) return nullptr;
  const auto table = ClassActionTable();
  const cClassActionData* row = table != nullptr ? table->GetData(id) : nullptr;
  if (row == nullptr) engine::Debug::LogError("missing classActionData " + std::to_string(id));
  return row;
}

// Silent on a miss, unlike the skill and class-action lookups, and without a special case for id
// 0.
const cSkillRecipeData* SkillDataBase::GetRecipeData(int recipeId) const {
  const auto table = RecipeTable();
  if (table == nullptr) return nullptr;
  const auto it = std::find_if(table->table.begin(), table->table.end(),
                               [recipeId](const cSkillRecipeData& row) { return row.id == recipeId; });
  return it != table->table.end() ? &*it : nullptr;
}

const PecipeSet* SkillDataBase::GetRecipe(int recipeId, int level) const {
  const auto table = RecipeTable();
  return table != nullptr ? table->GetData(recipeId, level) : nullptr;
}

// Sets may be in any order, as the highest level is searched for. Levels 1 and 4 give 4 + 1 = 5; a
// row without sets leaves top at 0 and gives 1, the same as no row.
int SkillDataBase::GetMaxLevel(int recipeId) const {
  const cSkillRecipeData* row = GetRecipeData(recipeId);
  if (row == nullptr) return 1;
  int top = 0;
  for (const PecipeSet& set : row->recipes) top = std::max(top, set.level);
  return top + 1;
}
