#include "battle/units/standins/SortieCostManagerStandIn.h"

#include <algorithm>

bool SortieCostManager::TryMinusPoint(int n) {
  if (mPoint < n) return false;
  mPoint -= n;
  return true;
}

int SortieCostManager::ConvertCost(int original, const PlayerData&) const { return std::max(original, 0); }
