#include "account/units/talents/AbilityStatistics.h"

std::shared_ptr<TalentStatistics> AbilityStatistics::GetOrCreateTalentStatistics(int talentIndex) {
  for (const auto& t : m_talentStatistics)
    if (t->TalentIndex == talentIndex) return t;
  m_talentStatistics.push_back(std::make_shared<TalentStatistics>(talentIndex));
  return m_talentStatistics.back();
}
