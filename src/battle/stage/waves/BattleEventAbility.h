#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/stage/map/records/cBattleEventData1.h"
#include "battle/talents/lifecycle/Talent.h"
#include "masterdata/talents/cAbilityDataTable.h"

class TalentExecutor;

// The ability a battle event runs: the talents of its battle-event row, talent i with the
// event's parameter element i (the row's own parameters when the event gives none), at trigger
// timing BattleEvent and pattern Single.
class BattleEventAbility {
 public:
  BattleEventAbility(const cAbilityData& row, const std::optional<std::vector<cAbilityParamData1>>& params);

  // True when any talent was taken up.
  bool RegistExeTalentData(TalentExecutor& executor) const;
  bool IsSkipEnd() const { return m_row.skipend; }
  const cAbilityData& Row() const { return m_row; }
  const std::vector<std::shared_ptr<Talent>>& Talents() const { return m_talents; }

 private:
  cAbilityData m_row;
  std::vector<std::shared_ptr<Talent>> m_talents;
};
