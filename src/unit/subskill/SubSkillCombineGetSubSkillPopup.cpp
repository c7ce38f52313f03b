/*
 * Fills the result popup from the combined sub-skill's id; with an unknown id the text gets an
 * empty name, and unset widgets are skipped.
 */
#include "unit/subskill/SubSkillCombineGetSubSkillPopup.h"

#include "account/units/talents/AbilityDataBase.h"
#include "masterdata/messages/cMessageExpand.h"

void SubSkillCombineGetSubSkillPopup::Setup(int combineId) {
  const cAttachAbilityData* row = AbilityDataBase::Instance()->GetAttachAbilityData(combineId);
  if (m_icon != nullptr) m_icon->ShowSubSkill(row, 0, 0);
  if (m_getText != nullptr) {
    m_getText->SetText(
        cMessageExpand::GetMessage(eMessage::GET_COMBINE_SUB_SKILL, {row != nullptr ? row->name : std::string()}).message());
  }
}
