/*
 * Builds one talent per entry of the ability row in the constructor, then offers them to an
 * executor whenever RegistExeTalentData is called.
 */
#include "battle/stage/waves/BattleEventAbility.h"

#include "battle/talents/lifecycle/TalentExecutor.h"

BattleEventAbility::BattleEventAbility(const cAbilityData& row, const std::optional<std::vector<cAbilityParamData1>>& params)
    : m_row(row) {
  for (std::size_t i = 0; i < m_row.talentList.size(); ++i) {
    auto talent = std::make_shared<Talent>(m_row.talentList[i]);
    std::optional<std::vector<cAbilityTalent::Param>> sets;
    // With three talents and two parameter elements, the third talent gets a null set.
    if (params && i < params->size()) {
      sets.emplace();
      for (const cParamData1& set : (*params)[i].Params()) sets->push_back(cAbilityTalent::Param{set.Param()});
    }
    talent->CreateTalentDataAssign(sets ? &*sets : nullptr, TalentDefine::TriggerTiming::BattleEvent,
                                   eSimultaneousPattern::Single, 0);
    m_talents.push_back(std::move(talent));
  }
  Talent::SetSameTalents(m_talents);
}

bool BattleEventAbility::RegistExeTalentData(TalentExecutor& executor) const {
  bool any = false;
  // The |= does not short-circuit, so later talents are still registered after one was taken up.
  for (const auto& talent : m_talents)
    any |= talent->RegistExeTalentData(executor, TalentDefine::TriggerTiming::BattleEvent, nullptr, nullptr, nullptr);
  return any;
}
