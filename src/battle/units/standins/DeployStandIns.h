#pragma once

// STAND-INS for the deploy layer a standby entry asks: the deploy points with their cost
// conversion (no cost-change entries yet), and the player manager's summon restriction (no
// restriction unless one is set); the player units on the field are the registered candidate
// list of the target sources. The deployment and player-manager issues replace this file.

#include <functional>
#include <utility>
#include <vector>

#include "battle/talents/standins/TargetSourceStandIns.h"
#include "engine/core/Object.h"
#include "foundation/core/Singleton.h"

class BattleObject;
class PlayerData;

class SortieCostManager : public Singleton<SortieCostManager> {
 public:
  int mPoint = 0;
  void MinusPoint(int n) { mPoint -= n; }
  void PlusPoint(int n) { mPoint += n; }
  bool TryMinusPoint(int n);
  // The given cost plus the deltas of the cost-change entries that hold for the data, floored at 0.
  int ConvertCost(int original, const PlayerData& data) const;
};

class PlayerManager : public Singleton<PlayerManager>, public TargetSourceListStandIn {
 public:
  // True when the summon restriction of the list that holds the data bars it.
  bool CheckSummonRestrict(const PlayerData& data, bool isAddBattleMember) const;
  std::function<bool(const PlayerData&, bool)> m_summonRestrict;
};
