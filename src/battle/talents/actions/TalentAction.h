/*
 * Lets a subclass supply an effect through ActExecute and a few virtual answers, while the base
 * handles gating, targets and parameters. The virtual answers about timing, required parameters
 * and abilities are read during Setup, so they must be right by then. After that Execute is the
 * way in, and the accessors report what Setup stored. An instance has to be owned by a shared
 * pointer if it queues late or main-phase work.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/battle/BuffParamData.h"
#include "battle/core/mainphase/RegisterMainPhaseFunction.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "masterdata/talents/cAbilityTalent.h"

class BattleObject;
class CharacterDataBase;
class RangeData;
class Talent;
class TalentData;

// The base of every talent action: its parameters, timings, range and activation condition, the
// activation gate, the list of objects an activation reaches, and the hooks that defer work to
// the end of the tick or to the main-phase queue.
class TalentAction : public std::enable_shared_from_this<TalentAction> {
 public:
  using Param = cAbilityTalent::Param;
  using TalentList = std::vector<std::shared_ptr<Talent>>;

  TalentAction() = default;
  // A copy would share the condition object and carry the same undo, so one effect could be undone
  // twice.
  TalentAction(const TalentAction&) = delete;
  TalentAction& operator=(const TalentAction&) = delete;
  virtual ~TalentAction();

  // The class name, for logs and tests.
  virtual const char* ClassName() const { return "TalentAction"; }

  // Virtual operations, in slot order.
  virtual int ParamRequiredCount() const { return 0; }
  // False skips the condition test in Execute; the activation limit and the target filter still
  // apply.
  virtual bool IsConditionCheck() const { return true; }
  // Setup passes this answer to the condition, so a later change of it has no effect until the
  // next Setup.
  virtual bool IsIgnoreAbility() const { return false; }
  // What a Manual trigger becomes in Setup; the next hook does the same for Passive.
  virtual TalentDefine::TriggerTiming ManualTriggerTiming() const { return TalentDefine::TriggerTiming::Passive; }
  virtual TalentDefine::TriggerTiming PassiveTriggerTiming() const { return TalentDefine::TriggerTiming::Passive; }
  virtual int ExtraPlayerIndex() const { return -1; }
  virtual int ExtraEnemyIndex() const { return -1; }
  virtual std::vector<int> ExtraEnemyIndexes() const;
  virtual int ExtraTokenIndex() const { return -1; }
  virtual std::vector<int> ExtraTokenIndexes() const;
  virtual int ExtraBomIndex() const { return -1; }
  virtual int ExtraMissileIndex() const { return -1; }
  virtual std::vector<int> ExtraMissileIndexes() const;
  virtual int ExtraSpecialMissileIndex() const { return -1; }
  virtual std::vector<int> ExtraSpecialMissileIndexes() const;
  virtual int ExtraDamageFieldIndex() const { return -1; }
  virtual std::vector<int> ExtraDamageFieldIndexes() const;
  virtual int ExtraEffectIndex() const { return -1; }
  virtual std::vector<int> ExtraEffectIndexes() const;
  virtual int OmenIconIndex() const { return -1; }
  virtual bool IsPlayAttack() const { return false; }
  virtual std::vector<TalentDefine::ExtraResourceType> ExtraResourceTypes() const { return {}; }
  virtual std::vector<TalentDefine::ExtraResourceType> ExtraTalentResourceTypes() const;
  // The source of the plural Extra lists: a subclass that overrides this feeds them all without
  // touching each one.
  virtual TalentList ExtraTalents() const { return {}; }
  // The effect itself, reached through Execute once the gates have passed. Execute hands on its
  // pointers untested, so an override must cope with a null owner, guest or option where its
  // callers allow one.
  virtual void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) = 0;
  // Runs when the late-action list is worked off, and then only if the action queued itself with
  // AddLateFunction.
  virtual void ExecuteLateFunction() {}
  virtual engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data);
  // Setup calls this with the timing left after Manual and Passive are replaced, so an override
  // does not see those two as placeholders.
  virtual TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const;
  virtual bool IsRangeSelf() const { return TalentDefine::IsRangeSelf(m_rangeType); }
  virtual int GetTalentPriority() const;

  int TalentType() const { return m_actionType; }
  TalentDefine::TriggerTiming TriggerTiming() const { return m_triggerTiming; }
  TalentDefine::ActivateTiming ActivateTiming() const { return m_activateTiming; }
  TalentDefine::RangeType GetRangeType() const { return m_rangeType; }
  TalentDefine::Range GetRange() const { return m_range; }
  TalentDefine::Target GetTarget() const { return m_target; }
  BuffParamData::BuffTiming GetBuffTiming() const { return m_buffTiming; }
  eSimultaneousPattern GetMainPhaseFunctionSimultaneousPattern() const { return m_mainPhaseFunctionSimultaneousPattern; }
  int Priority() const { return m_priority; }
  float ParamRate() const { return m_paramRate; }
  bool IsTempMode() const { return m_isTempMode; }
  bool IsSetUp() const { return m_isSetUp; }
  void SetTempMode(bool set);
  // Null until Setup has succeeded.
  const std::shared_ptr<InvokingCondition>& ActivateCondition() const { return m_activateCondition; }

  // The sets are shared with the row they come from; a change makes the action its own copy.
  void Setup(int type, cAbilityTalent::ParamSets param, std::shared_ptr<InvokingCondition> invokingCondition,
             TalentDefine::TriggerTiming timing, BuffParamData::BuffTiming buffTiming, TalentDefine::RangeType rangeType,
             eSimultaneousPattern simultaneousPattern, float paramRate, int priority);
  // One activation; false when the condition or the limit holds it back.
  bool Execute(BattleObject* owner, BattleObject* guest, TalentOption* option, const TalentData* talentData);
  // The condition alone, without the limit; false before Setup.
  bool CheckActivateCondition(BattleObject* owner, BattleObject* guest) const;
  void Deactivate();

  BattleObject* GetTargetBattleObject(BattleObject* owner, BattleObject* guest) const;
  // Not const, because a query may create or change the kept circle.
  std::vector<BattleObject*> GetTargetBattleObjectList(BattleObject* owner, BattleObject* guest, int range,
                                                       bool isIncludeInvincible);
  std::vector<BattleObject*> GetInRangeBattleObjects(const std::vector<BattleObject*>& battleObjects, BattleObject* owner,
                                                     int range);

  int GetParam(int index) const { return GetParam(index, 0); }
  int GetParam(int index, int subIndex) const;
  void ChangeParam(int index, int value) { ChangeParam(index, 0, value); }
  void ChangeParam(int index, int subIndex, int value);
  // Tests whether length is a valid set index: with two sets, 1 gives true and 2 gives false.
  bool IsParamLengthOver(int length) const { return static_cast<int>(Params().size()) > length; }
  bool IsParamSubLengthOver(int index, int subLength) const;
  std::string GetParamText(int index) const { return GetParamText(index, 0); }
  std::string GetParamText(int index, int subIndex) const;
  const std::vector<Param>& Params() const;

  // One battle draw below the rate (a percentage); a trial run draws nothing.
  bool IsActivationRandomAbility(int activationRate) const;
  void SetOwnerData(BattleObject* ownerObject);
  void SetOwnerData(std::shared_ptr<const CharacterDataBase> ownerCharacterData);

  // The group is held weakly: each talent of it holds this action.
  void SetSameTalents(const TalentList& talents) { m_sameGroupTalents.assign(talents.begin(), talents.end()); }
  // Both group lookups give an empty list until SetSameTalents has been called.
  TalentList GetGiveTypeTalent(int index) const;
  TalentList GetSameTypeTalent(int type) const;

  void AddLateFunction();
  void AddMainPhaseFunction();

 protected:
  // The undo of the last activation's lasting effect; Deactivate runs and drops it.
  void SetDeactivateAction(std::function<void()> action) { m_deactivateAction = std::move(action); }
  bool HasDeactivateAction() const { return static_cast<bool>(m_deactivateAction); }

  // Possibly shared with the row and other actions, so change it through ChangeParam and not in
  // place.
  cAbilityTalent::ParamSets m_param;
  std::vector<std::vector<std::string>> m_paramText;
  // Weak because strong pointers here would form a cycle with the talents that hold this action,
  // and neither would be freed.
  std::vector<std::weak_ptr<Talent>> m_sameGroupTalents;
  eSimultaneousPattern m_mainPhaseFunctionSimultaneousPattern = eSimultaneousPattern::Single;
  // Null until the first query with a range of 1 or more; then reused with a new centre and, if
  // needed, a new radius.
  std::shared_ptr<RangeData> m_rangeData;
  int m_actionType = 0;
  TalentDefine::Range m_range = TalentDefine::Range::Single;
  TalentDefine::Target m_target = TalentDefine::Target::None;
  // Created or taken over by Setup. It also holds the range's row, the owner data and its own copy
  // of the trial flag.
  std::shared_ptr<InvokingCondition> m_activateCondition;
  bool m_isTempMode = false;
  TalentDefine::TriggerTiming m_triggerTiming = TalentDefine::TriggerTiming::None;
  TalentDefine::ActivateTiming m_activateTiming = TalentDefine::ActivateTiming::None;
  BuffParamData::BuffTiming m_buffTiming = BuffParamData::BuffTiming::None;
  TalentDefine::RangeType m_rangeType = TalentDefine::RangeType::None;
  // Holds one undo at a time: setting a new one drops the old without running it.
  std::function<void()> m_deactivateAction;
  // The stored part of the priority; GetTalentPriority also weighs in the condition.
  int m_priority = 0;
  float m_paramRate = 0.f;
  // Set as the last step of Setup; Execute refuses to run while it is false.
  bool m_isSetUp = false;
};
