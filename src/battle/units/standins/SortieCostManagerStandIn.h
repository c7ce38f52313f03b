#pragma once

// STAND-IN for the deploy points the standby entries and the player units pay with: the point
// count and the cost conversion (no cost-change entries yet). The deploy-cost issue replaces this
// file.

#include "foundation/core/Singleton.h"

class PlayerData;

class SortieCostManager : public Singleton<SortieCostManager> {
 public:
  int mPoint = 0;
  int GetPoint() const { return mPoint; }
  void MinusPoint(int n) { mPoint -= n; }
  void PlusPoint(int n) { mPoint += n; }
  bool TryMinusPoint(int n);
  // The given cost plus the deltas of the cost-change entries that hold for the data, floored at 0.
  int ConvertCost(int original, const PlayerData& data) const;
};
