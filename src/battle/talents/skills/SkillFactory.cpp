/*
 * Looks up the master row by id in the data base the caller passes and builds the object straight
 * from it. When the lookup gives null, nothing is constructed and the caller gets an empty
 * pointer, so each result must be tested before use.
 */
#include "battle/talents/skills/SkillFactory.h"

#include "battle/talents/skills/ClassAction.h"
#include "battle/talents/skills/Skill.h"
#include "battle/talents/skills/SpSkill.h"
#include "masterdata/talents/SkillDataBase.h"

std::shared_ptr<Skill> SkillFactory::CreateSkill(const SkillDataBase& skills, int id, const PlayerData* player) {
  const cSkillData* row = skills.GetSkillData(id);
  return row != nullptr ? std::make_shared<Skill>(*row, player) : nullptr;
}

// Reads the same skill rows as CreateSkill: the caller picks the kind by the method it calls, and
// nothing in the id or row is checked here.
std::shared_ptr<SpecialSkill> SkillFactory::CreateSpecialSkill(const SkillDataBase& skills, int id,
                                                               const PlayerData* player) {
  const cSkillData* row = skills.GetSkillData(id);
  return row != nullptr ? std::make_shared<SpecialSkill>(*row, player) : nullptr;
}

std::shared_ptr<ClassAction> SkillFactory::CreateClassAction(const SkillDataBase& skills, int id, const PlayerData* player) {
  const cClassActionData* row = skills.GetClassActionData(id);
  return row != nullptr ? std::make_shared<ClassAction>(*row, player) : nullptr;
}
