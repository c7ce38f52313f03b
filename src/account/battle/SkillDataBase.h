#pragma once

#include <memory>

#include "account/units/talents/ClassAction.h"
#include "account/units/talents/Skill.h"
#include "foundation/core/Singleton.h"
#include "masterdata/talents/cSkillDataTable.h"

class CharacterDataBase;

// The skill rows and the skill objects of units, as far as unit data needs them until the skill
// engine takes over: a row by id and a plain skill, special skill or class action object of it. No recipe table is loaded yet,
// so every recipe reads as having no row.
class SkillDataBase : public Singleton<SkillDataBase> {
 public:
  // None for id 0; a missing row is logged ("missing skillData " and the id).
  const cSkillData* GetSkillData(int skillId) const;
  // None for id 0; a missing row is logged ("missing classActionData " and the id).
  const cClassActionData* GetClassActionData(int classActionId) const;
  // Each none when the id has no row.
  std::shared_ptr<Skill> CreateSkill(int skillId, const CharacterDataBase* owner) const;
  std::shared_ptr<SpecialSkill> CreateSpecialSkill(int skillId, const CharacterDataBase* owner) const;
  std::shared_ptr<ClassAction> CreateClassAction(int classActionId, const CharacterDataBase* owner) const;
  // 1 without a recipe row.
  int GetMaxLevel(int recipeId) const;
};
