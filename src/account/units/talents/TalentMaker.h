#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/talents/TalentTimingAndRange.h"

class Ability;
class AbilityStatistics;
class BuffParamData;
class CharacterDataBase;
class ClassAction;
class PlayerData;
class Skill;
class SpecialSkill;
struct cAbilityData;

// What unit data make of the battle's talents. Abilities and skills bind talents, which live with
// the battle above the account, so the data ask the maker the composition root binds. A lookup
// without one logs an error naming the service; the data then go without abilities and skills.
class TalentMaker {
 public:
  static constexpr const char* kServiceName = "maker of the unit data's abilities and skills";

  virtual ~TalentMaker() = default;

  // The row's ability, its talents bound to the owner data, which the ability does not own and
  // which must outlive it (none for an ability without owner).
  virtual std::shared_ptr<Ability> MakeAbility(const cAbilityData& row, const CharacterDataBase* owner) const = 0;
  // The row's ability, sharing the owner data: for abilities that stay for the battle.
  virtual std::shared_ptr<Ability> MakeAbility(const cAbilityData& row,
                                               std::shared_ptr<const CharacterDataBase> owner) const = 0;
  // Talent i of the ability counts into the statistics' talent i.
  virtual void SetStatistics(Ability& ability, std::shared_ptr<AbilityStatistics> statistics) const = 0;
  virtual const std::string& Name(const Ability& ability) const = 0;
  // The ability's description with its parameter commands filled for that character.
  virtual std::string Text(const Ability& ability, const CharacterDataBase* data) const = 0;
  // Hands `use` the ledger of the parameter buffs that the rows' abilities, bound to `owner`, give
  // at that timing for that range, the owner being owner and guest of each; the buffs are held
  // while `use` runs.
  virtual void UseParamBuffs(const std::vector<const cAbilityData*>& rows, const CharacterDataBase* owner,
                             TalentDefine::TriggerTiming timing, TalentDefine::RangeType rangeType,
                             const std::function<void(const BuffParamData&)>& use) const = 0;

  // The skills of a unit from their master rows: none without a row (the lookup logs a missing one).
  virtual std::shared_ptr<Skill> MakeSkill(int id, const PlayerData* player) const = 0;
  virtual std::shared_ptr<SpecialSkill> MakeSpecialSkill(int id, const PlayerData* player) const = 0;
  virtual std::shared_ptr<ClassAction> MakeClassAction(int id, const PlayerData* player) const = 0;
};
