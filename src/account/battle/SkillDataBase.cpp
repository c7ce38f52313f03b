#include "account/battle/SkillDataBase.h"

#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

const cSkillData* SkillDataBase::GetSkillData(int skillId) const {
  if (skillId == 0) return nullptr;
  const auto db = pav::database::DataBaseManager::Instance();
  const auto table = db != nullptr ? db->LoadFromCache<cSkillDataTable>(pav::database::DataBaseManager::FILE_NAME_SKILL_DATA)
                                   : nullptr;
  const cSkillData* row = table != nullptr ? table->GetData(skillId) : nullptr;
  if (row == nullptr) engine::Debug::LogError("missing skillData " + std::to_string(skillId));
  return row;
}

std::shared_ptr<Skill> SkillDataBase::CreateSkill(int skillId, const CharacterDataBase* /*owner*/) const {
  const cSkillData* row = GetSkillData(skillId);
  return row != nullptr ? std::make_shared<Skill>(*row) : nullptr;
}

int SkillDataBase::GetMaxLevel(int /*recipeId*/) const { return 1; }
