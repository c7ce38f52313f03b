#pragma once

#include <memory>

#include "foundation/core/WorldSingleton.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/talents/cClassActionDataTable.h"
#include "masterdata/talents/cSkillDataTable.h"

// The one way to the skill, skill-recipe and class-action tables. Before Init the lookups read the
// table manager's cache directly.
class SkillDataBase : public WorldSingleton<SkillDataBase> {
 public:
  // Keeps the three tables of the master-data cache (missing tables are logged).
  void Init();
  // Tests set the tables without a table manager.
  void SetTablesForTest(std::shared_ptr<const cSkillDataTable> skills, std::shared_ptr<const cSkillRecipeTable> recipes,
                        std::shared_ptr<const cClassActionDataTable> classActions);

  // None for id 0 (silently) and for a missing row ("missing skillData " and the id).
  const cSkillData* GetSkillData(int id) const;
  // None for id 0 (silently) and for a missing row ("missing classActionData " and the id).
  const cClassActionData* GetClassActionData(int id) const;
  // The first recipe row of the id, or none.
  const cSkillRecipeData* GetRecipeData(int recipeId) const;
  // The recipe set of that level, or none.
  const PecipeSet* GetRecipe(int recipeId, int level) const;
  // 1 without a recipe row; else the highest level of its sets plus 1 (a set is the step from
  // its level to the next).
  int GetMaxLevel(int recipeId) const;

 protected:
  void ActClear() override;

 private:
  std::shared_ptr<const cSkillDataTable> SkillTable() const;
  std::shared_ptr<const cSkillRecipeTable> RecipeTable() const;
  std::shared_ptr<const cClassActionDataTable> ClassActionTable() const;

  std::shared_ptr<const cSkillDataTable> m_skillDataBase;
  std::shared_ptr<const cSkillRecipeTable> m_skillRecipeDataBase;
  std::shared_ptr<const cClassActionDataTable> m_classActionDataBase;
};
