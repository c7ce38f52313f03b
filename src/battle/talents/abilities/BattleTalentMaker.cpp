/*
 * Turns talent rows and ids into battle objects by forwarding to Ability, AbilityBuffCollector and
 * SkillFactory, so callers can work through the TalentMaker interface without these headers.
 * Abilities come straight from a data row, while skills and class actions are looked up by id in
 * the shared skill database. Only the buff query does work of its own: it builds short-lived
 * abilities and passes their combined buffs to a callback.
 */
#include "battle/talents/abilities/BattleTalentMaker.h"

#include <utility>

#include "battle/talents/abilities/Ability.h"
#include "battle/talents/abilities/AbilityBuffCollector.h"
#include "battle/talents/skills/ClassAction.h"
#include "battle/talents/skills/SkillFactory.h"
#include "battle/talents/skills/SpSkill.h"
#include "masterdata/talents/SkillDataBase.h"

std::shared_ptr<Ability> BattleTalentMaker::MakeAbility(const cAbilityData& row, const CharacterDataBase* owner) const {
  return std::make_shared<Ability>(row, owner);
}

// Shared-owner form: moving the pointer gives the caller's reference to the ability's constructor
// without another count.
std::shared_ptr<Ability> BattleTalentMaker::MakeAbility(const cAbilityData& row,
                                                        std::shared_ptr<const CharacterDataBase> owner) const {
  return std::make_shared<Ability>(row, std::move(owner));
}

void BattleTalentMaker::SetStatistics(Ability& ability, std::shared_ptr<AbilityStatistics> statistics) const {
  ability.SetStatistics(std::move(statistics));
}

const std::string& BattleTalentMaker::Name(const Ability& ability) const { return ability.GetName(); }

std::string BattleTalentMaker::Text(const Ability& ability, const CharacterDataBase* data) const {
  return ability.GetText(data);
}

// Folds the rows into one collector, so the callback gets one combined result and not one per row.
// The owner is passed both to each ability and twice to the collector.
void BattleTalentMaker::UseParamBuffs(const std::vector<const cAbilityData*>& rows, const CharacterDataBase* owner,
                                      TalentDefine::TriggerTiming timing, TalentDefine::RangeType rangeType,
                                      const std::function<void(const BuffParamData&)>& use) const {
  AbilityBuffCollector collector;
  for (const cAbilityData* row : rows) {
    // Null rows are skipped. The ability is a temporary that ends with this statement, so nothing
    // may hold on to it.
    if (row != nullptr) collector.Add(Ability(*row, owner), timing, rangeType, owner, owner);
  }
  // Runs once even when no row was added. The collector is local, so the callback must not keep a
  // reference to the buffs.
  if (use) use(collector.Buffs());
}

std::shared_ptr<Skill> BattleTalentMaker::MakeSkill(int id, const PlayerData* player) const {
  // The database singleton is dereferenced here, so it must exist before a skill is made.
  return SkillFactory::CreateSkill(*SkillDataBase::Instance(), id, player);
}

std::shared_ptr<SpecialSkill> BattleTalentMaker::MakeSpecialSkill(int id, const PlayerData* player) const {
  return SkillFactory::CreateSpecialSkill(*SkillDataBase::Instance(), id, player);
}

std::shared_ptr<ClassAction> BattleTalentMaker::MakeClassAction(int id, const PlayerData* player) const {
  return SkillFactory::CreateClassAction(*SkillDataBase::Instance(), id, player);
}
