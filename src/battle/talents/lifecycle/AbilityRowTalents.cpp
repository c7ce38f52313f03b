/*
 * Turns the rows of an ability into live talents and into the talent data that runs their actions.
 * GetTalent makes a Talent from each row, whose constructor calls back into the short
 * CreateTalentData. That one passes the row's own timing to the long one, where condition,
 * parameter sets and enums come together. Talents without an action are dropped before the rest
 * are linked as one group.
 */
#include <memory>
#include <string>
#include <vector>

#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "engine/core/Debug.h"
#include "engine/core/SpareBlocks.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/talents/cAbilityTalent.h"
#include "masterdata/talents/eAbilityType.h"

// The talents an ability row makes: built by the talent engine, which owns their types.

std::shared_ptr<TalentData> cAbilityTalent::CreateTalentData(int buffTiming, float maxParamRate, int priority) const {
  return CreateTalentData(buffTiming, maxParamRate, nullptr, timing, eSimultaneousPattern::Single, priority);
}

std::shared_ptr<TalentData> cAbilityTalent::CreateTalentData(int buffTiming, float maxParamRate,
                                                             const std::vector<Param>* setParam, int setTiming,
                                                             eSimultaneousPattern simultaneousPattern, int priority) const {
  // Only the activation rows go into the data; the trigger rows become a condition held by the
  // Talent itself.
  auto condition = InvokingCondition::Create(&activeData);
  // Given sets are taken as they are (no maximum applied).
  ParamSets sets =
      setParam != nullptr ? std::make_shared<const std::vector<Param>>(*setParam) : ScaledParamSets(maxParamRate);
  // Made with every spawn's talents and dropped with them: the block is kept for the next.
  return engine::MakeSpareShared<TalentData>(
      talentId, std::move(sets), std::move(condition), static_cast<TalentDefine::TriggerTiming>(setTiming),
      static_cast<BuffParamData::BuffTiming>(ClampBuffTiming(buffTiming)), static_cast<TalentDefine::RangeType>(range),
      simultaneousPattern, maxParamRate, priority);
}

std::vector<std::shared_ptr<Talent>> cAbilityData::GetTalent(int abilityType) const {
  const auto type = static_cast<eAbilityType>(abilityType);
  // Pray and Extra hand their own ability type on as the buff timing; other types give -1, and
  // CreateTalentData clamps the value before its cast.
  const int buffTiming = (type == eAbilityType::Pray || type == eAbilityType::Extra) ? abilityType : -1;
  std::vector<std::shared_ptr<Talent>> talents;
  for (size_t i = 0; i < talentList.size(); ++i) {
    auto talent = std::make_shared<Talent>(talentList[i], buffTiming);
    if (!talent->IsValid()) {
      engine::Debug::LogError("ability " + std::to_string(id) + ": talent " + std::to_string(i) + " of type " +
                              std::to_string(talentList[i].talentId) + " is left out");
      continue;
    }
    talents.push_back(std::move(talent));
  }
  // Linked after the loop, so each kept talent gets the full group and no rejected one is in it.
  Talent::SetSameTalents(talents);
  return talents;
}
