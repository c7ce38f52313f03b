#pragma once

#include <memory>
#include <string>

#include "battle/talents/actions/TalentAction.h"

// Actions on the battle's surroundings rather than its fighters: weather, music, drops, reward
// rates and the treasure of a deploy point.

// 1061: sets weather p0 with ex-ability p1 for p2 ticks (-1: lasting) at priority p3, after the
// units' actions.
class TalentActionChangeWeather : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangeWeather"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  void ExecuteLateFunction() override;
};

// 1023: resists weather p0 when the weather check asks for it.
class TalentActionResistWeather : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionResistWeather"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::CheckWeather; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1113: plays music p0 at priority p2; p1 > 0 ends it after p1 ticks, p1 = 0 with the talent,
// p1 < 0 never by itself.
class TalentActionChangeBgm : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangeBgm"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1029: drops item p0 with a chance of p1 percent.
class TalentActionDropItem : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionDropItem"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1036: raises the gold rate by p0.
class TalentActionChangeGoldRate : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangeGoldRate"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1035: raises the player experience rate by p0.
class TalentActionChangePlayerExpRate : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangePlayerExpRate"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1048: opens the treasure of the deploy point that raised it; p0 names the kind (as text) and
// the position of the quest drop reward (as number), p1 the drop item key.
class TalentActionGetTreasureItem : public TalentAction {
 public:
  static constexpr int ToastDelayTicks = 12;
  const char* ClassName() const override { return "TalentActionGetTreasureItem"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
  int TargetSummonPoint() const { return mTargetSummonPoint; }

  static bool IsTreasureKind(const std::string& kind);

  // How far one opening got: the box opens whatever the kind; the reward needs all the rest.
  enum class TreasureStep { NoPoint, Opened, Dropped, Rewarded };
  TreasureStep OpenTreasure();

 private:
  int mTargetSummonPoint = -1;
};
