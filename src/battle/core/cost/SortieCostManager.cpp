/*
 * Keeps the pool of deploy points: it refills over time, pays costs and works out what a unit
 * costs under the active changes. Action gathers elapsed time and turns each full interval into a
 * point. The interval is cached, and adding or removing a speed record marks it stale, so it is
 * recomputed at the next read.
 */
#include "battle/core/cost/SortieCostManager.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "foundation/core/Global.h"

static_assert(SortieCostManager::CostIncreaseInterval == Global::FrameRate());

namespace {

// Adds a and b in 64 bits and saturates to 32 bits: a long stack of changes must not overflow.
int SaturatedAdd(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

void SortieCostManager::Action() {
  // Disabling also discards the progress towards the next point, so refilling later starts from a
  // full interval.
  if (mIsDisablePointCounter) {
    mPointCounter = 0;
    return;
  }
  const int interval = CurrentCostIncreaseInterval();
  mPointCounter = SaturatedAdd(mPointCounter, static_cast<int>(Global::DeltaTime()));
  // A loop, since the interval may have shrunk since the last tick: a counter of 26 against an
  // interval of 10 yields two points and keeps 6. At the cap the time is still used up.
  while (mPointCounter >= interval) {
    mPointCounter -= interval;
    SetPoint(SaturatedAdd(mPoint, 1));
  }
}

// Only the upper end is limited here. MinusPoint can take the pool below zero, and TryMinusPoint
// is the one that refuses.
void SortieCostManager::SetPoint(int set) { mPoint = std::min(MaxCostPoint, set); }
void SortieCostManager::PlusPoint(int plus) { SetPoint(SaturatedAdd(mPoint, plus)); }
// The smallest int has no positive counterpart, so negating it would overflow.
void SortieCostManager::MinusPoint(int minus) { SetPoint(SaturatedAdd(mPoint, minus == INT32_MIN ? INT32_MAX : -minus)); }

bool SortieCostManager::TryMinusPoint(int minus) {
  if (mPoint < minus) return false;
  MinusPoint(minus);
  return true;
}

int SortieCostManager::ConvertCost(int baseCost, const CharacterDataBase& data) const {
  int cost = baseCost;
  for (const auto& change : mCostChangeDataList) {
    // A change without a condition is skipped, not applied to everyone.
    if (change->invokingCondition != nullptr && change->invokingCondition->Check(&data)) {
      cost = SaturatedAdd(cost, change->point);
    }
  }
  // Clamped only after all changes: 10 - 15 + 8 gives 3, where clamping at each step would give 8.
  return std::max(0, cost);
}

void SortieCostManager::AddCostChangeData(const std::shared_ptr<CostChangeData>& data) {
  if (data == nullptr) return;
  mCostChangeDataList.push_back(data);
}

void SortieCostManager::RemoveCostChangeData(const std::shared_ptr<CostChangeData>& data) {
  // Matches the same record by pointer, not by equal content, and removes one entry per call.
  const auto it = std::find(mCostChangeDataList.begin(), mCostChangeDataList.end(), data);
  if (it != mCostChangeDataList.end()) mCostChangeDataList.erase(it);
}

void SortieCostManager::AddCostRecoverySpeedChangeData(const std::shared_ptr<CostRecoverySpeedChangeData>& data) {
  if (data == nullptr) return;  // the talent never passes none; an empty record would count as nothing
  mCostRecoverySpeedChangeDataList.push_back(data);
  mCostIncreaseInterval = InvalidCostIncreaseInterval;
}

void SortieCostManager::RemoveCostRecoverySpeedChangeData(const std::shared_ptr<CostRecoverySpeedChangeData>& data) {
  const auto it = std::find(mCostRecoverySpeedChangeDataList.begin(), mCostRecoverySpeedChangeDataList.end(), data);
  if (it != mCostRecoverySpeedChangeDataList.end()) mCostRecoverySpeedChangeDataList.erase(it);
  mCostIncreaseInterval = InvalidCostIncreaseInterval;
}

int SortieCostManager::CurrentCostIncreaseInterval() {
  if (mCostIncreaseInterval == InvalidCostIncreaseInterval) UpdateCostIncreaseInterval();
  return mCostIncreaseInterval;
}

// Equal records weaken each other: each further copy of the same point and penalty pair counts one
// penalty less. Three of (50, 20) add 50 + 30 + 10 = 90, so the interval is 3000 / 190 = 15 ticks.
void SortieCostManager::UpdateCostIncreaseInterval() {
  std::map<std::pair<int, int>, int> groups;
  for (const auto& change : mCostRecoverySpeedChangeDataList) ++groups[{change->point, change->penaltyPoint}];
  int64_t sum = 0;
  for (const auto& [key, count] : groups) {
    const auto [p, q] = key;
    for (int k = 0; k < count; ++k) {
      const int64_t term = p > 0 ? static_cast<int64_t>(p) - static_cast<int64_t>(k) * q
                                 : static_cast<int64_t>(p) + static_cast<int64_t>(k) * q;
      // A copy worn down to zero or past it ends its group, so stacking never reverses an effect.
      if (p > 0 ? term <= 0 : term >= 0) break;
      sum += term;
    }
  }
  // Slowdowns summing to -100 or lower would make the divisor zero or negative; the floor of 1
  // makes 3000 ticks the slowest refill.
  const int64_t divisor = std::max<int64_t>(1, 100 + sum);
  // At a summed change of 2,901 or more the quotient is 0, and a 0 interval would never end the
  // refill loop: one tick per point is the fastest refill.
  mCostIncreaseInterval =
      static_cast<int>(std::max<int64_t>(1, (static_cast<int64_t>(CostIncreaseInterval) * 100) / divisor));
}

void SortieCostManager::ActClear() {
  mIsDisablePointCounter = false;
  mCostChangeDataList.clear();
  mCostChangeDataList.shrink_to_fit();
  mCostRecoverySpeedChangeDataList.clear();
  mCostRecoverySpeedChangeDataList.shrink_to_fit();
}
