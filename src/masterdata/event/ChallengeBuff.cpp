/*
 * Works out which buff sets apply to a wave or a count from one row of buff data. A cycling set is
 * chosen by the wave's position modulo the list size, while assigned sets are filtered through
 * Pick and Applies, for waves and counts alike. The returned pointers lead into the row held by
 * m_BuffData, so they must not outlive it.
 */
#include "masterdata/event/ChallengeBuff.h"

#include <algorithm>
#include <cstdint>

bool ChallengeBuff::Applies(const cAssignBuffList& list, int value) {
  const auto& assignList = list.assignList;
  if (!list.isMul) return std::find(assignList.begin(), assignList.end(), value) != assignList.end();
  for (int d : assignList) {
    // Zero is handled apart because a modulo by zero is undefined. The scan then goes on, so {0,
    // 5} still matches 10.
    if (d == 0) {
      if (value == 0) return true;
      continue;
    }
    // Wide, so INT_MIN % -1 stays defined.
    if (static_cast<int64_t>(value) % static_cast<int64_t>(d) == 0) return true;
  }
  return false;
}

const cWaveBuffList* ChallengeBuff::GetWaveBuffList(int wave) const {
  if (m_BuffData == nullptr || m_BuffData->buffList.empty()) return nullptr;
  // Widened before the subtraction, which could overflow an int for the lowest waves. With 3 sets,
  // wave 7 gives k = 5 and 5 % 3 = 2, the third set.
  const int64_t k = static_cast<int64_t>(wave) - 2;
  if (k < 0) return nullptr;
  const auto n = static_cast<int64_t>(m_BuffData->buffList.size());
  return &m_BuffData->buffList[static_cast<size_t>(k % n)];
}

std::vector<const cAssignBuffList*> ChallengeBuff::Pick(const std::vector<cAssignBuffList>& lists, int value) {
  std::vector<const cAssignBuffList*> out;
  for (const auto& list : lists) {
    if (Applies(list, value)) out.push_back(&list);
  }
  return out;
}

std::vector<const cAssignBuffList*> ChallengeBuff::GetAssignWaveBuffList(int wave) const {
  return m_BuffData ? Pick(m_BuffData->waveBuffList, wave) : std::vector<const cAssignBuffList*>{};
}

std::vector<const cAssignBuffList*> ChallengeBuff::GetAssignCountBuffList(int count) const {
  return m_BuffData ? Pick(m_BuffData->countBuffList, count) : std::vector<const cAssignBuffList*>{};
}
