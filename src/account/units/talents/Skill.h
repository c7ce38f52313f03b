#pragma once

#include <string>

#include "masterdata/talents/cSkillDataTable.h"

// A unit's skill as the data model needs it: its row, name and recipe. The battle's skill
// behaviour builds on this.
class Skill {
 public:
  explicit Skill(cSkillData data) : m_data(std::move(data)) {}
  virtual ~Skill() = default;

  int GetRecipeId() const { return m_data.recipeId; }
  std::string GetName() const { return m_data.name; }
  const cSkillData& Data() const { return m_data; }

 private:
  cSkillData m_data;
};

// A unit card's special skill: a skill row of the skill table, staged differently in battle.
class SpecialSkill : public Skill {
 public:
  explicit SpecialSkill(cSkillData data) : Skill(std::move(data)) {}
};
