/*
 * Fills a sub-skill recipe banner: the icon key in m_data leads to the recipe row, which gives the
 * resulting sub-skill's name and decides which of two labels is shown.
 */
#include "ui/widgets/rewards/SubSkillRecipeBannerBase.h"

#include "account/units/talents/AbilityDataBase.h"
#include "account/units/talents/SubSkillRecipeCheck.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/cIconKeysDataItem.h"

void SubSkillRecipeBannerBase::DoSetup() {
  const auto* key = dynamic_cast<const cIconKeysDataSubSkillRecipe*>(m_data.get());
  // A null key or one of another type ends here too, with the banner untouched.
  if (key == nullptr) return;
  using pav::database::DataBaseManager;
  const auto db = DataBaseManager::Instance();
  const auto table =
      db != nullptr ? db->LoadFromCache<cSubSkillRecipeTable>(DataBaseManager::FILE_NAME_SUBSKILL_RECIPE_DATA) : nullptr;
  const cSubSkillRecipeData* recipe = table != nullptr ? table->GetData(key->RecipeId()) : nullptr;
  // A missing database, table or row all end here, before any view is changed, so earlier contents
  // stay.
  if (recipe == nullptr) return;
  const cAttachAbilityData* ability = AbilityDataBase::Instance()->GetAttachAbilityData(recipe->combinedsubskill_id);
  // An unknown result only empties the name; count and labels are still updated.
  if (m_nameText != nullptr) m_nameText->SetText(ability != nullptr ? ability->name : "");
  if (m_possCountText != nullptr) {
    m_possCountText->SetText(cMessageExpand::GetMessage(eMessage::POSSESS_COUNT_FORMAT, {key->GetPossNum()}).message());
  }
  const bool can = SubSkillRecipeCheck::CanCombine(*recipe);
  if (m_shortageMaterialLabel != nullptr) m_shortageMaterialLabel->SetActive(!can);
  if (m_canCombineLabel != nullptr) m_canCombineLabel->SetActive(can);
}
