#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/game/IBattleSceneParts.h"
#include "engine/core/GameObject.h"

class CharacterMoveRouteView;
class GameSceneScreen;
class MapZoomButtonsView;
class TimelineDrawObject;
class PlayerActionView;
class PlayerIconScrollView;
class PlayerInfoZone;
class PlayerRangeView;
class SortieDataView;
class TargetInfoZone;

// The battle parts the scene steps and shows: the object managers, the HUD views of the late
// start, the battle screen (header and footer, phase and star motions, defeat effect, core red
// zone, endless counters, replay blockers, automatic-skill button), battle sounds, the battle
// tutorial's templates and hooks, talks, the input cover, the pause and talent windows, the
// end-of-battle report and the map camera (the scroll camera on the main camera). Every HUD piece
// is optional: a missing template is logged once and the battle runs without it. None of this
// touches the battle's randomness or tick state.
class BattleSceneParts : public IBattleSceneParts {
 public:
  BattleSceneParts();
  ~BattleSceneParts() override;

  // Steps of the tick.
  void UpdateAutoSkill() override;
  void ActionAnimInCaseOfInvalidPause(eBattleManager manager) override;
  void MissileAction() override;
  void DamageCalcAction() override;
  bool IsCharacterGraspIconShowing() const override;
  bool IsPlayerInfoZoneShowing() const override;
  void SortieCostAction() override;
  void WeatherAction() override;
  void BeforeAction(eBattleManager manager) override;
  void BuffAction() override;
  void CollisionAction() override;
  void Action(eBattleManager manager) override;
  void DamageFieldAction() override;
  void KillMetamorphosedChara() override;
  void InGameTimerAction() override;

  // Holding the battle.
  void PauseAllPerformer(bool pause) override;
  void SetStopMissile(bool stop) override;
  void SetStopDamageField(bool stop) override;
  void SetCoverPage(bool open) override;
  // The dragged figure keeps its own pace whatever speed the battle runs at.
  void AdjustCharacterSpeed() override;

  // The map camera; without a main camera the battle runs unscrolled at the origin.
  void SetScrollActive(bool active) override;
  engine::Vector2 MainCameraPosition() const override;
  float MainCameraOrthographicSize() const override;
  void ResetScrollStartPosition() override;
  float DefaultOrthographicRateScale() const override;

  // The phase presentations.
  engine::Routine SetHeaderFooterAnimation(eGamePhase phase) override;
  engine::Routine CreateActionObject(eBattleMotionData motion,
                                     std::function<void(std::shared_ptr<IPhaseMotion>)> made) override;
  engine::Routine PlayDefeatEffect() override;
  bool IsCoreLifeRedZonePlaying() const override;
  void PlayCoreLifeRedZone() override;
  void StopCoreLifeRedZone() override;

  // The header's numbers and the scene-wide hit of the core.
  void ShowCoreLife(int coreLife) override;
  void PlayCoreLifeDamage() override;
  void ShowTotalEnemyCount(int count) override;
  void ShowRewardNumber() override;
  // The map offers battle members: the switch button shows, off.
  void ShowSwitchBattleMemberButton() override;

  // Back to the board game; the board-game scene is found through the service locator.
  void CallSugorokuFromBattle(int evaluation, bool restart) override;

  // Battle sounds.
  void ChangeBgm(int bgmId) override;
  void PlayBattleResultBgm() override;
  void PlaySe(int seId) override;

  // The endless-mode HUD.
  void SetEnemyCountActive(bool active) override;
  void SetKillCounterActive(bool active) override;
  void SetStatusPanelActive(bool active) override;
  void SetKillCounterMax(int max) override;
  void SetKillCounterValue(int value) override;
  void ShowBuffLines(const std::vector<std::string>& lines) override;

  // Asked at the entry, before the screen has loaded: kept and applied when it arrives.
  void SetReplayBlockers(bool show) override;
  void SetAutoSkillButton(bool show) override;
  void SetupAutoSkillToggle(bool isOn, int id) override;

  // Phases, talks and the report.
  bool IsExcludeAllBattleObject() const override;
  void CancelSelectPlayer() override;
  void CancelActionViewSelect() override;
  void PlayTalkEvent(const std::string& storyId, const std::string& chapterId, bool stopBgm,
                     std::function<void()> onEnd) override;
  void FlashingCores() override;
  void FinishServerFunc(eGamePhase phase) override;
  void CloseBattle() override;

  // The HUD and the tutorial.
  engine::Routine SetupBattleHud(bool isReplay, bool isEndless) override;
  engine::Routine SetupTutorialTemplates() override;
  void SetPlayerIconTrigger(bool on) override;
  void RefreshPlayerIcons() override;
  void OpenHelpWindow(int helpWindowId, std::function<void()> onClosed) override;
  void OpenMessagePopup(int messageKey, std::function<void()> onClosed) override;
  void CloseBattleHud() override;
  // Told on each show and hide of the enemy panel (also before the panel exists).
  void SetTargetInfoActiveChanged(std::function<void(bool active)> callback) override;
  void OpenPausePage(const std::string& prefabPath, PauseSetup setup) override;
  void OpenReplayPausePage(const std::string& prefabPath, std::function<void()> onLeave) override;

  // The deploy bar is part of the scene's own screen: found once the scene has built it.
  engine::Ref<PlayerIconScrollView> IconScrollView() const;
  const engine::Ref<PlayerInfoZone>& InfoZone() const { return m_playerInfoZone; }
  const engine::Ref<PlayerActionView>& ActionView() const { return m_playerActionView; }
  const engine::Ref<TargetInfoZone>& TargetZone() const { return m_targetInfoZone; }
  const engine::Ref<MapZoomButtonsView>& MapZoomButtons() const { return m_mapZoomButtonsView; }
  const engine::Ref<GameSceneScreen>& Screen() const { return m_screen; }
  engine::Routine SetupMapZoomButtons() override;
  // The special-skill cut-in's layer.
  void SetupBattleInput() override;

  // Where the HUD views go: the header and footer of the scene's top canvas ("Common/Header",
  // "Common/Footer"), or the main canvas while the scene has no such bar.
  static constexpr const char* HeaderPath = "Common/Header";
  static constexpr const char* FooterPath = "Common/Footer";
  static constexpr const char* MapZoomButtonsPath = "UI/Game/Game_MapZoomButtons.prefab";

 private:
  // Loads the template and gives back its first T, or none (logged once per path).
  template <class T>
  engine::Routine LoadView(std::string path, engine::Ref<T>& out, engine::Transform* parent);
  void BindGraspIcon();
  void AttachToInput();
  void BindTargetInfoActiveChanged();
  // Binds the loaded screen to the presentations and applies what was asked before it came.
  void ApplyScreen();
  void ApplyEntryState();

  engine::Ref<PlayerInfoZone> m_playerInfoZone;
  engine::Ref<TargetInfoZone> m_targetInfoZone;
  engine::Ref<SortieDataView> m_sortieDataView;
  engine::Ref<PlayerActionView> m_playerActionView;
  engine::Ref<CharacterMoveRouteView> m_moveRouteView;
  std::shared_ptr<PlayerRangeView> m_playerRangeView;
  engine::Ref<MapZoomButtonsView> m_mapZoomButtonsView;
  std::function<void(bool)> m_targetInfoActiveChanged;
  std::vector<std::string> m_missingLogged;
  engine::Ref<GameSceneScreen> m_screen;
  engine::Ref<TimelineDrawObject> m_coreLifeRedZone;
  // Set once the core-hit template failed to load (the loader logged it): later hits ask no more.
  // Shared with the hit routines, which may outlive the parts.
  std::shared_ptr<bool> m_coreLifeDamageMissing = std::make_shared<bool>(false);
  struct EntryState {
    bool replayBlockers = false;
    bool autoSkillButton = true;
    bool toggleSet = false;
    bool toggleOn = false;
    int toggleId = 0;
  } m_entry;
};
