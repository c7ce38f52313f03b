#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/talents/actions/TalentAction.h"
#include "battle/units/ailments/CharacterStatus.h"
#include "battle/units/buffs/BuffAuraEffect.h"
#include "battle/units/buffs/BuffBase.h"
#include "battle/units/buffs/BuffCharacterStatusSubParam.h"
#include "battle/units/buffs/BuffDamageTakeOver.h"
#include "engine/core/Object.h"

class BattleObject;
class BuffArea;
class Character;

// The actions that put buffs and ailments on battle objects, and those around invulnerability,
// barriers, down gauges and auras.

// Base of every action that puts buffs on objects: where a buff goes (one object, or an area
// buff when the range is wider or the buff ends with its centre), its priority, the undo of
// permanent and trial buffs, and the trial look (no effect, no floating text).
class TalentActionAddBuff : public TalentAction {
 public:
  using Params = BuffParamData::Params;
  using SubParamData = BuffCharacterStatusSubParam::Data;
  using ParamBuffList = std::vector<std::pair<eBuffType, Params>>;

  const char* ClassName() const override { return "TalentActionAddBuff"; }
  // Multi and all ranges test their condition per object inside the area buff.
  bool IsConditionCheck() const override { return m_range == TalentDefine::Range::Single; }
  // The buff table: attack and block triggers run before the damage calculation, sortie, death
  // and attribute-match triggers at once.
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;

  void AddBuff(eBuffType buffType, BattleObject* owner, BattleObject* guest, Params* buffParams, int terminal);
  void AddTargetBuff(eBuffType buffType, BattleObject* owner, BattleObject* target, Params* buffParams, int terminal,
                     CharacterStatus::Type statusType);
  void AddStatusSubParamBuff(SubParamData subParam, eBuffType buffType, BattleObject* owner, BattleObject* guest,
                             int terminal);
  void AddTargetStatusSubParamBuff(SubParamData subParam, eBuffType buffType, BattleObject* owner, BattleObject* target,
                                   int terminal);
  void AddTargetStatusBuffWithParam(eBuffType buffType, SubParamData subParam, const BattleObjectIdentifier& identifier,
                                    int buffValue, BattleObject* owner, BattleObject* target, int terminal,
                                    CharacterStatus::Type statusType, ParamBuffList param);
  void AddTalentBuff(std::vector<std::shared_ptr<Talent>> talentList, BattleObject* owner, BattleObject* guest,
                     int terminal);
  void AddAuraEffect(BuffAuraEffect::Data auraEffectData, BattleObject* owner, BattleObject* guest, int terminal);
  void AddFixedDamage(int fixedDamage, BattleObject* owner, BattleObject* guest, int terminal);
  void AddDamageTakeOver(BuffDamageTakeOver::Data takeOverOwnerData, BattleObject* owner, BattleObject* guest, int terminal);
  // In a trial run the buff shows no effect and no floating text.
  void ApplyTempMode(Params* buffParams) const;

 protected:
  // Places a made buff of that type on the object (none for an all range) by the placement range.
  void PlaceBuff(std::shared_ptr<BuffBase> buff, TalentDefine::Range range, BattleObject* target, int terminal);
  // A placed buff the deactivation takes back: an area buff, or a buff on its holder.
  struct PlacedBuff {
    std::shared_ptr<BuffArea> area;
    engine::Ref<BattleObject> holder;
    std::shared_ptr<BuffBase> buff;
  };
  void RecordUndo(PlacedBuff placed);
  BattleObject* RangeTarget(BattleObject* owner, BattleObject* guest) const;

  std::vector<PlacedBuff> m_placedBuffs;
};

// Type ids 1..500: a parameter buff of the type id.
class TalentActionAddParamBuff : public TalentActionAddBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddParamBuff"; }
  int ParamRequiredCount() const override { return 1; }
  int ExtraMissileIndex() const override;
  int ExtraEffectIndex() const override { return IsParamLengthOver(3) ? GetParam(3) : -1; }
  // Only Fixed changes are ordered by the talent's priority; the others add up in any order.
  int GetTalentPriority() const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// Type ids 501..1000 without a class of their own: a status buff of the type id.
class TalentActionAddStatusBuff : public TalentActionAddBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddStatusBuff"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  // The characters an ailment reaches: the target list with range 0, less those immune to the
  // status or whose base resistance to it is full (when immunityTest).
  std::vector<Character*> AilmentTargets(BattleObject* owner, BattleObject* guest, CharacterStatus::Type status,
                                         bool immunityTest);
  // One battle draw against the chance scaled by the live resistance; a trial run draws nothing.
  bool ChanceTest(const Character& character, CharacterStatusResistance::Type type, int chance) const;
  // The duration scaled by the live terminal resistance; false when less than one tick is left.
  static bool ScaleDuration(const Character& character, CharacterStatusResistance::Type type, int& duration);
  // The status of a character changes at once (a gauge, a count, its life): not in a trial run.
  bool ChangesStateAtOnce() const { return m_isTempMode; }
};

class TalentActionAddBind : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddBind"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  int ExtraEffectIndex() const override { return IsParamLengthOver(1) ? GetParam(1) : -1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddStun : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddStun"; }
  int ParamRequiredCount() const override { return 2; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddPetrifaction : public TalentActionAddStatusBuff {
 public:
  static constexpr int DefaultAmount = 300;
  const char* ClassName() const override { return "TalentActionAddPetrifaction"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddSpiderNet : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddSpiderNet"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddPoison : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddPoison"; }
  int ParamRequiredCount() const override { return 2; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddBlowOff : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddBlowOff"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddKnockBack : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddKnockBack"; }
  int ParamRequiredCount() const override { return 2; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddTentacle : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddTentacle"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAwakeAttrAbility : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAwakeAttrAbility"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddBurn : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddBurn"; }
  int ParamRequiredCount() const override { return 2; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddScratch : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddScratch"; }
  int ParamRequiredCount() const override { return 2; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddFrozen : public TalentActionAddStatusBuff {
 public:
  static constexpr int DefaultAmount = 300;
  const char* ClassName() const override { return "TalentActionAddFrozen"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

class TalentActionAddDarkness : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddDarkness"; }
  int ParamRequiredCount() const override { return 2; }
  int ExtraEffectIndex() const override { return IsParamLengthOver(3) ? GetParam(3) : -1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// The status action classes the factory makes for their type ids.
#define PAV_TALENT_STATUS_ACTIONS(X)   \
  X(507, TalentActionAddBind)          \
  X(512, TalentActionAddStun)          \
  X(513, TalentActionAddPetrifaction)  \
  X(514, TalentActionAddSpiderNet)     \
  X(515, TalentActionAddPoison)        \
  X(516, TalentActionAddBlowOff)       \
  X(517, TalentActionAddKnockBack)     \
  X(518, TalentActionAddTentacle)      \
  X(521, TalentActionAwakeAttrAbility) \
  X(522, TalentActionAddBurn)          \
  X(523, TalentActionAddScratch)       \
  X(524, TalentActionAddFrozen)        \
  X(525, TalentActionAddDarkness)

// Named actions of this family.

// 1063: a paralysis once the talent ends.
class TalentActionFinishedParalyze : public TalentActionAddBuff {
 public:
  const char* ClassName() const override { return "TalentActionFinishedParalyze"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1071: a down gauge on the target.
class TalentActionAddDownData : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionAddDownData"; }
  int ParamRequiredCount() const override { return 4; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1089: the owner cannot die while the talent holds; it may be healed when it ends.
class TalentActionImmortal : public TalentAction {
 public:
  static constexpr const char* EndHealCauseName = "不死身終了";
  const char* ClassName() const override { return "TalentActionImmortal"; }
  int ParamRequiredCount() const override { return 2; }
  bool IsPlayAttack() const override { return GetParam(0) >= 0; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1092: a barrier on the characters of the target list.
class TalentActionAddBarrier : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionAddBarrier"; }
  int ParamRequiredCount() const override { return 2; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1106: invincible while acting.
class TalentActionActingInvincible : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionActingInvincible"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1111: an aura shown on the targets.
class TalentActionAddPlayAuraEffect : public TalentActionAddBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddPlayAuraEffect"; }
  int ParamRequiredCount() const override { return 1; }
  // The aura table: as the buff table, and a loss shows the aura at once.
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1121: the owner stands at 1 life for a while instead of dying.
class TalentActionIndomitable : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionIndomitable"; }
  int ParamRequiredCount() const override { return 3; }
  int ExtraEffectIndex() const override { return GetParam(2); }
  int ExtraEnemyIndex() const override { return GetParam(3); }
  // Only a hit that would kill runs it, whatever the trigger that took it up.
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
