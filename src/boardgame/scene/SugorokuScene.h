#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/entry/ISugorokuScene.h"
#include "boardgame/core/ISugorokuGameServer.h"
#include "boardgame/core/cSugorokuInventory.h"
#include "boardgame/scene/SugorokuDiceRoll.h"
#include "boot/BaseScene.h"
#include "engine/assets/Template.h"
#include "engine/ui/Camera.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/events/SugorokuContext.h"

class DeckData;
class cSugorokuContext;
class cSugorokuGame;
class cSugorokuGameEvent;
class cSugorokuBattleEvent;
class cQuestMapDetail;
class SugorokuBoard;
class SugorokuCell;
class SugorokuMainView;
class cSugorokuSelectBranchEvent;
class cSugorokuLotteryDiceEvent;

// The board-game scene: it owns the turn engine and the game state, presents each step the
// engine offers and resolves it. It keeps its boot data in two process-wide slots that outlive
// the scene change: the play slot (which game) and the resume slot (where the game stood when it
// left for a battle, and how the battle ended).
class SugorokuScene : public BaseScene {
 public:
  struct PlayData {
    std::string txid;
    std::optional<pav::api::SugorokuContext> serverContext;
    std::optional<pav::api::SugorokuBattleDeck> serverDeck;
    int eventId = 0;
    int stageId = 0;
    int difficulty = 0;
    int charaId = 0;
    bool isBonusMap = false;
    std::shared_ptr<cSugorokuContext> inheritContext;
  };

  struct ResumeData {
    // Takes where the context stands, its laps, speed, deck, used units and random choice.
    ResumeData(const cSugorokuContext& context, std::optional<pav::api::SugorokuContext> apiContext,
               std::optional<pav::api::SugorokuTurnContext> apiTurnContext);
    int cellIndex = 0;
    cSugorokuInventory inventory;
    int loopCount = -1;
    bool isFastMode = false;
    std::shared_ptr<::DeckData> deckData;
    std::vector<int> alreadySortieUnitInvIds;
    int randomCellIndex = -1;
    std::optional<pav::api::SugorokuContext> apiContext;
    std::optional<pav::api::SugorokuTurnContext> apiTurnContext;
    // Empty until the battle returns.
    std::optional<int> battleEvaluation;
    bool restartBattle = false;
    std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> endBattleResponse;
  };

  // Holds the game still (the engine's events, the piece, the camera) while any is held; none
  // can be taken once the player has left the game.
  class PauseScope {
   public:
    PauseScope() = default;
    explicit PauseScope(engine::Ref<SugorokuScene> scene);
    PauseScope(PauseScope&& other) noexcept : m_scene(std::exchange(other.m_scene, nullptr)) {}
    PauseScope& operator=(PauseScope&& other) noexcept;
    ~PauseScope() { Dispose(); }
    bool IsActive() const { return m_scene != nullptr; }
    // Once; later calls do nothing.
    void Dispose();

   private:
    engine::Ref<SugorokuScene> m_scene;
  };

  // Keeps fast mode off while held (popups run at normal speed).
  class DisableTimeScaleScope {
   public:
    DisableTimeScaleScope() = default;
    explicit DisableTimeScaleScope(engine::Ref<SugorokuScene> scene);
    DisableTimeScaleScope(DisableTimeScaleScope&& other) noexcept : m_scene(std::exchange(other.m_scene, nullptr)) {}
    DisableTimeScaleScope& operator=(DisableTimeScaleScope&& other) noexcept;
    ~DisableTimeScaleScope() { Dispose(); }
    void Dispose();

   private:
    engine::Ref<SugorokuScene> m_scene;
  };

  static PlayData& GetPlayData();
  // None while no battle has been launched from the board.
  static std::optional<ResumeData>& GetResumeData();

  static void RegisterScene();
  // A new or resumed game: fills the play slot, empties the resume slot and enters the scene.
  static void CallSugorokuScene(PlayData playData);
  static void CallResume(int stageId, const ServerData::StartSugorokuGameResponseData& startResponse, int eventId);
  // Completes the resume record the battle launch left with the battle's outcome and enters the
  // board-game scene; the play slot stays as it is.
  static void CallFromBattle(int evaluation, bool restart,
                             std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse);
  // The bonus map after the first map's goal, carrying the finished map's context on.
  static void CallBonusStage(std::shared_ptr<cSugorokuContext> context,
                             std::optional<pav::api::SugorokuContext> apiNextContext);

  // The context the slots describe: a battle's return, the bonus map, the server's game, or a
  // fresh game of the stage.
  static std::shared_ptr<cSugorokuContext> CreateContext();

  pav::resource::preload::PreloadType PreloadType() const override { return pav::resource::preload::PreloadType::DontNeed; }

  const std::shared_ptr<cSugorokuContext>& Context() const { return m_context; }
  const std::shared_ptr<cSugorokuGame>& Game() const { return m_game; }
  const engine::Ref<SugorokuBoard>& Board() const { return m_board; }
  const engine::Ref<SugorokuDiceRoll>& DiceRoll() const { return m_diceRoll; }
  static constexpr const char* MainViewPath = "UI/Sugoroku/Sugoroku_MainView.prefab";
  static constexpr const char* CellDescPath = "UI/Sugoroku/Sugoroku_CellDesc.prefab";
  static constexpr const char* ItemSelectViewPath = "UI/Sugoroku/Sugoroku_ItemSelectView.prefab";
  static constexpr const char* CellClickDetailPath = "UI/Sugoroku/Sugoroku_CellClickDetail.prefab";
  static constexpr const char* CellSummaryPath = "UI/Sugoroku/Sugoroku_CellSummary.prefab";
  static constexpr const char* CellSummaryItemPath = "UI/Sugoroku/Sugoroku_CellSummaryItem.prefab";
  static constexpr const char* CellSummaryStepRewardPath = "UI/Sugoroku/Sugoroku_CellSummaryStepReward.prefab";
  static constexpr const char* MapClearViewPath = "UI/Sugoroku/Sugoroku_MapClearView.prefab";
  static constexpr const char* ResultViewPath = "UI/Sugoroku/Sugoroku_ResultView.prefab";
  // Makes the main view from its template under the main-view parent and sets it up with the
  // scene's handlers; its dice becomes the scene's. False when the template has no main view.
  bool SetupMainView(const std::shared_ptr<engine::Template>& mainViewTemplate);
  // The dice alone, for a template without a main view; false when it has none.
  bool SetupDiceRoll(const std::shared_ptr<engine::Template>& mainViewTemplate);
  const engine::Ref<SugorokuMainView>& MainView() const { return m_sugorokuMainView; }
  // Set by the scene template; the scene's own transform and the main camera without one.
  engine::Ref<engine::Transform> m_mainViewParent;
  engine::Ref<engine::Camera> m_mainCamera;
  engine::Ref<engine::Camera> m_battleMapCamera;
  // The board's step report: the dice goes once the last step is reached.
  void OnPlayerStep(int stepCount);
  // The engine runs and the game is not paused.
  bool IsWorldActionEnabled() const;
  // The engine's event function; false for a step this scene does not present.
  bool OnGameEvent(const std::shared_ptr<cSugorokuGameEvent>& gameEvent);
  // The time scale this frame asks for: 3 in fast mode unless held off, else 1.
  float WantedTimeScale() const;

  // The quest window of a battle cell; the sortie's decision fights, a close without one declines.
  static constexpr const char* QuestDetailPath = "UI/Quest/QuestDetail_Sugoroku.prefab";
  static constexpr int QuestDetailOrder = 630;
  // The sortie button of the quest window: the run's sortie window while unused units are left.
  void OnBattleSortie(engine::Ref<cQuestMapDetail> window, const std::shared_ptr<cSugorokuBattleEvent>& battle,
                      std::function<void(bool)> decide);
  // Saves the run deck; a fight leaves for the battle scene with the event unresolved, a decline
  // resolves it unfought.
  void OnBattleDecision(const std::shared_ptr<cSugorokuBattleEvent>& battle, bool fight);
  bool IsDeckEditing() const { return m_deckEditing; }

  void OnDiceButton();
  void OnSpeedChange(bool isFastMode);
  void OnMenuOpen(bool isOpen);
  void OnGiveup();
  void OnSuspension();
  void OnCellDescButton();
  void OnItemButton();
  void OnCellClick(engine::Ref<SugorokuCell> cell);
  void DisposeTimeScale();
  bool IsGameExit() const { return m_gameExit; }
  int PauseCount() const { return m_pauseCount; }

  // Builds the context and the engine; the scene's start does this too.
  void SetupGame(std::shared_ptr<ISugorokuGameServer> server = nullptr);
  // Keeps the board and sets it up for the game (the scene's start does this with a new board).
  engine::Routine SetupBoard(engine::Ref<SugorokuBoard> board);
  // Resumes after a battle or starts the engine from the play slot.
  void StartGame();

 protected:
  engine::Routine ActStart() override;
  engine::Routine ActLateStart() override;
  void ActClose() override;
  void ActUpdate() override;
  void ActFixedUpdate() override;

 private:
  // The battle hand-off: the quest window, the sortie, the decision.
  void coBattle(std::shared_ptr<cSugorokuBattleEvent> battle);
  // The destinations and the fork's arrows; the chosen arrow answers the event.
  void coResolveBranch(std::shared_ptr<cSugorokuSelectBranchEvent> branch);
  // The throw on the server's number; resolves when the dice has stopped.
  void coLotteryDice(std::shared_ptr<cSugorokuLotteryDiceEvent> lottery);
  engine::Routine coLoadMainView();
  engine::Routine coPreloadIcons();
  // Holds the game still while the page is open.
  void OpenPausingPage(std::function<engine::Routine()> open);
  engine::Routine coWaitSeconds(float seconds);
  engine::Routine coWaitMiddle() { return coWaitSeconds(1.f); }
  engine::Routine coPlayToastEvent(std::string message);
  engine::Routine coPlayRichToastEvent(int toastType);
  engine::Routine coCellSummaryPopup(int cellIndex, std::shared_ptr<cSugorokuInventory> rewardInventory);
  engine::Routine coCellSummaryStepReward(std::shared_ptr<cSugorokuInventory> rewardInventory);
  engine::Routine coBonusMapStart(std::shared_ptr<cSugorokuGameEvent> event);
  engine::Routine coCellEventStart(std::shared_ptr<cSugorokuGameEvent> event);
  engine::Routine coGoal(std::shared_ptr<cSugorokuGameEvent> event);
  engine::Routine coBattleEnd(std::shared_ptr<cSugorokuGameEvent> event);
  engine::Routine coPlusDice(std::shared_ptr<cSugorokuGameEvent> event);
  engine::Routine coGetReward(std::shared_ptr<cSugorokuGameEvent> event);
  engine::Routine coResult(std::shared_ptr<cSugorokuGameEvent> event);
  void SetDiceCount(int count);
  void SetAfterLotteryDice(bool afterLotteryDice);
  void OnPause(bool isPause);
  void TakePause();
  void ReleasePause();
  void TakeTimeScale();
  void ReleaseTimeScale();

  std::shared_ptr<cSugorokuGame> m_game;
  std::shared_ptr<cSugorokuContext> m_context;
  engine::Ref<SugorokuBoard> m_board;
  engine::Ref<SugorokuDiceRoll> m_diceRoll;
  engine::Ref<SugorokuMainView> m_sugorokuMainView;
  bool m_gameExit = false;
  int m_pauseCount = 0;
  PauseScope m_menuPause;
  int m_disableTimeScaleCount = 0;
  bool m_timeScaleDisposed = false;
  bool m_deckEditing = false;
};

// The battle's way back to the board game.
class SugorokuBattleReturn : public ISugorokuScene {
 public:
  void CallFromBattle(int evaluation, bool restart,
                      std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) override {
    SugorokuScene::CallFromBattle(evaluation, restart, std::move(battleResponse));
  }
};
