#pragma once

#include <functional>
#include <vector>

#include "battle/talents/actions/TalentAction.h"
#include "battle/talents/actions/TalentActionNotBuiltYet.h"

// The buff action family: where its classes sit in the tree, the parameter count of the
// parameter buffs and the activate timings buffs run at. Placing the buffs themselves is not built
// yet (see TalentActionNotBuiltYet).

// Base of every action that puts buffs on objects. Multi and all ranges test their condition per
// object inside the area buff, so Execute tests it only for a single range.
class TalentActionAddBuff : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionAddBuff"; }
  bool IsConditionCheck() const override { return m_range == TalentDefine::Range::Single; }
  // The buff table: attack and block triggers run before the damage calculation, sortie, death
  // and attribute-match triggers at once.
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;

 protected:
  std::vector<std::function<void()>> m_deactivateActions;
};

class TalentActionAddParamBuff : public TalentActionNotBuiltYet<TalentActionAddBuff> {
 public:
  const char* ClassName() const override { return "TalentActionAddParamBuff"; }
  int ParamRequiredCount() const override { return 1; }
};

class TalentActionSortConfigFixed : public TalentActionAddParamBuff {
 public:
  const char* ClassName() const override { return "TalentActionSortConfigFixed"; }
};

class TalentActionAddStatusBuff : public TalentActionNotBuiltYet<TalentActionAddBuff> {
 public:
  const char* ClassName() const override { return "TalentActionAddStatusBuff"; }
};

#define PAV_TALENT_STATUS_ACTIONS(X)              \
  X(507, TalentActionAddBind)                     \
  X(512, TalentActionAddStun)                     \
  X(513, TalentActionAddPetrifaction)             \
  X(514, TalentActionAddSpiderNet)                \
  X(515, TalentActionAddPoison)                   \
  X(516, TalentActionAddBlowOff)                  \
  X(517, TalentActionAddKnockBack)                \
  X(518, TalentActionAddTentacle)                 \
  X(521, TalentActionAwakeAttrAbility)            \
  X(522, TalentActionAddBurn)                     \
  X(523, TalentActionAddScratch)                  \
  X(524, TalentActionAddFrozen)                   \
  X(525, TalentActionAddDarkness)

#define PAV_TALENT_STATUS_CLASS(id, cls)                               \
  class cls : public TalentActionAddStatusBuff {                       \
   public:                                                             \
    const char* ClassName() const override { return #cls; }            \
  };
PAV_TALENT_STATUS_ACTIONS(PAV_TALENT_STATUS_CLASS)
#undef PAV_TALENT_STATUS_CLASS
