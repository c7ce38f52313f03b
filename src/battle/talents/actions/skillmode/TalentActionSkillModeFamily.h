#pragma once

#include <memory>
#include <vector>

#include "battle/talents/actions/TalentAction.h"

class Player;

// The actions that change a unit's skills and behaviour: another skill or special skill, shorter
// skill and class-action waits, a drawn replacement skill, moving during a skill, an enemy's mode
// and special action, and two battle-wide switches (facing of deployed units, flying moves).

// Base of the two skill replacements: the change happens at the talent's end, after p1 ends.
class TalentActionChangeSkillBase : public TalentAction {
 public:
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  // Writes the present skill back to the unit data (while counting down).
  virtual void KeepPresent(Player& unit) const = 0;
  virtual void Change(Player& unit, int id) const = 0;

 private:
  void OnEnd(BattleObject* target);
};

// 1013: the unit's skill, keeping the shortening its old skill collected.
class TalentActionChangeSkill : public TalentActionChangeSkillBase {
 public:
  const char* ClassName() const override { return "TalentActionChangeSkill"; }

 protected:
  void KeepPresent(Player& unit) const override;
  void Change(Player& unit, int id) const override;
};

// 1014: the unit's special skill, without carry-over.
class TalentActionChangeSpecialSkill : public TalentActionChangeSkillBase {
 public:
  const char* ClassName() const override { return "TalentActionChangeSpecialSkill"; }

 protected:
  void KeepPresent(Player& unit) const override;
  void Change(Player& unit, int id) const override;
};

// 1081: shortens the skill and special skill of every object in the list.
class TalentActionSkillWaitTimeShortening : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionSkillWaitTimeShortening"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1127: shortens the class action of every player unit in the list, even while it runs.
class TalentActionAddClassActionPoint : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionAddClassActionPoint"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1124: the skill the unit starts is replaced by one drawn by weight among the group's talents.
class TalentActionSkillRandom : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionSkillRandom"; }
  TalentList ExtraTalents() const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

  // The lottery over the talents of the group (p0 weight, p1 skill id); 0 when none is chosen.
  int DrawSkillId() const;
  // The lottery for one draw a in 1..W over those weights and skill ids.
  static int ChooseSkillId(const std::vector<std::pair<int, int>>& weightAndSkill, int draw);

 private:
  mutable TalentList m_extraTalent;
  mutable bool m_isExtraTalentBuilt = false;
};

// 1103: the owner may be moved while its skill runs.
class TalentActionMovableSkill : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionMovableSkill"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1006: the owner switches into another mode (its own mode-change id without p0).
class TalentActionModeChange : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionModeChange"; }
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::EarlyPassive; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::EarlyPassive; }
  int ExtraEnemyIndex() const override { return GetParam(0); }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1072: the target starts a special action.
class TalentActionSetCharacterSpecialAction : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionSetCharacterSpecialAction"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::EarlyPassive; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::EarlyPassive; }
  std::vector<int> ExtraSpecialMissileIndexes() const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1087: every standby unit faces right (p0 = 0) or left.
class TalentActionChangeUnitLookAt : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangeUnitLookAt"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1097: player units created afterwards make no flying moves while p0 is not 0.
class TalentActionMoveFlyBan : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionMoveFlyBan"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
