#pragma once

#include "account/units/Skill.h"

// A unit card's special skill: a skill row of the skill table, staged differently in battle.
class SpecialSkill : public Skill {
 public:
  explicit SpecialSkill(cSkillData data) : Skill(std::move(data)) {}
};
