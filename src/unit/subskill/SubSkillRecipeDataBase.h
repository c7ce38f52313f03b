#pragma once

#include <memory>

#include "foundation/core/Singleton.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"

// The sub-skill combining recipes, from "subskill_recipe_data.asset".
class SubSkillRecipeDataBase : public Singleton<SubSkillRecipeDataBase> {
 public:
  static constexpr const char* kAssetName = "subskill_recipe_data.asset";

  // Reads the table from the master-data cache; a missing table is logged and leaves none.
  void Init();
  const cSubSkillRecipeData* GetData(int id) const { return m_DataTable ? m_DataTable->GetData(id) : nullptr; }

  std::shared_ptr<const cSubSkillRecipeTable> m_DataTable;
};
