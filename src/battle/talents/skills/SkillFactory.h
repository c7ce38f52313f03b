#pragma once

#include <memory>

class ClassAction;
class PlayerData;
class Skill;
class SkillDataBase;
class SpecialSkill;

// The three skill kinds made from their master rows. The unit data is not owned (none for a
// preview); none without a row (a missing row is logged by the lookup).
class SkillFactory {
 public:
  static std::shared_ptr<Skill> CreateSkill(const SkillDataBase& skills, int id, const PlayerData* player);
  static std::shared_ptr<SpecialSkill> CreateSpecialSkill(const SkillDataBase& skills, int id, const PlayerData* player);
  static std::shared_ptr<ClassAction> CreateClassAction(const SkillDataBase& skills, int id, const PlayerData* player);
};
