#pragma once

#include <memory>
#include <vector>

#include "account/battle/BuffParamData.h"
#include "battle/talents/actions/TalentAction.h"
#include "battle/talents/definitions/TalentDefine.h"

class TalentStatistics;

// A talent's action with its timing gate and activation counters. A row whose type id names no
// action is rejected here: the data then holds no action and never runs.
class TalentData {
 public:
  TalentData(int type, cAbilityTalent::ParamSets param, std::shared_ptr<InvokingCondition> invokingCondition,
             TalentDefine::TriggerTiming timing, BuffParamData::BuffTiming buffTiming, TalentDefine::RangeType rangeType,
             eSimultaneousPattern simultaneousPattern, float paramRate, int priority);
  // The same around an action made elsewhere (none: a rejected row), set up here.
  TalentData(std::shared_ptr<TalentAction> action, int type, cAbilityTalent::ParamSets param,
             std::shared_ptr<InvokingCondition> invokingCondition, TalentDefine::TriggerTiming timing,
             BuffParamData::BuffTiming buffTiming, TalentDefine::RangeType rangeType,
             eSimultaneousPattern simultaneousPattern, float paramRate, int priority);
  TalentData(const TalentData&) = delete;
  TalentData& operator=(const TalentData&) = delete;
  virtual ~TalentData() = default;

  bool HasAction() const { return m_talentAction != nullptr; }
  // The one activate timing this data acts at, fixed with its action; Max for data without one,
  // whose own Action may answer any timing.
  TalentDefine::ActivateTiming ActsAt() const {
    return m_talentAction != nullptr ? m_talentAction->ActivateTiming() : TalentDefine::ActivateTiming::Max;
  }
  const std::shared_ptr<TalentAction>& GetTalentAction() const { return m_talentAction; }

  // One gated activation at an activate timing.
  virtual bool Action(TalentDefine::ActivateTiming activateTiming, BattleObject* owner, BattleObject* guest,
                      TalentOption* option);

  int TalentType() const { return m_talentAction != nullptr ? m_talentAction->TalentType() : 0; }
  TalentDefine::TriggerTiming GetTriggerTiming() const;
  bool IsRangeSelf() const { return m_talentAction != nullptr && m_talentAction->IsRangeSelf(); }
  int TotalActivateCount() const;
  bool IsAddParamBuff() const;

  int ExtraPlayerIndex() const { return Get(&TalentAction::ExtraPlayerIndex, -1); }
  int ExtraEnemyIndex() const { return Get(&TalentAction::ExtraEnemyIndex, -1); }
  std::vector<int> ExtraEnemyIndexes() const { return Get(&TalentAction::ExtraEnemyIndexes, {}); }
  int ExtraTokenIndex() const { return Get(&TalentAction::ExtraTokenIndex, -1); }
  std::vector<int> ExtraTokenIndexes() const { return Get(&TalentAction::ExtraTokenIndexes, {}); }
  int ExtraBomIndex() const { return Get(&TalentAction::ExtraBomIndex, -1); }
  int ExtraMissileIndex() const { return Get(&TalentAction::ExtraMissileIndex, -1); }
  std::vector<int> ExtraMissileIndexes() const { return Get(&TalentAction::ExtraMissileIndexes, {}); }
  int ExtraSpecialMissileIndex() const { return Get(&TalentAction::ExtraSpecialMissileIndex, -1); }
  std::vector<int> ExtraSpecialMissileIndexes() const { return Get(&TalentAction::ExtraSpecialMissileIndexes, {}); }
  int ExtraDamageFieldIndex() const { return Get(&TalentAction::ExtraDamageFieldIndex, -1); }
  std::vector<int> ExtraDamageFieldIndexes() const { return Get(&TalentAction::ExtraDamageFieldIndexes, {}); }
  int ExtraEffectIndex() const { return Get(&TalentAction::ExtraEffectIndex, -1); }
  std::vector<int> ExtraEffectIndexes() const { return Get(&TalentAction::ExtraEffectIndexes, {}); }
  int OmenIconIndex() const { return Get(&TalentAction::OmenIconIndex, -1); }
  bool IsPlayAttack() const { return Get(&TalentAction::IsPlayAttack, false); }
  std::vector<TalentDefine::ExtraResourceType> ExtraResourceTypes() const {
    return Get(&TalentAction::ExtraResourceTypes, {});
  }
  std::vector<TalentDefine::ExtraResourceType> ExtraTalentResourceTypes() const {
    return Get(&TalentAction::ExtraTalentResourceTypes, {});
  }
  TalentAction::TalentList ExtraTalents() const { return Get(&TalentAction::ExtraTalents, {}); }

  bool CheckActivateCondition(BattleObject* owner, BattleObject* guest) const;
  int GetParam(int index) const { return m_talentAction != nullptr ? m_talentAction->GetParam(index) : 0; }
  bool IsParamLengthOver(int length) const { return m_talentAction != nullptr && m_talentAction->IsParamLengthOver(length); }
  void SetTempMode(bool set);
  void SetSameTalents(const TalentAction::TalentList& talents);
  void SetOwnerData(BattleObject* ownerObject);
  void SetOwnerData(std::shared_ptr<const CharacterDataBase> ownerCharacterData);
  void Deactivate();
  void SetStatistics(std::shared_ptr<TalentStatistics> statistics) { m_statistics = std::move(statistics); }
  const std::shared_ptr<TalentStatistics>& Statistics() const { return m_statistics; }

  int ActivateCount = 0;
  bool IsActiveForBackAttack = false;

  // Every counted activation of the current battle, folded into one number as it happens (the
  // type, both counters after it and the owner's index): the state hash takes the talents'
  // counters in through it instead of walking every object's talent lists each tick.
  struct Activations {
    uint64_t count = 0;
    uint64_t sum = 0;
  };
  static const Activations& CountedActivations();
  // A battle counts its own from its start.
  static void ClearCountedActivations();

 protected:
  // For talent data that carries its own behaviour instead of an action.
  TalentData() = default;

 private:
  template <class R>
  R Get(R (TalentAction::*op)() const, R fallback) const {
    return m_talentAction != nullptr ? ((*m_talentAction).*op)() : fallback;
  }

  void NoteActivation(const BattleObject* owner) const;

  std::shared_ptr<TalentAction> m_talentAction;
  std::shared_ptr<TalentStatistics> m_statistics;
};
