/*
 * Spends deploy points, floors costs at zero and consults the optional summon restriction.
 */
#include "battle/units/standins/DeployStandIns.h"

#include <algorithm>

bool SortieCostManager::TryMinusPoint(int n) {
  // Having exactly n points succeeds; a refusal leaves mPoint unchanged.
  if (mPoint < n) return false;
  mPoint -= n;
  return true;
}

int SortieCostManager::ConvertCost(int original, const PlayerData&) const { return std::max(original, 0); }

bool PlayerManager::CheckSummonRestrict(const PlayerData& data, bool isAddBattleMember) const {
  return m_summonRestrict ? m_summonRestrict(data, isAddBattleMember) : false;
}
