#pragma once

#include <memory>
#include <vector>

#include "battle/core/cost/CostCondition.h"
#include "foundation/core/WorldSingleton.h"

class CharacterDataBase;

// The battle's deploy-point pool: spent on deploys, moves and bom recoveries, given back by
// retreats and talents, refilled by one point per interval in the main phase. Talents change unit
// costs and the refill speed through the change records they own; the pool only holds references.
class SortieCostManager : public WorldSingleton<SortieCostManager> {
 public:
  static constexpr int MaxCostPoint = 9999;
  static constexpr int CostIncreaseInterval = 30;  // Global::FrameRate ticks per point
  static constexpr int InvalidCostIncreaseInterval = -1;

  struct CostChangeData {
    std::shared_ptr<CostCondition> invokingCondition;
    int point = 0;
  };
  struct CostRecoverySpeedChangeData {
    int point = 0;
    int penaltyPoint = 0;
  };

  // One refill tick.
  void Action();
  void SetPoint(int set);
  void PlusPoint(int plus);
  // Unchecked: the caller tests the pool first.
  void MinusPoint(int minus);
  bool TryMinusPoint(int minus);
  int GetPoint() const { return mPoint; }
  // Ticks counted towards the next refilled point.
  int PointCounter() const { return mPointCounter; }
  std::size_t ChangeCount() const { return mCostChangeDataList.size() + mCostRecoverySpeedChangeDataList.size(); }
  bool HasPoint(int point) const { return mPoint >= point; }
  int ConvertCost(int baseCost, const CharacterDataBase& data) const;

  void AddCostChangeData(const std::shared_ptr<CostChangeData>& data);
  void RemoveCostChangeData(const std::shared_ptr<CostChangeData>& data);
  void AddCostRecoverySpeedChangeData(const std::shared_ptr<CostRecoverySpeedChangeData>& data);
  void RemoveCostRecoverySpeedChangeData(const std::shared_ptr<CostRecoverySpeedChangeData>& data);

  bool IsDisablePointCounter() const { return mIsDisablePointCounter; }
  void IsDisablePointCounter(bool disable) { mIsDisablePointCounter = disable; }

  // The ticks per point the next refill tick counts with (recomputed when marked invalid).
  int CurrentCostIncreaseInterval();

 protected:
  void ActClear() override;

 private:
  void UpdateCostIncreaseInterval();

  int mPoint = 0;
  int mPointCounter = 0;
  int mCostIncreaseInterval = InvalidCostIncreaseInterval;
  std::vector<std::shared_ptr<CostChangeData>> mCostChangeDataList;
  std::vector<std::shared_ptr<CostRecoverySpeedChangeData>> mCostRecoverySpeedChangeDataList;
  bool mIsDisablePointCounter = false;
};
