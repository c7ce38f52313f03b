#pragma once

// STAND-IN for the battle parts the scene's tick, phases and main-phase runs call that are not
// built yet: the unit, token and timer managers, the HUD, the
// camera, the presentations, talk events. The end-of-battle report goes to the battle end. The damage queue, the collision
// grid and the buff, enemy, missile, damage-field and weather managers are the real ones. Everything else has nothing
// to step and nothing to show: no motion has a template (so presentations end at once), no talk
// event plays. Each issue that builds one of these parts takes it
// out.

#include "battle/scene/game/IBattleSceneParts.h"

class BattleScenePartsStandIn : public IBattleSceneParts {
 public:
  void UpdateAutoSkill() override;
  void UpdateGameTutorialStep() override {}
  int TutorialTimePauseCount() const override { return 0; }
  void ActionAnimInCaseOfInvalidPause(eBattleManager manager) override;
  void MissileAction() override;
  void DamageCalcAction() override;
  void SetScrollActive(bool) override {}
  bool IsCharacterGraspIconShowing() const override { return false; }
  bool IsPlayerInfoZoneShowing() const override { return false; }
  void SortieCostAction() override {}
  void WeatherAction() override;
  void BeforeAction(eBattleManager manager) override;
  void BuffAction() override;
  void CollisionAction() override;
  void Action(eBattleManager manager) override;
  void DamageFieldAction() override;
  void KillMetamorphosedChara() override {}
  void InGameTimerAction() override;
  void PauseAllPerformer(bool pause) override;
  void SetStopMissile(bool stop) override;
  void SetStopDamageField(bool stop) override;
  void SetCoverPage(bool) override {}
  void AdjustCharacterSpeed() override {}
  engine::Vector2 MainCameraPosition() const override { return {}; }
  float MainCameraOrthographicSize() const override { return 0.f; }
  bool IsExcludeAllBattleObject() const override;
  void CancelSelectPlayer() override {}
  void CancelActionViewSelect() override {}
  void ResetScrollStartPosition() override {}
  engine::Routine SetHeaderFooterAnimation(std::string) override { co_return; }
  std::shared_ptr<IPhaseMotion> CreateActionObject(eBattleMotionData) override { return nullptr; }
  float DefaultOrthographicRateScale() const override { return 1.f; }
  engine::Routine PlayDefeatEffect() override { co_return; }
  void ChangeBgm(int) override {}
  void PlayBattleResultBgm() override {}
  void PlaySe(int) override {}
  void PlayTalkEvent(const std::string&, const std::string&, bool, std::function<void()> onEnd) override {
    if (onEnd) onEnd();
  }
  void StartLoadAfterAction(bool) override {}
  void FlashingCores() override;
  bool IsCoreLifeRedZonePlaying() const override { return false; }
  void PlayCoreLifeRedZone() override {}
  void StopCoreLifeRedZone() override {}
  void FinishServerFunc(eGamePhase phase) override;
  void SetEnemyCountActive(bool) override {}
  void SetKillCounterActive(bool) override {}
  void SetStatusPanelActive(bool) override {}
  void SetKillCounterMax(int) override {}
  void SetKillCounterValue(int) override {}
  void ShowBuffLines(const std::vector<std::string>&) override {}
  void SetTargetInfoActiveChanged(std::function<void(bool)>) override {}
  void SetReplayBlockers(bool) override {}
  void SetAutoSkillButton(bool) override {}
  void SetupAutoSkillToggle(bool, int) override {}
  void SetTutorial() override {}
  void CloseBattle() override;
};
