#pragma once

// STAND-IN for the deploy points the standby entries and the player units pay with: the point
// count, the cost conversion with its cost-change records, and the recovery records and switch
// kept as handed over (no natural recovery runs here). The deploy-cost issue replaces this file.

#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"

class InvokingCondition;
class PlayerData;

class SortieCostManager : public Singleton<SortieCostManager> {
 public:
  // The deploy cost of every standby unit that meets the condition changes by point.
  struct CostChangeData {
    int point = 0;
    std::shared_ptr<InvokingCondition> invokingCondition;
  };
  struct CostRecoverySpeedChangeData {
    int point = 0;
    int penaltyPoint = 0;
  };

  int mPoint = 0;
  bool IsDisablePointCounter = false;
  void MinusPoint(int n) { mPoint -= n; }
  void PlusPoint(int n) { mPoint += n; }
  bool TryMinusPoint(int n);
  // The given cost plus the deltas of the cost-change entries that hold for the data, floored at 0.
  int ConvertCost(int original, const PlayerData& data) const;
  // Records are told apart by identity: two equal records end independently.
  void AddCostChangeData(std::shared_ptr<CostChangeData> data) { m_costChangeData.push_back(std::move(data)); }
  void RemoveCostChangeData(const std::shared_ptr<CostChangeData>& data);
  void AddCostRecoverySpeedChangeData(std::shared_ptr<CostRecoverySpeedChangeData> data) {
    m_recoverySpeedChangeData.push_back(std::move(data));
  }
  void RemoveCostRecoverySpeedChangeData(const std::shared_ptr<CostRecoverySpeedChangeData>& data);
  const std::vector<std::shared_ptr<CostRecoverySpeedChangeData>>& RecoverySpeedChangeData() const {
    return m_recoverySpeedChangeData;
  }

 private:
  std::vector<std::shared_ptr<CostChangeData>> m_costChangeData;
  std::vector<std::shared_ptr<CostRecoverySpeedChangeData>> m_recoverySpeedChangeData;
};
