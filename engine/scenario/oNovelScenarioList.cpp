/*
 * Orders scenario entries by culture-aware key comparison and finds one by a linear scan for the
 * exact key.
 */
#include "engine/scenario/oNovelScenarioList.h"

#include <algorithm>

#include "engine/text/CompareInfo.h"

namespace engine {

void oNovelScenarioList::Sort() {
  const text::CompareInfo compare = text::CompareInfo::Current();
  // Stable, so entries with the same key keep their order and GetScenario still finds the same
  // one.
  std::stable_sort(m_scenarios.begin(), m_scenarios.end(), [&](const oNovelScenarioData1& a, const oNovelScenarioData1& b) {
    return compare.Compare(a.m_key, b.m_key) < 0;
  });
}

const oNovelScenarioData1* oNovelScenarioList::GetScenario(std::string_view name) const {
  for (const oNovelScenarioData1& data : m_scenarios) {
    // Points into the vector, so adding or sorting entries can invalidate it.
    if (data.m_key == name) return &data;
  }
  return nullptr;
}

}  // namespace engine
