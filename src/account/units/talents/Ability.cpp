/*
 * Attaches a statistics object to an ability and creates the record of each talent index up front.
 */
#include "account/units/talents/Ability.h"

#include <cstddef>

void Ability::SetStatistics(std::shared_ptr<AbilityStatistics> statistics) {
  m_statistics = std::move(statistics);
  if (m_statistics == nullptr) return;
  for (std::size_t i = 0; i < m_data.talentList.size(); ++i) m_statistics->GetOrCreateTalentStatistics(static_cast<int>(i));
}
