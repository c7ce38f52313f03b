#pragma once

#include <memory>

class PlayerData;

// One entry of the standby bar: a deployable unit, token or bom with its re-deploy cool-down and
// its fixed index, and whether it can be deployed now.
class CharacterStandbyData {
 public:
  CharacterStandbyData(std::shared_ptr<PlayerData> data, int index);

  const std::shared_ptr<PlayerData>& Data() const { return m_characterData; }
  int Index() const { return m_index; }
  int StockCount() const;
  int SortieCount() const;
  int SummonCost() const;
  int StandbyCount() const { return m_standbyCount; }
  // Setting the cool-down returns a deployed unit card to the bar (its re-deploy after leaving).
  void SetStandbyCount(int count);
  bool IsExhausted() const { return m_isExhausted; }

  void UpdateStandbyTime();
  bool ReduceAndCheckExhaustTheStock();
  bool IsReady() const;

 private:
  std::shared_ptr<PlayerData> m_characterData;
  int m_standbyCount = 0;
  int m_index = 0;
  bool m_isExhausted = false;
};
