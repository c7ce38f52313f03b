/*
 * Declares the battle side of TalentMaker: every method overrides one of the interface and is
 * const, so one maker can serve many callers. Abilities are made from rows and then queried or
 * given statistics through the same object, while skills are made from ids.
 */
#pragma once

#include "account/units/talents/TalentMaker.h"

// The battle's abilities and skills for the unit data, bound by the composition root.
class BattleTalentMaker : public TalentMaker {
 public:
  std::shared_ptr<Ability> MakeAbility(const cAbilityData& row, const CharacterDataBase* owner) const override;
  std::shared_ptr<Ability> MakeAbility(const cAbilityData& row,
                                       std::shared_ptr<const CharacterDataBase> owner) const override;
  void SetStatistics(Ability& ability, std::shared_ptr<AbilityStatistics> statistics) const override;
  const std::string& Name(const Ability& ability) const override;
  std::string Text(const Ability& ability, const CharacterDataBase* data) const override;
  // The buffs reach the caller through the callback and not as a return value; they are meant for
  // use during the call.
  void UseParamBuffs(const std::vector<const cAbilityData*>& rows, const CharacterDataBase* owner,
                     TalentDefine::TriggerTiming timing, TalentDefine::RangeType rangeType,
                     const std::function<void(const BuffParamData&)>& use) const override;

  std::shared_ptr<Skill> MakeSkill(int id, const PlayerData* player) const override;
  std::shared_ptr<SpecialSkill> MakeSpecialSkill(int id, const PlayerData* player) const override;
  std::shared_ptr<ClassAction> MakeClassAction(int id, const PlayerData* player) const override;
};
