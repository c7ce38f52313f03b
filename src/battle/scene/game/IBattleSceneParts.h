#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/phases/eBattleMotionData.h"
#include "battle/core/phases/eGamePhase.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"

// The object managers the tick steps, in the order they step.
enum class eBattleManager : int { Player = 0, Enemy = 1, Token = 2 };

// A phase or star motion wrapped as a timeline draw object: it plays once, tells its end and
// then destroys itself.
class IPhaseMotion {
 public:
  virtual ~IPhaseMotion() = default;
  virtual void SetScale(float scale) = 0;
  virtual void Play(std::function<void()> onEnd) = 0;
};

// What the battle scene's tick, phases and main-phase runs call in the battle's other parts:
// the object managers, the HUD, the camera, the presentations, talk events and the report.
// Found through the service locator; the composition root binds it.
class IBattleSceneParts {
 public:
  static constexpr const char* kServiceName = "battle scene parts service";
  virtual ~IBattleSceneParts() = default;

  // Steps of the tick.
  virtual void UpdateAutoSkill() = 0;
  virtual void ActionAnimInCaseOfInvalidPause(eBattleManager manager) = 0;
  virtual void MissileAction() = 0;
  virtual void DamageCalcAction() = 0;
  virtual void SetScrollActive(bool active) = 0;
  virtual bool IsCharacterGraspIconShowing() const = 0;
  virtual bool IsPlayerInfoZoneShowing() const = 0;
  virtual void SortieCostAction() = 0;
  virtual void WeatherAction() = 0;
  virtual void BeforeAction(eBattleManager manager) = 0;
  virtual void BuffAction() = 0;
  virtual void CollisionAction() = 0;
  virtual void Action(eBattleManager manager) = 0;
  virtual void DamageFieldAction() = 0;
  virtual void KillMetamorphosedChara() = 0;
  virtual void InGameTimerAction() = 0;

  // Holding the battle for a main-phase run.
  virtual void PauseAllPerformer(bool pause) = 0;  // units, enemies, tokens and effect particles
  virtual void SetStopMissile(bool stop) = 0;
  virtual void SetStopDamageField(bool stop) = 0;
  virtual void SetCoverPage(bool open) = 0;
  virtual void AdjustCharacterSpeed() = 0;
  virtual engine::Vector2 MainCameraPosition() const = 0;
  virtual float MainCameraOrthographicSize() const = 0;

  // Phases and presentations.
  virtual bool IsExcludeAllBattleObject() const = 0;
  // Cancels the unit, enemy and dragged-figure selection in the info zone, action and range views.
  virtual void CancelSelectPlayer() = 0;
  // Cancels what the unit action view itself has selected.
  virtual void CancelActionViewSelect() = 0;
  virtual void ResetScrollStartPosition() = 0;
  // Plays the phase's animation on the header and footer bars and ends when both have played it.
  virtual engine::Routine SetHeaderFooterAnimation(eGamePhase phase) = 0;
  // Loads the motion and hands it to made, or none when the motion has no template.
  virtual engine::Routine CreateActionObject(eBattleMotionData motion,
                                             std::function<void(std::shared_ptr<IPhaseMotion>)> made) = 0;
  virtual float DefaultOrthographicRateScale() const = 0;
  // Plays the defeat effect on the top UI layer until its timeline ends, then removes it.
  virtual engine::Routine PlayDefeatEffect() = 0;
  virtual void ChangeBgm(int bgmId) = 0;
  virtual void PlayBattleResultBgm() = 0;
  virtual void PlaySe(int seId) = 0;
  // Shows a talk event and calls onEnd when it is over.
  virtual void PlayTalkEvent(const std::string& storyId, const std::string& chapterId, bool stopBgm,
                             std::function<void()> onEnd) = 0;
  virtual void FlashingCores() = 0;
  virtual bool IsCoreLifeRedZonePlaying() const = 0;
  virtual void PlayCoreLifeRedZone() = 0;
  // Stops the red zone and gives the number its white colour and scale 1 back.
  virtual void StopCoreLifeRedZone() = 0;
  virtual void FinishServerFunc(eGamePhase phase) = 0;

  // The endless-mode HUD.
  virtual void SetEnemyCountActive(bool active) = 0;
  virtual void SetKillCounterActive(bool active) = 0;
  virtual void SetStatusPanelActive(bool active) = 0;
  virtual void SetKillCounterMax(int max) = 0;
  virtual void SetKillCounterValue(int value) = 0;
  virtual void ShowBuffLines(const std::vector<std::string>& lines) = 0;
  // Tells each show or hide of the target information zone.
  virtual void SetTargetInfoActiveChanged(std::function<void(bool active)> callback) = 0;

  // Entry and close.
  virtual void SetReplayBlockers(bool show) = 0;
  virtual void SetAutoSkillButton(bool show) = 0;
  // Puts the automatic-skill toggle into its initial state and gives it its id.
  virtual void SetupAutoSkillToggle(bool isOn, int id) = 0;
  // Clears the battle-scoped managers the scene itself does not own.
  virtual void CloseBattle() = 0;

  // Start-up of the HUD pieces, weather, tutorial templates, camera and touch handlers that the
  // late start builds around the battle; each ends when its pieces are loaded. A part not built
  // yet builds nothing, and the battle runs without it.
  virtual engine::Routine SetupBattleHud(bool isReplay, bool isEndless) {
    (void)isReplay;
    (void)isEndless;
    co_return;
  }
  virtual engine::Routine SetupWeather() { co_return; }
  // The map zoom buttons, for maps that zoom; hidden until the header and footer have come in.
  virtual engine::Routine SetupMapZoomButtons() { co_return; }
  virtual engine::Routine SetupTutorialTemplates() { co_return; }
  // After the start-up: the special-skill cut-in and the unit tap handlers.
  virtual void SetupBattleInput() {}
  virtual void ShowSwitchBattleMemberButton() {}
  virtual void ShowCoreLife(int coreLife) { (void)coreLife; }
  // The scene-wide hit shown when the core takes damage.
  virtual void PlayCoreLifeDamage() {}
  virtual void ShowTotalEnemyCount(int count) { (void)count; }
  virtual void ShowRewardNumber() {}
  virtual void SetPlayerIconTrigger(bool on) { (void)on; }
  // Redraws the deploy icons (the tutorial forced some to look ready or took that back).
  virtual void RefreshPlayerIcons() {}
  // The help window of a help record, and a popup with a message key's title and text and an OK
  // button, for talents. onClosed runs once the page has closed, or at once when it cannot open.
  virtual void OpenHelpWindow(int helpWindowId, std::function<void()> onClosed) {
    (void)helpWindowId;
    if (onClosed) onClosed();
  }
  virtual void OpenMessagePopup(int messageKey, std::function<void()> onClosed) {
    (void)messageKey;
    if (onClosed) onClosed();
  }
  // Resets the scroll camera's scroll and zoom and takes the HUD views down.
  virtual void CloseBattleHud() {}

  // The pause pages. onReady runs when the page is shown; closing the page resumes the battle.
  struct PauseSetup {
    std::function<void()> retireAction;
    std::string retirePagePrefabName;  // empty: the pause page's own
    bool hideRetryButton = false;
    std::function<void()> deckOrganizationRetryAction;
    std::string retryMessage;
  };
  virtual void OpenPausePage(const std::string& prefabPath, PauseSetup setup) {
    (void)prefabPath;
    (void)setup;
  }
  virtual void OpenReplayPausePage(const std::string& prefabPath, std::function<void()> onLeave) {
    (void)prefabPath;
    (void)onLeave;
  }
  // Back to the board game from its battle; restart lets the player change the deck and fight
  // the cell again.
  virtual void CallSugorokuFromBattle(int evaluation, bool restart) {
    (void)evaluation;
    (void)restart;
  }
};
