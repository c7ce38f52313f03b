#pragma once

// STAND-INS for a talent and an ability as a battle object's talent sources hold them, over the
// callback executor: a talent answers its own trigger timing, is taken up when its condition
// holds and its use limit allows, acts at Instant when newly taken up, and a passive-type talent
// whose condition fails drops out. The executor cannot take an entry out again, so a talent that
// is unloaded or deactivated stays listed but silent until it is taken up again. An ability holds
// the talents given to it (building them from its rows is the talent engine's). The talent-engine
// and ability issues replace this file.

#include <functional>
#include <memory>
#include <vector>

#include "account/units/talents/AbilityStatistics.h"
#include "battle/units/standins/TalentStandIns.h"
#include "masterdata/talents/cAbilityDataTable.h"

class TalentSourceStandIn : public std::enable_shared_from_this<TalentSourceStandIn> {
 public:
  using Condition = std::function<bool(BattleObject* owner, BattleObject* guest)>;

  TalentSourceStandIn(TalentDefine::TriggerTiming trigger, TalentExecutor::TalentAction action, bool isGiven = false,
                      bool isPassiveType = false);

  bool RegistExeTalentData(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                           BattleObject* guest, TalentOption* option, bool isGiveAction = false,
                           bool isGiveEnable = false);
  void UnloadExeTalent(TalentExecutor& executor);
  void Deactivate();
  std::shared_ptr<TalentSourceStandIn> Clone() const;
  void SetOwnerData(BattleObject* owner) { m_owner = owner; }
  BattleObject* Owner() const { return m_owner; }
  bool IsGiven() const { return m_isGiven; }
  bool IsActive() const { return m_active; }
  int Deactivations() const { return m_deactivations; }
  TalentDefine::TriggerTiming Trigger() const { return m_trigger; }

  Condition m_condition;
  int m_useLimit = -1;
  bool IsActiveForBackAttack = false;

 private:
  TalentDefine::TriggerTiming m_trigger;
  TalentExecutor::TalentAction m_action;
  bool m_isGiven = false;
  bool m_isPassiveType = false;
  BattleObject* m_owner = nullptr;
  int m_key = 0;
  bool m_active = false;
  int m_uses = 0;
  int m_deactivations = 0;
};

class BattleAbilityStandIn {
 public:
  BattleAbilityStandIn(cAbilityData row, BattleObject* owner) : m_row(std::move(row)), m_owner(owner) {}

  int Id() const { return m_row.id; }
  const cAbilityData& Row() const { return m_row; }
  BattleObject* Owner() const { return m_owner; }
  void AddTalent(std::shared_ptr<TalentSourceStandIn> talent);
  const std::vector<std::shared_ptr<TalentSourceStandIn>>& Talents() const { return m_talents; }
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
  std::vector<std::shared_ptr<TalentSourceStandIn>> m_talents;
  std::shared_ptr<AbilityStatistics> m_statistics;
  bool m_stopped = false;
};
