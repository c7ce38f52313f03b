#pragma once

// STAND-IN for an ability as a battle object holds it: the talents of its row (real talents bound
// to the owner) plus any given to it, its statistics and its stop. The abilities issue replaces
// this file.

#include <memory>
#include <vector>

#include "account/units/talents/AbilityStatistics.h"
#include "battle/talents/lifecycle/Talent.h"
#include "masterdata/talents/cAbilityDataTable.h"

class BattleObject;
class TalentExecutor;
class TalentOption;

class BattleAbilityStandIn {
 public:
  BattleAbilityStandIn(cAbilityData row, BattleObject* owner);

  int Id() const { return m_row.id; }
  const cAbilityData& Row() const { return m_row; }
  BattleObject* Owner() const { return m_owner; }
  void AddTalent(std::shared_ptr<Talent> talent);
  const std::vector<std::shared_ptr<Talent>>& Talents() const { return m_talents; }
  void SetStatistics(std::shared_ptr<AbilityStatistics> statistics) { m_statistics = std::move(statistics); }
  const std::shared_ptr<AbilityStatistics>& Statistics() const { return m_statistics; }
  // A stopped ability offers its talents only for the trigger Lost.
  bool RegistExeTalentData(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                           BattleObject* guest, TalentOption* option);
  void UnloadExeTalent(TalentExecutor& executor);
  void Stop();
  bool IsStopped() const { return m_stopped; }

 private:
  cAbilityData m_row;
  BattleObject* m_owner = nullptr;
  std::vector<std::shared_ptr<Talent>> m_talents;
  std::shared_ptr<AbilityStatistics> m_statistics;
  bool m_stopped = false;
};
