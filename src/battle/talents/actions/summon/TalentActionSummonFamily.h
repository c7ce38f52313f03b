#pragma once

#include "battle/talents/actions/TalentAction.h"
#include "battle/units/enemies/CreateElementEnemyData.h"

struct cEnemySummonData;

// The actions that bring units onto the map outside the player's own deployment: a scripted unit
// walking to a deploy point, a summoned enemy, slaves opened and brought back, tokens summoned or
// attached, token stock, fixed non-player units on deploy points, a unit's own revival, and
// restrictions on what may be deployed.

// 1044: a generated unit walks a route to a deploy point while the battle is held.
class TalentActionSummonPlayer : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionSummonPlayer"; }
  int ParamRequiredCount() const override { return 5; }
  int ExtraPlayerIndex() const override { return GetParam(0); }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1045: an enemy appears on a route, made by an enemy-summon record.

class TalentActionSummonEnemy : public TalentAction {
 public:
  static constexpr int DefaultStatusRevision = 100;
  const char* ClassName() const override { return "TalentActionSummonEnemy"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;

  // The record's status revision, or 100 when it is below 1.
  static int StatusRevision(const cEnemySummonData& record);
};

// 1069: an entry group opens with the owner as its slaves' master.
class TalentActionSummonSlave : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionSummonSlave"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  void ExecuteLateFunction() override;

  int m_ownerAppIndex = CreateElementEnemyData::InvalidSlaveMasterAppIndex;
};

// 1070: the owner's slaves come back.
class TalentActionResurrectionSlave : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionResurrectionSlave"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  void ExecuteLateFunction() override;

  int m_ownerAppIndex = CreateElementEnemyData::InvalidSlaveMasterAppIndex;
};

// 1027: this talent's condition joins the deploy restriction of both standby lists.
class TalentActionSummonRestrict : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionSummonRestrict"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1017: the owner's summon token is laid on every listed unit whose point takes it.
class TalentActionTokenSummon : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionTokenSummon"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  int ExtraTokenIndex() const override { return GetParam(0); }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1016: the owner gets a servant token on its standby list.
class TalentActionTokenOwner : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionTokenOwner"; }
  int ParamRequiredCount() const override { return 1; }
  int ExtraTokenIndex() const override { return GetParam(0); }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// Base of the two token-stock actions.
class TalentActionTokenStockBase : public TalentAction {
 public:
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  virtual bool IsLimitOver() const = 0;
};

// 1084: token stock beyond the stock limit.
class TalentActionTokenStockIncrease : public TalentActionTokenStockBase {
 public:
  const char* ClassName() const override { return "TalentActionTokenStockIncrease"; }

 protected:
  bool IsLimitOver() const override { return true; }
};

// 1085: token stock up to the stock limit.
class TalentActionTokenStockRecovery : public TalentActionTokenStockBase {
 public:
  const char* ClassName() const override { return "TalentActionTokenStockRecovery"; }

 protected:
  bool IsLimitOver() const override { return false; }
};

// 1031: a fixed non-player unit is placed on a free deploy point.
class TalentActionUnitPlacement : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionUnitPlacement"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1090: a deadly hit revives the owner once in its life.
class TalentActionRevival : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionRevival"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
