#pragma once

#include <memory>

#include "battle/talents/actions/TalentAction.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// Actions that stage a battle for the player: scroll or zoom the map view while the battle is
// held, play effects on the map or on characters, and raise an omen on an enemy route.
// Positions are hundredths of a map unit, speeds hundredths of a map unit per step.

// Base of the scroll actions: the routine that moves the view to the target position.
class TalentActionScrollMap : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionScrollMap"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;

  engine::Vector2 TargetPosition() const { return mTargetPosition; }
  float Speed() const { return mSpeed; }

 protected:
  // One scroll per step, the first in the first step; a speed of 0 or less jumps.
  engine::Routine ScrollRoutine();
  // Sets the target and speed and holds the battle for the scroll.
  void StartScroll(engine::Vector2 target, int speedParam);

  engine::Vector2 mTargetPosition;
  float mSpeed = 0.f;
};

// 1039: to deploy point p0 at speed p1.
class TalentActionScrollMapByPoint : public TalentActionScrollMap {
 public:
  const char* ClassName() const override { return "TalentActionScrollMapByPoint"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1040: to (p0, p1) at speed p2.
class TalentActionScrollMapByPosition : public TalentActionScrollMap {
 public:
  const char* ClassName() const override { return "TalentActionScrollMapByPosition"; }
  int ParamRequiredCount() const override { return 3; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1050: to the deploy point whose treasure set the talent off, at speed p0.
class TalentActionScrollMapByThisPoint : public TalentActionScrollMap {
 public:
  const char* ClassName() const override { return "TalentActionScrollMapByThisPoint"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1049: back to the battle's default view position at speed p0.
class TalentActionScrollMapReturn : public TalentActionScrollMap {
 public:
  const char* ClassName() const override { return "TalentActionScrollMapReturn"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1042: a zoom of p0 in all, in p1 equal pinch steps.
class TalentActionZoomMap : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionZoomMap"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// Base of the positional effects; set off by a death or loss it plays at once.
class TalentActionPlayEffect : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionPlayEffect"; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  // The effect of row effectIndex at the position; a missing row or template is logged.
  static void PlayEffect(engine::Vector3 position, int effectIndex);
};

// 1052: effect p1 at deploy point p0.
class TalentActionPlayEffectByPoint : public TalentActionPlayEffect {
 public:
  const char* ClassName() const override { return "TalentActionPlayEffectByPoint"; }
  int ParamRequiredCount() const override { return 2; }
  int ExtraEffectIndex() const override { return GetParam(1); }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1051: effect p2 at (p0, p1).
class TalentActionPlayEffectByPosition : public TalentActionPlayEffect {
 public:
  const char* ClassName() const override { return "TalentActionPlayEffectByPosition"; }
  int ParamRequiredCount() const override { return 3; }
  int ExtraEffectIndex() const override { return GetParam(2); }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1053: effect p0 on the target character, offset kind p1 (default 1), following it when p2 > 0.
class TalentActionPlayCharacterEffect : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionPlayCharacterEffect"; }
  int ParamRequiredCount() const override { return 1; }
  int ExtraEffectIndex() const override { return GetParam(0); }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1060: omen p1 at the omen position of enemy route p0, pointing at the route's first point.
class TalentActionAppOmen : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionAppOmen"; }
  int ParamRequiredCount() const override { return 2; }
  int OmenIconIndex() const override { return GetParam(1); }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
