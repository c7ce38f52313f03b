/*
 * Finds skill and class action rows by id in cached master tables and builds skill objects from
 * them. The three Create methods go through the two row getters, so id 0, an absent database, an
 * absent table and an absent row all reach them as one null pointer, which they hand on as an
 * empty shared pointer.
 */
#include "account/battle/SkillDataBase.h"

#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

const cSkillData* SkillDataBase::GetSkillData(int skillId) const {
  // Id 0 leaves before the lookup, so an empty skill slot writes no error to the log.
  if (skillId == 0) return nullptr;
  const auto db = pav::database::DataBaseManager::Instance();
  const auto table = db != nullptr ? db->LoadFromCache<cSkillDataTable>(pav::database::DataBaseManager::FILE_NAME_SKILL_DATA)
                                   : nullptr;
  const cSkillData* row = table != nullptr ? table->GetData(skillId) : nullptr;
  // One message covers three causes: no database, no table, or a table without this id.
  if (row == nullptr) engine::Debug::LogError("missing skillData " + std::to_string(skillId));
  return row;
}

// The owner is ignored, and two calls with one id give two separate objects.
std::shared_ptr<Skill> SkillDataBase::CreateSkill(int skillId, const CharacterDataBase* /*owner*/) const {
  const cSkillData* row = GetSkillData(skillId);
  return row != nullptr ? std::make_shared<Skill>(*row) : nullptr;
}

int SkillDataBase::GetMaxLevel(int /*recipeId*/) const { return 1; }

const cClassActionData* SkillDataBase::GetClassActionData(int classActionId) const {
  if (classActionId == 0) return nullptr;
  const auto db = pav::database::DataBaseManager::Instance();
  const auto table = db != nullptr ? db->LoadFromCache<cClassActionDataTable>(
                                         pav::database::DataBaseManager::FILE_NAME_CLASSACTION_DATA)
                                   : nullptr;
  const cClassActionData* row = table != nullptr ? table->GetData(classActionId) : nullptr;
  if (row == nullptr) engine::Debug::LogError("missing classActionData " + std::to_string(classActionId));
  return row;
}

std::shared_ptr<SpecialSkill> SkillDataBase::CreateSpecialSkill(int skillId, const CharacterDataBase* /*owner*/) const {
  const cSkillData* row = GetSkillData(skillId);
  return row != nullptr ? std::make_shared<SpecialSkill>(*row) : nullptr;
}

std::shared_ptr<ClassAction> SkillDataBase::CreateClassAction(int classActionId, const CharacterDataBase* /*owner*/) const {
  const cClassActionData* row = GetClassActionData(classActionId);
  return row != nullptr ? std::make_shared<ClassAction>(*row) : nullptr;
}
