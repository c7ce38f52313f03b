#pragma once

// STAND-IN for the battle parts the scene's tick, phases, start-up and pause call that are not
// built yet: the HUD, the battle tutorial, the camera and the
// phase motions. The end-of-battle report goes to the battle end; talk events and the input cover
// go to the battle scene's own. The damage queue, the collision grid, the deploy-cost pool, the
// weather, the in-game timers and music and the player, token, buff, enemy, missile and
// damage-field managers are the real ones.
// Everything else has nothing to step and nothing to show: no motion has a template (so
// presentations end at once). The pause windows are the real ones. Each issue that builds one of
// these parts takes it out.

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
  void SortieCostAction() override;
  void WeatherAction() override;
  void BeforeAction(eBattleManager manager) override;
  void BuffAction() override;
  void CollisionAction() override;
  void Action(eBattleManager manager) override;
  void DamageFieldAction() override;
  void KillMetamorphosedChara() override;
  void InGameTimerAction() override;
  void PauseAllPerformer(bool pause) override;
  void SetStopMissile(bool stop) override;
  void SetStopDamageField(bool stop) override;
  void SetCoverPage(bool open) override;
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
  void PlayTalkEvent(const std::string& storyId, const std::string& chapterId, bool stopBgm,
                     std::function<void()> onEnd) override;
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
  void OpenPausePage(const std::string& prefabPath, PauseSetup setup) override;
  void OpenReplayPausePage(const std::string& prefabPath, std::function<void()> onLeave) override;
};
