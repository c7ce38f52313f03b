#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/mainphase/MainPhaseFunctionData.h"
#include "battle/core/phases/eGamePhase.h"
#include "battle/scene/entry/PlayBattleData.h"
#include "battle/scene/game/IBattleSceneParts.h"
#include "battle/scene/game/ReserveTimeManage.h"
#include "boot/BaseScene.h"
#include "engine/core/GameObject.h"
#include "masterdata/quest/QuestData.h"

class UnitBasisData;
class BattleArt;
class PlayerData;
class BattleStartPresentation;
class BattleInput;
class BattleTalkEvent;
class BattleCoverPage;

// The battle scene: its entry points and boot record, the fixed-step tick, the phases with their
// end tests, and the main-phase function runs that hold the battle while talents play out.
class GameScene : public BaseScene {
 public:
  static constexpr int GameMaxSpeed = 3;
  static constexpr int CoreLifeRedZoneCount = 3;
  static constexpr int StartFadeOutActionTime = 30;
  static constexpr int HeaderFooterStartCallTime = 20;
  static constexpr int HeaderFooterResultCallTime = 30;
  static constexpr int ResultConnectWaitLowestTime = 5;
  static constexpr float SlowMotionTimeScale = 0.3f;
  static constexpr int EndlessKillLimit = 999;
  // The star motion follows the victory motion after 17 ticks of engine time.
  static constexpr float StarMotionDelaySeconds = 0.56666666f;
  static constexpr int StartSeId = 1034;

  GameScene();

  // Entry points.
  static void CallGameScene(int questId, bool playScenario, const std::string& txid,
                            const std::vector<ServerData::PlayerSubSkill>* subSkillList, bool isReplay, bool useReplayUnit,
                            bool playPreAdv, int questMode, std::shared_ptr<IBoardGameBattle> sugorokuContext);
  // False (with a logged reason) when the replay could not start; the caller's screen stays.
  static bool PlayReplay(int questId, const std::string& replay, const std::string& replayFileName, int defeatMax,
                         bool isDebug);
  static void Retry();
  // Saves the quest as the selected one and moves to the battle scene with its boot record.
  static void StartBattle(int questId, int questMode, bool playScenario, const std::string& txid,
                          std::vector<int> prizeSubSkillIds, bool isReplay, bool useReplayUnit);
  static PlayBattleData& GetPlayBattleData();
  static bool IsSugorokuBattle();
  // The live battle scene, none outside a battle.
  static engine::Ref<GameScene> Find();
  // Registers the engine scene of the battle.
  static void RegisterScene();
  // A new instance of the draw object; the map manager creates its NPCs with it.
  static engine::Ref<BattleArt> CreateShowNPCEffect(const engine::Ref<BattleArt>& drawObject);

  pav::resource::preload::PreloadType PreloadType() const override { return pav::resource::preload::PreloadType::Game; }
  bool CanPlayScenario(eGamePhase phase) const;
  bool IsTutorialBattle() const;
  // The battle tutorial: the step of the quest (at boot), the step changes of each running tick,
  // and a chain of tutorial messages played while the battle is suspended.
  void SetTutorial();
  void UpdateGameTutorialStep();
  engine::Routine PlayTutorialMessage(int msgId);
  static bool IsDeckStep();

  // One battle tick; the engine calls it once per fixed step, and a driver may call it back to
  // back: nothing in it waits for frame or real time.
  void ActFixedUpdate() override;
  void UpdateGameSpeed();
  void ChangeGameSpeed(int changeSpeed);
  void UpdateLateFunction();
  void AddReserveTimeFunction(int delay, std::function<void()> function);
  void StopAllPerformer();
  void StartAllPerformer();

  // Phases.
  void ChangePhase(eGamePhase phase);
  void LateUpdateMainPhase();
  void OnCallNextGroup();
  void ActionPhaseObject(eGamePhase phase, std::function<void()> callback);
  void UpdateCoreLifeAnimation();
  void SetupEndless();
  void OnTargetKillCountChanged(int killCount);
  // Shows a talk event in phase Event when the battle plays its stories and both ids are set;
  // otherwise calls onEnd at once.
  void CallTalkEvent(const std::string& storyId, const std::string& chapterId, bool stopBgm, std::function<void()> onEnd);

  // Start-up: the pass at battle time -1 that the late start runs before phase Start.
  engine::Routine SetupStartGameTime();
  const std::vector<std::shared_ptr<PlayerData>>& PossessPlayerList() const { return m_possessPlayerList; }

  // Start presentation.
  void StartLoadAfterAction(bool isFade);
  BattleStartPresentation& Presentation();

  // Input, talks and the input cover; each is made on first use and lives with the scene.
  BattleInput& Input();
  BattleTalkEvent& TalkEvent();
  BattleCoverPage& CoverPage();

  // Pause menu and retire.
  void OnMenuButton();
  void OnRetire();
  void OnDeckOrganizationRetry();
  void OnReplayFinish();

  // Main-phase functions.
  bool UpdateMainPhaseFunction(engine::Routine& routine);
  void WaitMainPhaseFunction();

  eGamePhase Phase() const { return m_Phase; }
  int GameSpeed() const { return m_GameSpeed; }
  bool IsMainPhaseFunctionDoing() const { return m_IsMainPhaseFunctionDoing; }
  bool IsMainPhaseFunctionCalling() const { return m_IsMainPhaseFunctionCallingFlag; }
  const std::shared_ptr<MainPhaseFunctionData>& GetMainPhaseFunctionData() const { return m_MainPhaseFunctionData; }
  int ReserveTimeFunctionCount() const { return static_cast<int>(m_ReserveTimeFunctionList.size()); }
  void SetTimeUpdateFlag(bool flag) { m_TimeUpdateFlag = flag; }
  // Gives a talk's interrupted phase back without the entry work of ChangePhase.
  void RestorePhase(eGamePhase phase) { m_Phase = phase; }
  bool TimeUpdateFlag() const { return m_TimeUpdateFlag; }
  void SetAutoSkill(bool on) { m_IsAutoSkill = on; }
  void SetGameSpeedButtons(std::vector<engine::Ref<engine::GameObject>> buttons) { m_GameSpeedButtons = std::move(buttons); }

  // What the boot action fixed.
  int QuestId() const { return m_questId; }
  int QuestMode() const { return m_questMode; }
  const std::string& Txid() const { return m_txid; }
  bool PlayScenario() const { return m_playScenario; }
  const std::vector<int>& PrizeSubSkillIds() const { return m_prizeSubSkillIds; }
  bool IsReplay() const { return m_isReplay; }
  bool IsDebugReplay() const { return m_isDebugReplay; }
  const std::optional<QuestData>& GetQuestData() const { return m_QuestData; }
  // The battle's quest data; the boot action sets it.
  void SetQuestData(std::optional<QuestData> quest);
  const std::vector<std::shared_ptr<UnitBasisData>>& FormationUnitArray() const { return m_formationUnitArray; }
  const std::shared_ptr<UnitBasisData>& FormationRentalUnit() const { return m_formationRentalUnit; }
  const std::shared_ptr<UnitBasisData>& FormationBom() const { return m_formationBom; }
  const std::vector<int>& AutoSkillDisabledUnitIds() const { return m_autoSkillDisabledUnitIds; }
  bool EnableBomStaticBuff() const { return m_enableBomStaticBuff; }
  int BomLvSum() const { return m_bomLvSum; }
  int PossBomNum() const { return m_possBomNum; }

 protected:
  engine::Routine ActBootAction(std::string actionName) override;
  engine::Routine ActLateStart() override;
  void ActClose() override;
  void ActDestroy() override;
  void ActUpdate() override;
  void ActOnApplicationPause(bool pause) override;
  bool ActOnClick(const std::string& senderName) override;
  void ActOnDown(const std::string& senderName) override;
  void ActOnUp(const std::string& senderName) override;
  bool ActOnLongClickMove(const std::string& senderName) override;
  bool ActOnBackFunction() override;

 private:
  static IBattleSceneParts& Parts();
  static void MoveToGame(const std::string& bootText);

  engine::Routine MainPhaseFunctionRun();
  static engine::Routine CoActionPhaseObject(engine::Ref<GameScene> self, eGamePhase phase, std::function<void()> callback);
  void OpeningContinuation();
  void ClosingContinuation(eGamePhase phase);
  void FixFormationFromDeck();
  void FixFormationFromReplay();
  void RunReservedActions();

  // Tick.
  eGamePhase m_Phase = eGamePhase::None;
  int m_GameSpeed = 1;
  bool m_TimeUpdateFlag = true;
  bool m_IsMainPhaseFunctionCallingFlag = false;
  bool m_IsMainPhaseFunctionDoing = false;
  bool m_IsOldMainPhaseFunctionDoing = false;
  bool m_IsAutoSkill = false;
  std::vector<engine::Ref<engine::GameObject>> m_GameSpeedButtons;
  std::vector<ReserveTimeManage> m_ReserveTimeFunctionList;
  std::shared_ptr<MainPhaseFunctionData> m_MainPhaseFunctionData;
  int m_lastTargetKillCount = -1;
  std::vector<std::shared_ptr<PlayerData>> m_possessPlayerList;
  std::shared_ptr<BattleStartPresentation> m_presentation;
  std::shared_ptr<BattleInput> m_input;
  std::shared_ptr<BattleTalkEvent> m_talkEvent;
  std::shared_ptr<BattleCoverPage> m_coverPage;
  bool m_isClosed = false;
  bool m_isEndlessSetup = false;

  // Boot record.
  int m_questId = 0;
  int m_questMode = 0;
  std::string m_txid;
  bool m_playScenario = false;
  std::vector<int> m_prizeSubSkillIds;
  bool m_isReplay = false;
  bool m_isDebugReplay = false;
  std::optional<QuestData> m_QuestData;
  std::vector<std::shared_ptr<UnitBasisData>> m_formationUnitArray;
  std::shared_ptr<UnitBasisData> m_formationRentalUnit;
  std::shared_ptr<UnitBasisData> m_formationBom;
  std::vector<int> m_autoSkillDisabledUnitIds;
  bool m_enableBomStaticBuff = false;
  int m_bomLvSum = 0;
  int m_possBomNum = 0;
};
