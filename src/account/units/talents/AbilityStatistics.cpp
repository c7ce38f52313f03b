#include "account/units/talents/AbilityStatistics.h"

#include "engine/core/SpareBlocks.h"

std::shared_ptr<TalentStatistics> AbilityStatistics::GetOrCreateTalentStatistics(int talentIndex) {
  for (const auto& t : m_talentStatistics)
    if (t->TalentIndex == talentIndex) return t;
  // Made with every spawn and dropped with its data: the block is kept for the next.
  m_talentStatistics.push_back(engine::MakeSpareShared<TalentStatistics>(talentIndex));
  return m_talentStatistics.back();
}
