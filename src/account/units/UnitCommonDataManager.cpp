/*
 * Answers each question by a fresh row lookup in the GameDataFactory and keeps no copy between
 * calls.
 */
#include "account/units/UnitCommonDataManager.h"

#include <algorithm>
#include <limits>

#include "account/units/GameDataFactory.h"

Rarity UnitCommonDataManager::GetCommonBaseData(int rarity) const { return GameDataFactory::Instance()->GetRarity(rarity); }

cUnitRankInfo UnitCommonDataManager::GetRankBaseData(int rank) const {
  return GameDataFactory::Instance()->GetUnitRankInfo(rank);
}

int UnitCommonDataManager::GetMaxLevel(int rarityIndex, int rank) const {
  // Added in 64 bits so that the sum cannot overflow before the clamp.
  const int64_t sum = int64_t{GetCommonBaseData(rarityIndex).maxLevel} + GetRankBaseData(rank).addMaxLevel;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
