/*
 * Maps each filter category to its title message with a plain switch, keeping no state. A new
 * category needs a case here, or its title falls back to NONE.
 */
#include "masterdata/sort/cFilterCategoryExpand.h"

eMessage cFilterCategoryExpand::GetMessage(eFilterCategory category) {
  switch (category) {
    case eFilterCategory::Rarity: return eMessage::FILTER_RARITY_TITLE;
    case eFilterCategory::Attribute: return eMessage::FILTER_ATTRIBUTE_TITLE;
    case eFilterCategory::Placement: return eMessage::FILTER_PLACEMENT_TITLE;
    case eFilterCategory::Attack: return eMessage::FILTER_ATTACK_TITLE;
    case eFilterCategory::Lock: return eMessage::FILTER_LOCK_TITLE;
    case eFilterCategory::Formation: return eMessage::FILTER_FORMATION_TITLE;
    case eFilterCategory::Present: return eMessage::FILTER_PRESENT_TITLE;
    case eFilterCategory::Class: return eMessage::FILTER_CLASS_TITLE;
    case eFilterCategory::MoveType: return eMessage::FILTER_MOVE_TYPE_TITLE;
    case eFilterCategory::SubSkillCategory: return eMessage::FILTER_SUBSKILL_CATEGORY_TITLE;
    case eFilterCategory::PossSubSkill: return eMessage::FILTER_POSS_SUBSKILL_TITLE;
    // Covers None as well as numbers cast from outside the enumeration, such as 40.
    default: return eMessage::NONE;
  }
}
