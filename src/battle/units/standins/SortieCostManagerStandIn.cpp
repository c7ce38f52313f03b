/*
 * Holds the deploy points and the records that alter costs. TryMinusPoint pays only when the
 * points cover the price, and ConvertCost prices a unit against the current records, so a removed
 * record counts no longer.
 */
#include "battle/units/standins/SortieCostManagerStandIn.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "battle/talents/conditions/InvokingCondition.h"

bool SortieCostManager::TryMinusPoint(int n) {
  if (mPoint < n) return false;
  mPoint -= n;
  return true;
}

int SortieCostManager::ConvertCost(int original, const PlayerData& data) const {
  int cost = original;
  for (const auto& change : m_costChangeData) {
    if (change == nullptr) continue;
    if (change->invokingCondition == nullptr || change->invokingCondition->Check(&data)) cost += change->point;
  }
  // The floor is applied after the sum, not per record: 10 with changes of -15 and +8 gives 3.
  return std::max(cost, 0);
}

namespace {

template <class T>
void RemoveOne(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& data) {
  const auto it = std::find(list.begin(), list.end(), data);
  if (it != list.end()) list.erase(it);
}

}  // namespace

void SortieCostManager::RemoveCostChangeData(const std::shared_ptr<CostChangeData>& data) {
  RemoveOne(m_costChangeData, data);
}

void SortieCostManager::RemoveCostRecoverySpeedChangeData(const std::shared_ptr<CostRecoverySpeedChangeData>& data) {
  RemoveOne(m_recoverySpeedChangeData, data);
}
