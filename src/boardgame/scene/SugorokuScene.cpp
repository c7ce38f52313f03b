/*
 * Runs the board game scene: it builds the game from static slots, shows the game's events on the
 * board, the dice and the pages, and hands over to battles and the bonus map. The Call methods
 * fill the slots and change scene; the new scene reads them in ActStart and starts the game in
 * ActLateStart. From then on the game sends events to OnGameEvent, and it goes on once an event is
 * resolved, either at once or at the end of a routine. Pause and normal speed are counted requests
 * held by scope objects, which ActUpdate and ActFixedUpdate respect.
 */
#include "boardgame/scene/SugorokuScene.h"

#include "engine/ui/Camera.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/units/decks/DeckData.h"
#include "battle/core/random/GameRandom.h"
#include "battle/scene/game/GameScene.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/core/cSugorokuGame.h"
#include "boardgame/core/cSugorokuGameEvent.h"
#include "boardgame/core/cSugorokuUtl.h"
#include "boardgame/scene/SugorokuBoard.h"
#include "boardgame/scene/SugorokuBoardTemplateTypes.h"
#include "boardgame/scene/SugorokuCell.h"
#include "boardgame/scene/SugorokuCellPopups.h"
#include "boardgame/scene/SugorokuImageLoader.h"
#include "boardgame/scene/SugorokuMainView.h"
#include "boardgame/scene/SugorokuPageOpener.h"
#include "boardgame/scene/SugorokuResultView.h"
#include "boardgame/sortie/cQuestSortieSugoroku.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "engine/text/Format.h"
#include "foundation/core/Global.h"
#include "foundation/core/SceneType.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/detail/cQuestDetailSugoroku.h"
#include "quest/detail/cQuestMapDetail.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Hands data from one scene to the next, because a SugorokuScene object does not live through a
// scene change. play describes the game to open; resume is set while a battle is out and takes
// precedence over play in CreateContext.
struct SugorokuSceneSlots {
  SugorokuScene::PlayData play;
  std::optional<SugorokuScene::ResumeData> resume;
};

SugorokuSceneSlots& Slots() { return engine::ResettableStatic<SugorokuSceneSlots>(); }

constexpr float kSugorokuFastTimeScale = 3.f;

// The slots must be written before this call, since the scene it opens reads them. Without a scene
// changer they stay written and no scene change happens.
void EnterSugorokuScene() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("board game: no scene changer to enter the board game");
    return;
  }
  changer->MoveScene(SceneType::Sugoroku, std::nullopt);
}

}  // namespace

// Takes down what the next context needs to continue after a battle. The battle's outcome is not
// known yet, so battleEvaluation stays empty until CallFromBattle sets it, and StartGame tests for
// it.
SugorokuScene::ResumeData::ResumeData(const cSugorokuContext& context, std::optional<pav::api::SugorokuContext> apiContext,
                                      std::optional<pav::api::SugorokuTurnContext> apiTurnContext)
    : cellIndex(context.CurrentCellIndex()),
      inventory(context.Inventory()),
      loopCount(context.LoopCount()),
      isFastMode(context.IsFastMode()),
      deckData(context.DeckData()),
      alreadySortieUnitInvIds(context.AlreadySortieUnitInvIdList()),
      randomCellIndex(context.RandomCellIndex()),
      apiContext(std::move(apiContext)),
      apiTurnContext(std::move(apiTurnContext)) {}

// ---- scopes

SugorokuScene::PauseScope::PauseScope(engine::Ref<SugorokuScene> scene) {
  // A scope that took no pause keeps m_scene empty, so its Dispose releases nothing and the count
  // stays balanced. Once the game is being left, no new pause is taken.
  if (scene == nullptr || scene->m_gameExit) return;
  m_scene = scene;
  scene->TakePause();
}

// Gives up its own pause first, then takes over the other's without touching the count. If both
// held the same scene, the count goes from 2 to 1 and the world stays paused.
SugorokuScene::PauseScope& SugorokuScene::PauseScope::operator=(PauseScope&& other) noexcept {
  if (this != &other) {
    Dispose();
    m_scene = std::exchange(other.m_scene, nullptr);
  }
  return *this;
}

void SugorokuScene::PauseScope::Dispose() {
  // Emptying m_scene before the release makes a second Dispose do nothing, so one scope cannot
  // release twice.
  engine::Ref<SugorokuScene> scene = std::exchange(m_scene, nullptr);
  if (scene != nullptr) scene->ReleasePause();
}

SugorokuScene::DisableTimeScaleScope::DisableTimeScaleScope(engine::Ref<SugorokuScene> scene) {
  // After DisposeTimeScale the speed is fixed at normal, so a later scope has nothing to hold and
  // stays empty.
  if (scene == nullptr || scene->m_timeScaleDisposed) return;
  m_scene = scene;
  scene->TakeTimeScale();
}

SugorokuScene::DisableTimeScaleScope& SugorokuScene::DisableTimeScaleScope::operator=(
    DisableTimeScaleScope&& other) noexcept {
  if (this != &other) {
    Dispose();
    m_scene = std::exchange(other.m_scene, nullptr);
  }
  return *this;
}

void SugorokuScene::DisableTimeScaleScope::Dispose() {
  engine::Ref<SugorokuScene> scene = std::exchange(m_scene, nullptr);
  if (scene != nullptr) scene->ReleaseTimeScale();
}

// Pauses can overlap, for instance the menu and a page. The first one (0 to 1) stops the world, a
// second (1 to 2) only counts, and the world runs again when the last is released (1 to 0).
void SugorokuScene::TakePause() {
  if (++m_pauseCount == 1) OnPause(true);
}

void SugorokuScene::ReleasePause() {
  if (m_pauseCount <= 0) return;
  // After the player has given up or suspended, the last release still lowers the count but leaves
  // the world stopped.
  if (--m_pauseCount == 0 && !m_gameExit) OnPause(false);
}

void SugorokuScene::OnPause(bool isPause) {
  // Board and dice are told about real changes only; a request for the state the context already
  // has ends here.
  if (m_context == nullptr || m_context->IsPaused() == isPause) return;
  m_context->SetPause(isPause);
  if (m_board != nullptr) m_board->OnPause(isPause);
  if (m_diceRoll != nullptr) m_diceRoll->SetPause(isPause);
}

void SugorokuScene::TakeTimeScale() { ++m_disableTimeScaleCount; }

// A scope may outlive DisposeTimeScale, which has already set the count to 0. The checks keep such
// a late release from pushing it below zero.
void SugorokuScene::ReleaseTimeScale() {
  if (m_disableTimeScaleCount > 0 && !m_timeScaleDisposed) --m_disableTimeScaleCount;
}

// Ends fast play for the rest of this scene object: no method here clears the flag again, so
// WantedTimeScale returns 1 from now on. It is called on the ways out, so that the triple speed is
// not carried into the next scene.
void SugorokuScene::DisposeTimeScale() {
  m_disableTimeScaleCount = 0;
  m_timeScaleDisposed = true;
  Global::ResetTimeScale();
}

// ---- slots and entries

SugorokuScene::PlayData& SugorokuScene::GetPlayData() { return Slots().play; }

std::optional<SugorokuScene::ResumeData>& SugorokuScene::GetResumeData() { return Slots().resume; }

void SugorokuScene::RegisterScene() {
  // The board's template types are registered along with the scene, before any board is built in
  // it.
  RegisterSugorokuBoardTemplateTypes();
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Sugoroku), [](engine::Scene) {
    // The scene's own camera: the board scrolls it and the main view draws over it.
    engine::Ref<engine::GameObject> camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject::Create("SugorokuScene")->AddComponent<SugorokuScene>();
  });
}

void SugorokuScene::CallSugorokuScene(PlayData playData) {
  GetPlayData() = std::move(playData);
  // Drops what an earlier battle left behind. CreateContext prefers resume data to play data, so a
  // leftover would put the new game on the old cell with the old inventory.
  GetResumeData().reset();
  EnterSugorokuScene();
}

// Opens a game the server already holds, using its start response. No resume data is involved, so
// CreateContext builds the context from serverContext and serverDeck.
void SugorokuScene::CallResume(int stageId, const ServerData::StartSugorokuGameResponseData& startResponse, int eventId) {
  PlayData play;
  play.txid = startResponse.txid.value_or(std::string());
  play.serverContext = startResponse.context;
  play.serverDeck = startResponse.saved_deck;
  play.eventId = eventId;
  play.stageId = stageId;
  // The server counts levels from 1 and difficulty counts from 0: game_lv 3 becomes difficulty 2.
  // A missing context or a level of 0 gives 0 and not -1.
  const int gameLv = startResponse.context ? startResponse.context->game_lv : 0;
  play.difficulty = std::max(0, gameLv - 1);
  play.charaId = startResponse.piece_chara_id;
  // Without a map summary the game is taken to stand on the main map.
  play.isBonusMap = startResponse.context && startResponse.context->map_ctx && startResponse.context->map_ctx->map_no != 1;
  CallSugorokuScene(std::move(play));
}

// The way back from a battle started by OnBattleDecision, which stored the resume data. The
// outcome is added to it before the scene change, and StartGame then passes it to the game. The
// play data is left as it was.
void SugorokuScene::CallFromBattle(int evaluation, bool restart,
                                   std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) {
  std::optional<ResumeData>& resume = GetResumeData();
  if (resume.has_value()) {
    resume->battleEvaluation = evaluation;
    resume->restartBattle = restart;
    resume->endBattleResponse = std::move(battleResponse);
  } else {
    // The server still holds the game: the board game starts again from its play data.
    engine::Debug::LogError("board game: a battle returned with no board game waiting for it (evaluation " +
                            std::to_string(evaluation) + ")");
  }
  EnterSugorokuScene();
}

void SugorokuScene::CallBonusStage(std::shared_ptr<cSugorokuContext> context,
                                   std::optional<pav::api::SugorokuContext> apiNextContext) {
  // A reference into the slot that CallSugorokuScene overwrites, so the values are copied into a
  // new PlayData first. Fields not copied, such as serverDeck, start at their defaults.
  const PlayData& current = GetPlayData();
  PlayData play;
  play.stageId = current.stageId;
  play.difficulty = current.difficulty;
  play.charaId = current.charaId;
  play.eventId = current.eventId;
  play.txid = current.txid;
  // CreateContext uses the inherited context and does not build one from serverContext; the
  // server's context still reaches the game through StartGame.
  play.inheritContext = std::move(context);
  play.serverContext = std::move(apiNextContext);
  play.isBonusMap = true;
  CallSugorokuScene(std::move(play));
}

// Picks the source of the game state in a fixed order: resume data after a battle, then the
// context inherited from the main map, then the server's context, and otherwise a new game from
// the play data. The first one present wins, so at most one is applied.
std::shared_ptr<cSugorokuContext> SugorokuScene::CreateContext() {
  const PlayData& play = GetPlayData();
  const cSugorokuData* row = SugorokuDataBase::Instance()->GetData(play.stageId);
  if (row == nullptr) engine::Debug::LogError("board game: no stage row " + std::to_string(play.stageId));
  // A missing stage row gives map 0, and the context is still created with a null row.
  const int mapId = row == nullptr ? 0 : (play.isBonusMap ? row->bonus_map_id : row->map_id);
  auto context = std::make_shared<cSugorokuContext>(play.txid, row, play.difficulty, mapId, play.charaId);
  if (const std::optional<ResumeData>& resume = GetResumeData(); resume.has_value()) {
    context->SetCurrentCellIndex(resume->cellIndex);
    context->Inventory().CopyFrom(resume->inventory);
    context->SetLoopCount(resume->loopCount);
    context->SetFastMode(resume->isFastMode);
    // The slots are copied into the new context's own deck, which stays the same object.
    if (resume->deckData != nullptr) context->DeckData()->CopySlotsFrom(*resume->deckData);
    context->AddAlreadySortieUnitInvIds(resume->alreadySortieUnitInvIds);
    context->SetRandomCellIndex(resume->randomCellIndex);
    return context;
  }
  if (play.inheritContext != nullptr) {
    context->InheritFrom(*play.inheritContext);
    return context;
  }
  if (play.serverContext.has_value()) {
    // Replaces the context made above, since this constructor takes its state from the server. The
    // saved speed is read in this branch alone; a resumed game carries its speed in the resume
    // data.
    context = std::make_shared<cSugorokuContext>(play.stageId, play.txid, play.charaId, *play.serverContext,
                                                 play.serverDeck ? &*play.serverDeck : nullptr);
    bool fastMode = false;
    // If no setting could be loaded, the context keeps the speed it was built with.
    if (SugorokuState::TryLoadPlaySetting(play.eventId, fastMode)) context->SetFastMode(fastMode);
  }
  return context;
}

// ---- the game

void SugorokuScene::SetupGame(std::shared_ptr<ISugorokuGameServer> server) {
  GameRandom::Init();
  m_context = CreateContext();
  m_game = server != nullptr ? std::make_shared<cSugorokuGame>(m_context, std::move(server))
                             : std::make_shared<cSugorokuGame>(m_context);
  engine::Ref<SugorokuScene> self(this);
  m_game->SetEventFunc([self](const std::shared_ptr<cSugorokuGameEvent>& gameEvent) {
    // The game may outlive the scene. Once the scene is gone this returns false, meaning that
    // nobody here took the event.
    return self != nullptr && self->OnGameEvent(gameEvent);
  });
}

void SugorokuScene::StartGame() {
  if (m_game == nullptr) return;
  const int bgm = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_Sugoroku_BgmId);
  // An id of 0 leaves the current music alone. Music that is already playing is not started again,
  // so it runs on when the scene opens with the same tune.
  if (bgm != 0) {
    engine::Ref<SoundManager> sound = SoundManager::Instance();
    if (sound != nullptr && !sound->IsPlayBgm(bgm)) sound->UpdateBgm(bgm, 0, nullptr, false);
  }
  const std::optional<ResumeData>& resume = GetResumeData();
  // Resume data alone is not enough: without an evaluation there is no battle outcome to continue
  // from, and the game takes the normal start.
  if (resume.has_value() && resume->battleEvaluation.has_value()) {
    m_game->ResumeFromBattleResult(*resume->battleEvaluation, resume->restartBattle, resume->endBattleResponse,
                                   resume->apiContext, resume->apiTurnContext);
  } else {
    m_game->Start(GetPlayData().serverContext);
  }
}

// True while the game has started and is not paused. It gates the board's per-frame work and fast
// play alike, so both wait for StartGame and stop during a pause.
bool SugorokuScene::IsWorldActionEnabled() const {
  return m_game != nullptr && m_game->IsStarted() && m_context != nullptr && !m_context->IsPaused();
}

float SugorokuScene::WantedTimeScale() const {
  const bool fast =
      IsWorldActionEnabled() && m_context->IsFastMode() && !m_timeScaleDisposed && m_disableTimeScaleCount == 0;
  return fast ? kSugorokuFastTimeScale : 1.f;
}

// The return value tells the game who deals with the event. True means the scene has it and
// resolves it, now or when its routine ends; false leaves it to the game. A path that returns true
// without ever resolving would leave the game waiting.
bool SugorokuScene::OnGameEvent(const std::shared_ptr<cSugorokuGameEvent>& gameEvent) {
  if (gameEvent == nullptr) return false;
  switch (gameEvent->EventType()) {
    case eSugorokuGameEvent::Start:
      // The piece is placed without walking, because a resumed game can begin on a cell other than
      // the first.
      if (m_board != nullptr) m_board->Warp(m_context->CurrentCellIndex());
      SetDiceCount(m_context->DiceCount());
      SetAfterLotteryDice(static_cast<const cSugorokuStartEvent&>(*gameEvent).IsAfterLotteryDice);
      return gameEvent->Resolve();
    case eSugorokuGameEvent::LotteryDice:
      SetAfterLotteryDice(true);
      // Without a dice there is no throw to wait for, so the game goes on at once with its result.
      if (m_diceRoll == nullptr) return gameEvent->Resolve();
      coLotteryDice(std::static_pointer_cast<cSugorokuLotteryDiceEvent>(gameEvent));
      return true;
    case eSugorokuGameEvent::MoveEnd:
      // OnPlayerStep has usually hidden the dice by now; this covers a move that ended without
      // that.
      if (m_diceRoll != nullptr && !m_diceRoll->IsHide()) m_diceRoll->Hide();
      if (m_board != nullptr) {
        m_board->HideDestinationMark();
        m_board->PlayerLookAtForward();
      }
      return gameEvent->Resolve();
    case eSugorokuGameEvent::DecisionDice:
      // The dice keeps the server's number.
      SetDiceCount(m_context->DiceCount());
      return gameEvent->Resolve();
    case eSugorokuGameEvent::TurnEnd: SetAfterLotteryDice(false); return gameEvent->Resolve();
    case eSugorokuGameEvent::BonusMapStart: StartRoutine(coBonusMapStart(gameEvent)); return true;
    case eSugorokuGameEvent::CellEventStart: StartRoutine(coCellEventStart(gameEvent)); return true;
    case eSugorokuGameEvent::BattleEnd: StartRoutine(coBattleEnd(gameEvent)); return true;
    case eSugorokuGameEvent::PlusDice: StartRoutine(coPlusDice(gameEvent)); return true;
    case eSugorokuGameEvent::ForceStop: engine::Debug::Log("強制停止"); return gameEvent->Resolve();
    case eSugorokuGameEvent::MoveRoute: {
      const auto& route = static_cast<const cSugorokuMoveRouteEvent&>(*gameEvent);
      // Rewards along the route must be booked once. With a piece on the board that happens during
      // the walk; without one, the loop further down does it, and the route resolves immediately.
      if (m_board != nullptr && m_board->Player() != nullptr) {
        // The piece walks the route; the board books the rewards met on the way and resolves.
        m_board->ShowDestinationMark(route.DestinationList);
        engine::Ref<SugorokuScene> self(this);
        SugorokuBoard::StepRewardFunc stepReward = [self](std::shared_ptr<cSugorokuInventory> inventory) {
          return self != nullptr ? self->coCellSummaryStepReward(std::move(inventory)) : engine::Routine();
        };
        m_board->Move(std::static_pointer_cast<cSugorokuMoveRouteEvent>(gameEvent), stepReward);
        return true;
      }
      // The rewards met on the way are the walk's to book.
      if (route.StepRewardInventoryDict) {
        for (const auto& [cellIndex, inventory] : *route.StepRewardInventoryDict) {
          if (inventory != nullptr) m_context->Inventory().Add(*inventory);
        }
      }
      return gameEvent->Resolve();
    }
    case eSugorokuGameEvent::GetReward: StartRoutine(coGetReward(gameEvent)); return true;
    case eSugorokuGameEvent::Result: StartRoutine(coResult(gameEvent)); return true;
    case eSugorokuGameEvent::Goal: {
      const auto& goal = static_cast<const cSugorokuGoalEvent&>(*gameEvent);
      // Two ways to finish. With a next context coGoal shows the clear page and opens the bonus
      // map; without one the goal is resolved here and the game retires on the next frame.
      if (goal.ApiNextStageContext.has_value()) {
        StartRoutine(coGoal(gameEvent));
        return true;
      }
      gameEvent->Resolve();
      DisposeTimeScale();
      // No next map: the game ends with its result, once the engine has taken the goal.
      std::weak_ptr<cSugorokuGame> game = m_game;
      engine::RunTask([game]() -> engine::Task<void> {
        co_await engine::NextFrameAsync();
        if (auto held = game.lock()) held->Retire();
      }).Forget();
      return true;
    }
    case eSugorokuGameEvent::Battle: coBattle(std::static_pointer_cast<cSugorokuBattleEvent>(gameEvent)); return true;
    case eSugorokuGameEvent::SelectBranch:
      // Without the board's arrows the engine's own resolver decides.
      if (m_board == nullptr || m_board->BranchSelector() == nullptr) return false;
      coResolveBranch(std::static_pointer_cast<cSugorokuSelectBranchEvent>(gameEvent));
      return true;
    default: return false;
  }
}

// Opens the battle window and returns at once, so it is called without StartRoutine. The window's
// callbacks and the task below share decision: the callbacks write the answer, and the task waits
// for it and passes it to OnBattleDecision.
void SugorokuScene::coBattle(std::shared_ptr<cSugorokuBattleEvent> battle) {
  engine::Ref<SugorokuScene> self(this);
  auto decision = std::make_shared<std::optional<bool>>();
  // The first answer counts. After a sortie decision holds true, and the false sent when the
  // window closes is ignored.
  auto decide = [decision](bool fight) {
    if (!decision->has_value()) *decision = fight;
  };
  // Shared because the task must hold it after this function has returned; the speed stays normal
  // until the player has answered.
  auto timeScale = std::make_shared<DisableTimeScaleScope>(self);
  auto opened = std::make_shared<bool>(false);
  auto runner = cQuestMapDetail::Open(
      QuestDetailPath,
      [self, battle, decide, opened](engine::Ref<cQuestMapDetail> window) {
        if (self == nullptr || window == nullptr) return;
        *opened = true;
        if (engine::Ref<cQuestDetailSugoroku> extend = window->GetExtendBehaviour<cQuestDetailSugoroku>()) {
          extend->Setup(battle);
        }
        window->MapCamera = self->m_battleMapCamera;
        // The window has to stay open on a sortie: OnBattleSortie may open the deck page or
        // refuse, and closing the window would decline the battle.
        window->SetCloseOnSortie(false);
        window->Setup(
            QuestDataBase::Instance()->GetDataFromId(battle->QuestId()),
            [self, window, battle, decide](const QuestData&, bool, bool) {
              if (self != nullptr) self->OnBattleSortie(window, battle, decide);
            },
            nullptr);
        window->SetupShiftFunc(false, nullptr);
        window->AddFinishCloseFunction([decide] {
          // The battle launch itself closes the window during its scene change.
          engine::Ref<SceneChanger> changer = SceneChanger::Instance();
          // Without a scene changer no scene change can be running, so the close counts as
          // declining.
          if (changer == nullptr || !changer->IsChanging()) decide(false);
        });
      },
      QuestDetailOrder, WindowPageManager::Adjunct::PanelBackNoTouch);
  engine::RunTask([self, battle, decision, timeScale, runner, opened]() -> engine::Task<void> {
    // A window that never came declines the battle rather than waiting for ever. Named before the
    // co_await: a lambda made inside one is destroyed twice by this compiler.
    std::function<bool()> answered = [decision, runner, opened] {
      // Ends the wait on an answer, or when the opening has stopped running and never delivered a
      // window. Once opened is true, an answer alone ends it.
      return decision->has_value() || (!*opened && (runner == nullptr || !runner->IsRunning()));
    };
    co_await engine::WaitUntilAsync(answered);
    if (!decision->has_value()) {
      engine::Debug::LogError("board game: the battle window could not be opened");
      *decision = false;
    }
    // Released before the decision is acted on, so a declined battle returns to the player's
    // chosen speed.
    timeScale->Dispose();
    if (self != nullptr) self->OnBattleDecision(battle, **decision);
  }).Forget();
}

// Decides what the sortie button does from the number of units not yet sent out. With 12 owned and
// 11 used the deck page opens; with 12 used there is nobody left, and either a popup or a toast
// follows.
void SugorokuScene::OnBattleSortie(engine::Ref<cQuestMapDetail> window, const std::shared_ptr<cSugorokuBattleEvent>& battle,
                                   std::function<void(bool)> decide) {
  if (m_context == nullptr || battle == nullptr) return;
  const std::size_t owned = UserData::Instance()->GetAllPossUnitInvIds().size();
  if (m_context->AlreadySortieUnitInvIdList().size() < owned) {
    // Marks the deck as possibly changed but not yet saved. ActClose saves it if the scene closes
    // in this state; OnBattleDecision clears the mark.
    m_deckEditing = true;
    std::function<void(engine::Ref<cQuestSortieSugoroku>)> onSortie = [decide](engine::Ref<cQuestSortieSugoroku>) {
      decide(true);
    };
    cQuestSortieSugoroku::Open(m_context, battle->QuestId(), onSortie);
    return;
  }
  if (battle->IsBoss() || battle->IsForceBattle()) {
    // The popup must lie above the battle window, so it takes that window's order plus 50, or
    // QuestDetailOrder plus 50 if the window or its order is not available.
    const int order = (window != nullptr ? window->GetSortingOrderOpt().value_or(QuestDetailOrder) : QuestDetailOrder) + 50;
    WindowMessagePopup::Open(order, cMessageExpand::GetMessage(eMessage::SUGOROKU_NOT_EXIST_SORTIE_UNIT_END),
                             [window](engine::Ref<WindowMessagePopup> popup) {
                               if (popup == nullptr) return;
                               popup->SetupOkButton(cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(),
                                                    [window](WindowMessagePopup::Continuation close) {
                                                      if (close) close();
                                                      // Closing the battle window runs its close function,
                                                      // which answers false. A boss or forced battle
                                                      // without units therefore ends as declined.
                                                      if (window != nullptr) window->Close();
                                                    });
                               popup->OpenPage(WindowPageManager::Adjunct::PanelBackNoTouch,
                                               WindowPageManager::ParentType::Main, false);
                             });
    return;
  }
  // For an ordinary battle the window stays open, so the player can still close it, and no answer
  // is given yet.
  if (window != nullptr) window->PlayToast(cMessageExpand::GetMessage(eMessage::SUGOROKU_NOT_EXIST_SORTIE_UNIT).message());
}

// Saves the deck whatever the answer, then goes one of two ways. Declined, the event is resolved
// and the board game continues; accepted, it stays unresolved because this scene is left, and the
// game picks up again through CallFromBattle.
void SugorokuScene::OnBattleDecision(const std::shared_ptr<cSugorokuBattleEvent>& battle, bool fight) {
  m_deckEditing = false;
  if (m_context == nullptr || battle == nullptr) return;
  if (!m_context->DeckData()->IsEmpty()) {
    ServerAccessManager::Instance()->SaveSugorokuBattleDeck(m_context->Txid(), *m_context->DeckData(), nullptr, nullptr);
  }
  if (!fight) {
    battle->Resolve();
    return;
  }
  // Must be stored before the battle is called: CallFromBattle writes the outcome into this slot
  // and logs an error if it is empty.
  GetResumeData().emplace(*m_context, battle->ApiContext, battle->ApiTurnContext);
  GameScene::CallGameScene(battle->QuestId(), false, "sugoroku", nullptr, false, false, true, 0, m_context);
  DisposeTimeScale();
}

void SugorokuScene::OnDiceButton() {
  // A press while the game is not waiting for a command, such as during a walk, is dropped.
  if (m_game != nullptr && m_game->IsWaitCommand()) m_game->LotteryDice(true);
}

// Only stores the choice per event, for CreateContext to read when a server game is opened. The
// running speed follows the context's fast mode.
void SugorokuScene::OnSpeedChange(bool isFastMode) { SugorokuState::SavePlaySetting(GetPlayData().eventId, isFastMode); }

void SugorokuScene::OnMenuOpen(bool isOpen) {
  if (isOpen) {
    // A repeated open while the pause is held changes nothing, and a close without a pause does
    // nothing either, so the menu accounts for at most one pause.
    if (!m_menuPause.IsActive()) m_menuPause = PauseScope(engine::Ref<SugorokuScene>(this));
  } else {
    m_menuPause.Dispose();
  }
}

void SugorokuScene::OnGiveup() {
  // Set before the game retires, so that closing the menu afterwards does not set the world
  // running again.
  m_gameExit = true;
  if (m_game != nullptr) m_game->Retire();
  DisposeTimeScale();
}

// The order matters. SetupGame creates the context that the main view and the board receive, and
// the main view must exist before the board because SetupBoard takes the fast toast from it.
engine::Routine SugorokuScene::ActStart() {
  SetupGame();
  co_yield coPreloadIcons();
  co_yield coLoadMainView();
  // The board gives the game its cells; the engine starts once it stands.
  co_yield SetupBoard(SugorokuBoard::Create(transform()));
}

// Loads the icons one after another, each finished before the next begins, so they are ready when
// the board is set up.
engine::Routine SugorokuScene::coPreloadIcons() {
  std::shared_ptr<SugorokuImageLoader> icons = SugorokuImageLoader::Instance();
  for (const cSugorokuCellInfoData* row : SugorokuDataBase::Instance()->GetAllCellInfoData()) {
    if (row != nullptr) co_yield icons->PreloadIconSprite(row->cell_category);
  }
}

engine::Routine SugorokuScene::coLoadMainView() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError(std::string("SugorokuScene: no resource loader for ") + MainViewPath);
    co_return;
  }
  // Shared with the callback, which can run after this frame. The wait also ends when the load
  // stops without calling back; loaded is then null and both setups below report it.
  auto done = std::make_shared<bool>(false);
  auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      MainViewPath, GeneralResourceLoader::Callback<engine::Template>([done, loaded](std::shared_ptr<engine::Template> t) {
        *loaded = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
  // A template without a main view may still contain a dice, so that is tried next.
  if (!SetupMainView(*loaded)) SetupDiceRoll(*loaded);
}

// Returns whether a main view stands. A view without a dice still counts as success, so
// SetupDiceRoll is not tried for it.
bool SugorokuScene::SetupMainView(const std::shared_ptr<engine::Template>& mainViewTemplate) {
  engine::Transform* parent = m_mainViewParent != nullptr ? m_mainViewParent.get() : transform();
  auto object = mainViewTemplate != nullptr ? mainViewTemplate->Instantiate(parent) : nullptr;
  m_sugorokuMainView = object != nullptr ? object->GetComponentInChildren<SugorokuMainView>(true) : nullptr;
  if (m_sugorokuMainView == nullptr) {
    // Removes the copy that turned out unusable; SetupDiceRoll makes its own from the same
    // template.
    if (object != nullptr) engine::Destroy(object.get());
    engine::Debug::LogError(std::string("SugorokuScene: no main view in ") + MainViewPath);
    return false;
  }
  engine::Ref<SugorokuScene> self(this);
  // Wraps a board call so that scene and board are looked up at the moment of the click. The view
  // is set up before SetupBoard assigns m_board, and a click in between does nothing.
  auto boardCall = [self](auto f) {
    return [self, f](auto... args) {
      if (self != nullptr && self->m_board != nullptr) f(*self->m_board, args...);
    };
  };
  m_sugorokuMainView->Setup(
      m_context,
      [self] {
        if (self != nullptr) self->OnDiceButton();
      },
      [self](bool fast) {
        if (self != nullptr) self->OnSpeedChange(fast);
      },
      boardCall([](SugorokuBoard& board, bool enable) { board.SetWholeMap(enable); }),
      [self](bool open) {
        if (self != nullptr) self->OnMenuOpen(open);
      },
      [self] {
        if (self != nullptr) self->OnSuspension();
      },
      [self] {
        if (self != nullptr) self->OnGiveup();
      },
      [self] {
        if (self != nullptr) self->OnCellDescButton();
      },
      [self] {
        if (self != nullptr) self->OnItemButton();
      },
      boardCall([](SugorokuBoard& board) { board.OnToastClick(); }));
  m_diceRoll = m_sugorokuMainView->DiceRoll();
  if (m_diceRoll != nullptr) {
    m_diceRoll->Setup();
  } else {
    engine::Debug::LogError(std::string("SugorokuScene: no dice in ") + MainViewPath);
  }
  return true;
}

bool SugorokuScene::SetupDiceRoll(const std::shared_ptr<engine::Template>& mainViewTemplate) {
  auto object = mainViewTemplate != nullptr ? mainViewTemplate->Instantiate(transform()) : nullptr;
  m_diceRoll = object != nullptr ? object->GetComponentInChildren<SugorokuDiceRoll>(true) : nullptr;
  if (m_diceRoll == nullptr) {
    // Without a dice the rolls still happen; the throw is not shown.
    engine::Debug::LogError(std::string("SugorokuScene: no dice in ") + MainViewPath);
    return false;
  }
  m_diceRoll->Setup();
  return true;
}

// Does nothing without a main view, so the event handlers can call it unconditionally;
// SetAfterLotteryDice works the same way.
void SugorokuScene::SetDiceCount(int count) {
  if (m_sugorokuMainView != nullptr) m_sugorokuMainView->SetDiceCount(count);
}

void SugorokuScene::SetAfterLotteryDice(bool afterLotteryDice) {
  if (m_sugorokuMainView != nullptr) m_sugorokuMainView->SetAfterLotteryDice(afterLotteryDice);
}

// Unlike OnGiveup this does not retire the game; it only leaves the scene for home.
void SugorokuScene::OnSuspension() {
  m_gameExit = true;
  DisposeTimeScale();
  cSugorokuUtl::BackToHome(GetPlayData().eventId, false);
}

void SugorokuScene::OpenPausingPage(std::function<engine::Routine()> open) {
  // The pause is taken here, before the routine runs, so the world stops with the click. The
  // routine gives it back once the page it waits for has closed.
  auto pause = std::make_shared<PauseScope>(engine::Ref<SugorokuScene>(this));
  // The opener and the pause are passed as parameters and not captured: a coroutine keeps its
  // parameters in its frame, while the captures would vanish with this temporary lambda.
  StartRoutine([](std::function<engine::Routine()> opener, std::shared_ptr<PauseScope> held) -> engine::Routine {
    co_yield opener();
    held->Dispose();
  }(std::move(open), pause));
}

void SugorokuScene::OnCellDescButton() {
  std::shared_ptr<cSugorokuContext> context = m_context;
  OpenPausingPage([context] {
    std::function<void(SugorokuCellDesc&)> setup = [context](SugorokuCellDesc& page) {
      if (context != nullptr) page.Setup(*context);
    };
    return sugoroku_pages::coOpenAndWait<SugorokuCellDesc>(CellDescPath, setup, WindowPageManager::Adjunct::PanelBack);
  });
}

void SugorokuScene::OnItemButton() {
  std::shared_ptr<cSugorokuContext> context = m_context;
  OpenPausingPage([context] {
    std::function<void(SugorokuItemSelectView&)> setup = [context](SugorokuItemSelectView& page) { page.Setup(context); };
    return sugoroku_pages::coOpenAndWait<SugorokuItemSelectView>(ItemSelectViewPath, setup,
                                                                 WindowPageManager::Adjunct::PanelBack);
  });
}

void SugorokuScene::OnCellClick(engine::Ref<SugorokuCell> cell) {
  if (cell == nullptr) return;
  const int category = cell->Category();
  const cSugorokuCellInfoData* row = SugorokuDataBase::Instance()->GetCellInfoData(category);
  // A cell kind without a text opens no page and therefore takes no pause.
  if (row == nullptr || row->ability_cell_text.empty()) return;
  const std::string text = row->ability_cell_text;
  OpenPausingPage([category, text] {
    std::function<void(SugorokuCellClickDetail&)> setup = [category, text](SugorokuCellClickDetail& page) {
      page.Setup(category, text);
    };
    return sugoroku_pages::coOpenAndWait<SugorokuCellClickDetail>(CellClickDetailPath, setup,
                                                                  WindowPageManager::Adjunct::PanelBack);
  });
}

// Waits for a running pause to end, counts the frame times, and waits again if a pause is on at
// the end. With frames of 0.25 s a wait of 1 s takes four of them. The counting itself does not
// stop for a pause; the second check holds back the return until it is over.
engine::Routine SugorokuScene::coWaitSeconds(float seconds) {
  while (m_context != nullptr && m_context->IsPaused()) co_yield nullptr;
  float waited = 0.f;
  while (waited < seconds) {
    co_yield nullptr;
    waited += engine::Time::deltaTime();
  }
  while (m_context != nullptr && m_context->IsPaused()) co_yield nullptr;
}

engine::Routine SugorokuScene::coPlayToastEvent(std::string message) {
  // Without a board this ends at once, so the calling routine still reaches its Resolve. The rich
  // toast behaves alike.
  if (m_board != nullptr) co_yield m_board->coPlayToast(std::move(message));
}

engine::Routine SugorokuScene::coPlayRichToastEvent(int toastType) {
  if (m_board != nullptr) co_yield m_board->coPlayRichToast(static_cast<eToastType>(toastType));
}

// Shows the text of the cell stopped on, with the reward list if an inventory is given and as
// plain text otherwise. A cell without a stop text gets no popup, even when there are rewards.
engine::Routine SugorokuScene::coCellSummaryPopup(int cellIndex, std::shared_ptr<cSugorokuInventory> rewardInventory) {
  // Lives in the coroutine's frame, so the speed is normal from here until the page has closed or
  // the routine returns early.
  DisableTimeScaleScope scope(engine::Ref<SugorokuScene>(this));
  const cSugorokuCellData* cell = m_context != nullptr ? m_context->CellAt(cellIndex) : nullptr;
  const cSugorokuCellInfoData* row =
      cell != nullptr ? SugorokuDataBase::Instance()->GetCellInfoData(cell->cell_category) : nullptr;
  if (cell == nullptr || row == nullptr || row->stop_cell_text.empty()) co_return;
  // The closures take this copy, so they do not depend on the context's cell while the page loads.
  const cSugorokuCellData shown = *cell;
  if (rewardInventory != nullptr) {
    std::function<void(SugorokuCellSummaryItem&)> setup = [rewardInventory, shown](SugorokuCellSummaryItem& page) {
      page.Setup(*rewardInventory, &shown);
    };
    co_yield sugoroku_pages::coOpenAndWait<SugorokuCellSummaryItem>(CellSummaryItemPath, setup,
                                                                    WindowPageManager::Adjunct::PanelBack);
  } else {
    std::function<void(SugorokuCellSummary&)> setup = [shown](SugorokuCellSummary& page) { page.Setup(shown); };
    co_yield sugoroku_pages::coOpenAndWait<SugorokuCellSummary>(CellSummaryPath, setup,
                                                                WindowPageManager::Adjunct::PanelBack);
  }
}

// Shows rewards met while walking. There is no cell to describe, so the page gets a null cell; the
// inventory is shown here, not booked.
engine::Routine SugorokuScene::coCellSummaryStepReward(std::shared_ptr<cSugorokuInventory> rewardInventory) {
  DisableTimeScaleScope scope(engine::Ref<SugorokuScene>(this));
  if (rewardInventory == nullptr) co_return;
  std::function<void(SugorokuCellSummaryItem&)> setup = [rewardInventory](SugorokuCellSummaryItem& page) {
    page.Setup(*rewardInventory, nullptr);
  };
  co_yield sugoroku_pages::coOpenAndWait<SugorokuCellSummaryItem>(CellSummaryStepRewardPath, setup,
                                                                  WindowPageManager::Adjunct::PanelBack);
}

engine::Routine SugorokuScene::coBonusMapStart(std::shared_ptr<cSugorokuGameEvent> event) {
  // This reference stays valid across the waits because the coroutine's own parameter keeps the
  // event alive. The other event routines rely on the same.
  const auto& start = static_cast<const cSugorokuBonusMapStartEvent&>(*event);
  co_yield coWaitSeconds(1.f);
  co_yield coPlayRichToastEvent(static_cast<int>(eToastType::Sugoroku_BonusStart));
  // The new count appears after the start toast and before the text about added dice, which is
  // left out when AddDice is 0.
  SetDiceCount(start.DiceCount);
  co_yield coWaitSeconds(1.f);
  if (start.AddDice >= 1) {
    std::string text = cMessageExpand::GetMessage(eMessage::SUGOROKU_ADD_DICE_TEXT, {start.AddDice}).message();
    co_yield coPlayToastEvent(std::move(text));
  }
  event->Resolve();
}

engine::Routine SugorokuScene::coCellEventStart(std::shared_ptr<cSugorokuGameEvent> event) {
  const auto& start = static_cast<const cSugorokuCellEventStartEvent&>(*event);
  const cSugorokuCellData* cell = m_context != nullptr ? m_context->CellAt(start.CellIndex) : nullptr;
  const cSugorokuCellInfoData* row =
      cell != nullptr ? SugorokuDataBase::Instance()->GetCellInfoData(cell->cell_category) : nullptr;
  // A row is found only for an existing cell, so testing row also covers the use of cell inside.
  // Without a toast text the event resolves at once.
  if (row != nullptr && !row->cell_toast_text.empty()) {
    // A text the value cannot be put into is shown as it stands.
    std::string text = engine::text::TryFormat(row->cell_toast_text, cell->value()).value_or(row->cell_toast_text);
    co_yield coPlayToastEvent(std::move(text));
  }
  event->Resolve();
}

engine::Routine SugorokuScene::coGoal(std::shared_ptr<cSugorokuGameEvent> event) {
  DisableTimeScaleScope scope(engine::Ref<SugorokuScene>(this));
  std::shared_ptr<cSugorokuContext> context = m_context;
  std::function<void(SugorokuMapClearView&)> setup = [context](SugorokuMapClearView& page) {
    if (context != nullptr) page.Setup(*context);
  };
  co_yield sugoroku_pages::coOpenAndWait<SugorokuMapClearView>(MapClearViewPath, setup,
                                                               WindowPageManager::Adjunct::PanelBack);
  const auto& goal = static_cast<const cSugorokuGoalEvent&>(*event);
  // Copied out before the event is resolved, so the call at the end needs nothing more from the
  // event.
  std::optional<pav::api::SugorokuContext> next = goal.ApiNextStageContext;
  event->Resolve();
  scope.Dispose();
  DisposeTimeScale();
  // Comes last, since it overwrites the play data and leaves this scene. The current context goes
  // along for the bonus map to inherit.
  CallBonusStage(m_context, std::move(next));
}

engine::Routine SugorokuScene::coBattleEnd(std::shared_ptr<cSugorokuGameEvent> event) {
  const auto& end = static_cast<const cSugorokuBattleEndEvent&>(*event);
  SetDiceCount(end.DiceCount);
  // An evaluation of 1 or more is a win. With evaluation 2, no boss and AddDice 3, the win toast
  // is followed by the toast for 3 dice. Without an evaluation, or with 0, just the dice count is
  // refreshed.
  if (end.Evaluation.has_value() && *end.Evaluation >= 1) {
    co_yield coWaitSeconds(1.f);
    if (end.IsBossBattle) {
      co_yield coPlayRichToastEvent(static_cast<int>(eToastType::Sugoroku_StageBoss));
    } else {
      std::string text = cMessageExpand::GetMessage(eMessage::SUGOROKU_BATTLE_WIN_TOAST).message();
      co_yield coPlayToastEvent(std::move(text));
    }
    if (end.AddDice >= 1) {
      std::string text = cMessageExpand::GetMessage(eMessage::SUGOROKU_ADD_DICE_TEXT, {end.AddDice}).message();
      co_yield coPlayToastEvent(std::move(text));
    }
  }
  event->Resolve();
}

engine::Routine SugorokuScene::coPlusDice(std::shared_ptr<cSugorokuGameEvent> event) {
  const auto& plus = static_cast<const cSugorokuPlusDiceEvent&>(*event);
  if (plus.Count != 0) {
    SetDiceCount(m_context->DiceCount());
    // The null inventory selects the plain text page, as there are no rewards to list.
    co_yield coCellSummaryPopup(plus.CellIndex, nullptr);
  }
  event->Resolve();
}

engine::Routine SugorokuScene::coGetReward(std::shared_ptr<cSugorokuGameEvent> event) {
  const auto& reward = static_cast<const cSugorokuGetRewardEvent&>(*event);
  // Booked before the popup and independently of it, because the popup is skipped for a cell
  // without a stop text.
  if (reward.RewardInventory != nullptr) m_context->Inventory().Add(*reward.RewardInventory);
  co_yield coCellSummaryPopup(reward.CellIndex, reward.RewardInventory);
  event->Resolve();
}

engine::Routine SugorokuScene::coResult(std::shared_ptr<cSugorokuGameEvent> event) {
  DisableTimeScaleScope scope(engine::Ref<SugorokuScene>(this));
  co_yield coPlayRichToastEvent(static_cast<int>(eToastType::Sugoroku_EventEnd));
  std::shared_ptr<cSugorokuContext> context = m_context;
  std::shared_ptr<ServerData::EndSugorokuGameResponseData> end =
      static_cast<const cSugorokuResultEvent&>(*event).EndResponseData;
  const int eventId = GetPlayData().eventId;
  // The closure shares ownership of the context and the response, so the raw pointer handed to the
  // page is backed by it during Setup.
  std::function<void(SugorokuResultView&)> setup = [context, end, eventId](SugorokuResultView& page) {
    if (context != nullptr) page.Setup(*context, end.get(), std::nullopt, eventId);
  };
  co_yield sugoroku_pages::coOpenAndWait<SugorokuResultView>(ResultViewPath, setup,
                                                             WindowPageManager::Adjunct::PanelBackNoTouch);
  event->Resolve();
}

void SugorokuScene::coLotteryDice(std::shared_ptr<cSugorokuLotteryDiceEvent> lottery) {
  // The engine preset the server's roll; the dice only shows it.
  const int number = lottery->ResultNumber.value_or(0);
  // If the dice is missing or refuses to play, the roll is resolved straight away so the game does
  // not wait for a throw that never ends.
  if (m_diceRoll == nullptr || !m_diceRoll->Play(number)) {
    lottery->Resolve();
    return;
  }
  engine::Ref<SugorokuDiceRoll> dice = m_diceRoll;
  engine::RunTask([dice, lottery]() -> engine::Task<void> {
    // A dice destroyed in mid-throw counts as stopped, so the event is resolved in that case too.
    std::function<bool()> stopped = [dice] { return dice == nullptr || !dice->IsPlaying(); };
    co_await engine::WaitUntilAsync(stopped);
    lottery->Resolve();
  }).Forget();
}

// Hides the dice as soon as the walk has used up its moves: with 3 remaining, step 2 leaves 1 and
// the dice stays, and step 3 leaves 0 and hides it.
void SugorokuScene::OnPlayerStep(int stepCount) {
  if (m_context == nullptr || m_diceRoll == nullptr) return;
  if (m_context->RemainMoveCount() - stepCount <= 0 && !m_diceRoll->IsHide()) m_diceRoll->Hide();
}

// A plain function that returns the board's own setup routine, so m_board is already assigned when
// that routine starts. The board must not be null.
engine::Routine SugorokuScene::SetupBoard(engine::Ref<SugorokuBoard> board) {
  m_board = board;
  engine::Ref<SugorokuScene> self(this);
  engine::Ref<engine::Camera> camera =
      m_mainCamera != nullptr ? m_mainCamera : engine::Ref<engine::Camera>(engine::Camera::main());
  engine::Ref<ToastFastObject> fastToast = m_sugorokuMainView != nullptr ? m_sugorokuMainView->FastToast() : nullptr;
  return m_board->Setup(
      m_context, camera, fastToast,
      [self](int stepCount) {
        if (self != nullptr) self->OnPlayerStep(stepCount);
      },
      [self](engine::Ref<SugorokuCell> cell) {
        if (self != nullptr) self->OnCellClick(cell);
      });
}

// Needs a board with a branch selector, which OnGameEvent has checked. It returns immediately, and
// the event is resolved when the player picks an arrow.
void SugorokuScene::coResolveBranch(std::shared_ptr<cSugorokuSelectBranchEvent> branch) {
  m_board->ShowDestinationMark(branch->DestinationList);
  // The selector's callback does not keep the event alive. A late or second pick finds it gone or
  // already resolved and changes nothing.
  std::weak_ptr<cSugorokuSelectBranchEvent> held = branch;
  engine::Ref<SugorokuBoard> board = m_board;
  m_board->SelectBranch(branch->CellIndex, [held, board](int index) {
    auto event = held.lock();
    if (event == nullptr || event->IsResolved()) return;
    // Must be set before Resolve, which lets the game read the choice.
    event->ResultIndex = index;
    if (board != nullptr) board->HideDestinationMark();
    event->Resolve();
  });
}

engine::Routine SugorokuScene::ActLateStart() {
  StartGame();
  co_yield nullptr;
}

// Stops the game, drops the preloaded icons and restores normal speed. The slots are left alone,
// since the next scene may already depend on them.
void SugorokuScene::ActClose() {
  if (m_game != nullptr) m_game->Dispose();
  SugorokuImageLoader::Instance()->Clear();
  DisposeTimeScale();
  // Saves a deck still being edited when the scene closes. After an answered battle window the
  // mark is off, because OnBattleDecision has already saved.
  if (m_deckEditing && m_context != nullptr && !m_context->DeckData()->IsEmpty()) {
    ServerAccessManager::Instance()->SaveSugorokuBattleDeck(m_context->Txid(), *m_context->DeckData(), nullptr, nullptr);
  }
}

void SugorokuScene::ActUpdate() {
  // Worked out anew on each update, so taking or releasing a scope only has to change a count, and
  // the speed follows on the next update. It is set even while the world is stopped.
  Global::SetTimeScale(WantedTimeScale());
  if (m_board != nullptr && IsWorldActionEnabled()) m_board->Action();
}

void SugorokuScene::ActFixedUpdate() {
  if (m_board != nullptr && IsWorldActionEnabled()) m_board->FixedAction();
}
