#pragma once

// STAND-IN for a character's special-action runner and the special-action master as characters
// call them: actions come from rows given to the stand-in database, count their wait and attack
// time down by one per step, and an action id without a row cannot run. The special-action issue
// replaces this file.

#include <optional>
#include <string>
#include <vector>

#include "masterdata/battle/cBattleActionTables.h"

class Character;

class SpecialActionRunner {
 public:
  struct AllocateData {
    int specialActionId = 0;
    std::vector<int> param;
  };

  void Allocate(Character* character, const AllocateData& allocateData);
  void Deallocate();
  bool IsCanAction(const Character* character, int actionId) const;
  bool IsExistData() const { return m_row.has_value(); }
  int ActionId() const { return m_row ? m_row->id : 0; }
  bool IsActionReady() const { return m_waitCounter <= 0; }
  bool IsActionAttackEnd() const { return m_attackCounter <= 0; }
  void ActionWait();
  void Action();
  std::string MainAnimName() const { return m_row ? m_row->mainMotion : std::string(); }
  std::string WaitAnimName() const { return m_row ? m_row->waitMotion : std::string(); }
  bool mIsSetAttackTime = false;
  const std::vector<int>& Params() const { return m_params; }

 private:
  std::optional<cSpecialActionData> m_row;
  std::vector<int> m_params;
  int m_waitCounter = 0;
  int m_attackCounter = 0;
};

class SpecialActionDatabase {
 public:
  // The group row of that id, or none.
  static const cSpecialActionGroupData* GetSpecialActionGroupData(int groupId);
  static const cSpecialActionData* GetSpecialActionData(int actionId);

  // Rows the stand-in answers with; the attack time of a row is its missile's activeTime here.
  static void SetRowsStandIn(std::vector<cSpecialActionData> actions, std::vector<cSpecialActionGroupData> groups,
                             std::vector<std::pair<int, int>> attackTimes = {});
  static int AttackTimeStandIn(int actionId);
};
