/*
 * Fills the singleton's recipe table from the cache; GetData returns null for every id until a
 * table is there.
 */
#include "unit/subskill/SubSkillRecipeDataBase.h"

#include "masterdata/tables/cLookupTableLoad.h"

void SubSkillRecipeDataBase::Init() {
  m_DataTable = cLookupTableLoad::FromCache<cSubSkillRecipeTable>("SubSkillRecipeDataBase", kAssetName);
}
