#include "boardgame/scene/SugorokuScene.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/units/decks/DeckData.h"
#include "battle/scene/random/GameRandom.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/core/cSugorokuGame.h"
#include "boardgame/core/cSugorokuGameEvent.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "boardgame/scene/SugorokuBoard.h"
#include "boardgame/scene/SugorokuBoardTemplateTypes.h"
#include "battle/scene/game/GameScene.h"
#include "boot/SceneChanger.h"
#include "engine/tasks/Task.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/detail/cQuestDetailSugoroku.h"
#include "quest/detail/cQuestMapDetail.h"
#include "quest/detail/cQuestSortieSugoroku.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/WindowPageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/Global.h"
#include "foundation/core/SceneType.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "server/access/ServerAccessManager.h"

namespace {

struct SugorokuSceneSlots {
  SugorokuScene::PlayData play;
  std::optional<SugorokuScene::ResumeData> resume;
};

SugorokuSceneSlots& Slots() { return engine::ResettableStatic<SugorokuSceneSlots>(); }

constexpr float kSugorokuFastTimeScale = 3.f;

void EnterSugorokuScene() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("board game: no scene changer to enter the board game");
    return;
  }
  changer->MoveScene(SceneType::Sugoroku, std::nullopt);
}

}  // namespace

SugorokuScene::ResumeData::ResumeData(const cSugorokuContext& context,
                                      std::optional<pav::api::SugorokuContext> apiContext,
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
  if (scene == nullptr || scene->m_gameExit) return;
  m_scene = scene;
  scene->TakePause();
}

SugorokuScene::PauseScope& SugorokuScene::PauseScope::operator=(PauseScope&& other) noexcept {
  if (this != &other) {
    Dispose();
    m_scene = std::exchange(other.m_scene, nullptr);
  }
  return *this;
}

void SugorokuScene::PauseScope::Dispose() {
  engine::Ref<SugorokuScene> scene = std::exchange(m_scene, nullptr);
  if (scene != nullptr) scene->ReleasePause();
}

SugorokuScene::DisableTimeScaleScope::DisableTimeScaleScope(engine::Ref<SugorokuScene> scene) {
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

void SugorokuScene::TakePause() {
  if (++m_pauseCount == 1) OnPause(true);
}

void SugorokuScene::ReleasePause() {
  if (m_pauseCount <= 0) return;
  if (--m_pauseCount == 0 && !m_gameExit) OnPause(false);
}

void SugorokuScene::OnPause(bool isPause) {
  if (m_context == nullptr || m_context->IsPaused() == isPause) return;
  m_context->SetPause(isPause);
  if (m_board != nullptr) m_board->OnPause(isPause);
  if (m_diceRoll != nullptr) m_diceRoll->SetPause(isPause);
}

void SugorokuScene::TakeTimeScale() { ++m_disableTimeScaleCount; }

void SugorokuScene::ReleaseTimeScale() {
  if (m_disableTimeScaleCount > 0 && !m_timeScaleDisposed) --m_disableTimeScaleCount;
}

void SugorokuScene::DisposeTimeScale() {
  m_disableTimeScaleCount = 0;
  m_timeScaleDisposed = true;
  Global::ResetTimeScale();
}

// ---- slots and entries

SugorokuScene::PlayData& SugorokuScene::GetPlayData() { return Slots().play; }

std::optional<SugorokuScene::ResumeData>& SugorokuScene::GetResumeData() { return Slots().resume; }

void SugorokuScene::RegisterScene() {
  RegisterSugorokuBoardTemplateTypes();
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Sugoroku), [](engine::Scene) {
    engine::GameObject::Create("SugorokuScene")->AddComponent<SugorokuScene>();
  });
}

void SugorokuScene::CallSugorokuScene(PlayData playData) {
  GetPlayData() = std::move(playData);
  GetResumeData().reset();
  EnterSugorokuScene();
}

void SugorokuScene::CallResume(int stageId, const ServerData::StartSugorokuGameResponseData& startResponse, int eventId) {
  PlayData play;
  play.txid = startResponse.txid.value_or(std::string());
  play.serverContext = startResponse.context;
  play.serverDeck = startResponse.saved_deck;
  play.eventId = eventId;
  play.stageId = stageId;
  const int gameLv = startResponse.context ? startResponse.context->game_lv : 0;
  play.difficulty = std::max(0, gameLv - 1);
  play.charaId = startResponse.piece_chara_id;
  // Without a map summary the game is taken to stand on the main map.
  play.isBonusMap = startResponse.context && startResponse.context->map_ctx && startResponse.context->map_ctx->map_no != 1;
  CallSugorokuScene(std::move(play));
}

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
  const PlayData& current = GetPlayData();
  PlayData play;
  play.stageId = current.stageId;
  play.difficulty = current.difficulty;
  play.charaId = current.charaId;
  play.eventId = current.eventId;
  play.txid = current.txid;
  play.inheritContext = std::move(context);
  play.serverContext = std::move(apiNextContext);
  play.isBonusMap = true;
  CallSugorokuScene(std::move(play));
}

std::shared_ptr<cSugorokuContext> SugorokuScene::CreateContext() {
  const PlayData& play = GetPlayData();
  const cSugorokuData* row = SugorokuDataBase::Instance()->GetData(play.stageId);
  if (row == nullptr) engine::Debug::LogError("board game: no stage row " + std::to_string(play.stageId));
  const int mapId = row == nullptr ? 0 : (play.isBonusMap ? row->bonus_map_id : row->map_id);
  auto context = std::make_shared<cSugorokuContext>(play.txid, row, play.difficulty, mapId, play.charaId);
  if (const std::optional<ResumeData>& resume = GetResumeData(); resume.has_value()) {
    context->SetCurrentCellIndex(resume->cellIndex);
    context->Inventory().CopyFrom(resume->inventory);
    context->SetLoopCount(resume->loopCount);
    context->SetFastMode(resume->isFastMode);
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
    context = std::make_shared<cSugorokuContext>(play.stageId, play.txid, play.charaId, *play.serverContext,
                                                 play.serverDeck ? &*play.serverDeck : nullptr);
    bool fastMode = false;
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
    return self != nullptr && self->OnGameEvent(gameEvent);
  });
}

void SugorokuScene::StartGame() {
  if (m_game == nullptr) return;
  const int bgm = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_Sugoroku_BgmId);
  if (bgm != 0) {
    engine::Ref<SoundManager> sound = SoundManager::Instance();
    if (sound != nullptr && !sound->IsPlayBgm(bgm)) sound->UpdateBgm(bgm, 0, nullptr, false);
  }
  const std::optional<ResumeData>& resume = GetResumeData();
  if (resume.has_value() && resume->battleEvaluation.has_value()) {
    m_game->ResumeFromBattleResult(*resume->battleEvaluation, resume->restartBattle, resume->endBattleResponse,
                                   resume->apiContext, resume->apiTurnContext);
  } else {
    m_game->Start(GetPlayData().serverContext);
  }
}

bool SugorokuScene::IsWorldActionEnabled() const {
  return m_game != nullptr && m_game->IsStarted() && m_context != nullptr && !m_context->IsPaused();
}

float SugorokuScene::WantedTimeScale() const {
  const bool fast = IsWorldActionEnabled() && m_context->IsFastMode() && !m_timeScaleDisposed &&
                    m_disableTimeScaleCount == 0;
  return fast ? kSugorokuFastTimeScale : 1.f;
}

bool SugorokuScene::OnGameEvent(const std::shared_ptr<cSugorokuGameEvent>& gameEvent) {
  if (gameEvent == nullptr) return false;
  switch (gameEvent->EventType()) {
    case eSugorokuGameEvent::Start:
      if (m_board != nullptr) m_board->Warp(m_context->CurrentCellIndex());
      return gameEvent->Resolve();
    case eSugorokuGameEvent::LotteryDice:
      if (m_diceRoll == nullptr) return gameEvent->Resolve();
      coLotteryDice(std::static_pointer_cast<cSugorokuLotteryDiceEvent>(gameEvent));
      return true;
    case eSugorokuGameEvent::MoveEnd:
      if (m_diceRoll != nullptr) m_diceRoll->Hide();
      if (m_board != nullptr) {
        m_board->HideDestinationMark();
        m_board->PlayerLookAtForward();
      }
      return gameEvent->Resolve();
    case eSugorokuGameEvent::DecisionDice:
    case eSugorokuGameEvent::BonusMapStart:
    case eSugorokuGameEvent::CellEventStart:
    case eSugorokuGameEvent::BattleEnd:
    case eSugorokuGameEvent::PlusDice:
    case eSugorokuGameEvent::TurnEnd:
      // The die keeps the server's number.
      return gameEvent->Resolve();
    case eSugorokuGameEvent::ForceStop:
      engine::Debug::Log("強制停止");
      return gameEvent->Resolve();
    case eSugorokuGameEvent::MoveRoute: {
      const auto& route = static_cast<const cSugorokuMoveRouteEvent&>(*gameEvent);
      if (m_board != nullptr && m_board->Player() != nullptr) {
        // The piece walks the route; the board books the rewards met on the way and resolves.
        m_board->ShowDestinationMark(route.DestinationList);
        m_board->Move(std::static_pointer_cast<cSugorokuMoveRouteEvent>(gameEvent), nullptr);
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
    case eSugorokuGameEvent::GetReward: {
      const auto& reward = static_cast<const cSugorokuGetRewardEvent&>(*gameEvent);
      if (reward.RewardInventory != nullptr) m_context->Inventory().Add(*reward.RewardInventory);
      return gameEvent->Resolve();
    }
    case eSugorokuGameEvent::Goal: {
      const auto& goal = static_cast<const cSugorokuGoalEvent&>(*gameEvent);
      gameEvent->Resolve();
      DisposeTimeScale();
      if (goal.ApiNextStageContext.has_value()) {
        CallBonusStage(m_context, goal.ApiNextStageContext);
      } else {
        // No next map: the game ends with its result, once the engine has taken the goal.
        std::weak_ptr<cSugorokuGame> game = m_game;
        engine::RunTask([game]() -> engine::Task<void> {
          co_await engine::NextFrameAsync();
          if (auto held = game.lock()) held->Retire();
        }).Forget();
      }
      return true;
    }
    case eSugorokuGameEvent::Battle:
      coBattle(std::static_pointer_cast<cSugorokuBattleEvent>(gameEvent));
      return true;
    case eSugorokuGameEvent::SelectBranch:
      // Without the board's arrows the engine's own resolver decides.
      if (m_board == nullptr || m_board->BranchSelector() == nullptr) return false;
      coResolveBranch(std::static_pointer_cast<cSugorokuSelectBranchEvent>(gameEvent));
      return true;
    default:
      return false;
  }
}

void SugorokuScene::coBattle(std::shared_ptr<cSugorokuBattleEvent> battle) {
  engine::Ref<SugorokuScene> self(this);
  auto decision = std::make_shared<std::optional<bool>>();
  auto decide = [decision](bool fight) {
    if (!decision->has_value()) *decision = fight;
  };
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
          if (changer == nullptr || !changer->IsChanging()) decide(false);
        });
      },
      QuestDetailOrder, WindowPageManager::Adjunct::PanelBackNoTouch);
  engine::RunTask([self, battle, decision, timeScale, runner, opened]() -> engine::Task<void> {
    // A window that never came declines the battle rather than waiting for ever. Named before the
    // co_await: a lambda made inside one is destroyed twice by this compiler.
    std::function<bool()> answered = [decision, runner, opened] {
      return decision->has_value() || (!*opened && (runner == nullptr || !runner->IsRunning()));
    };
    co_await engine::WaitUntilAsync(answered);
    if (!decision->has_value()) {
      engine::Debug::LogError("board game: the battle window could not be opened");
      *decision = false;
    }
    timeScale->Dispose();
    if (self != nullptr) self->OnBattleDecision(battle, **decision);
  }).Forget();
}

void SugorokuScene::OnBattleSortie(engine::Ref<cQuestMapDetail> window, const std::shared_ptr<cSugorokuBattleEvent>& battle,
                                   std::function<void(bool)> decide) {
  if (m_context == nullptr || battle == nullptr) return;
  const std::size_t owned = UserData::Instance()->GetAllPossUnitInvIds().size();
  if (m_context->AlreadySortieUnitInvIdList().size() < owned) {
    m_deckEditing = true;
    cQuestSortieSugoroku::Open(m_context, battle->QuestId(), [decide](engine::Ref<cQuestSortieSugoroku>) { decide(true); });
    return;
  }
  if (battle->IsBoss() || battle->IsForceBattle()) {
    const int order = (window != nullptr ? window->GetSortingOrderOpt().value_or(QuestDetailOrder) : QuestDetailOrder) + 50;
    WindowMessagePopup::Open(
        order, cMessageExpand::GetMessage(eMessage::SUGOROKU_NOT_EXIST_SORTIE_UNIT_END),
        [window](engine::Ref<WindowMessagePopup> popup) {
          if (popup == nullptr) return;
          popup->SetupOkButton(cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(),
                               [window](WindowMessagePopup::Continuation close) {
                                 if (close) close();
                                 if (window != nullptr) window->Close();
                               });
          popup->OpenPage(WindowPageManager::Adjunct::PanelBackNoTouch, WindowPageManager::ParentType::Main, false);
        });
    return;
  }
  if (window != nullptr) window->PlayToast(cMessageExpand::GetMessage(eMessage::SUGOROKU_NOT_EXIST_SORTIE_UNIT).message());
}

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
  GetResumeData().emplace(*m_context, battle->ApiContext, battle->ApiTurnContext);
  GameScene::CallGameScene(battle->QuestId(), false, "sugoroku", nullptr, false, false, true, 0, m_context);
  DisposeTimeScale();
}

void SugorokuScene::OnDiceButton() {
  if (m_game != nullptr && m_game->IsWaitCommand()) m_game->LotteryDice(true);
}

void SugorokuScene::OnSpeedChange(bool isFastMode) { SugorokuState::SavePlaySetting(GetPlayData().eventId, isFastMode); }

void SugorokuScene::OnMenuOpen(bool isOpen) {
  if (isOpen) {
    if (!m_menuPause.IsActive()) m_menuPause = PauseScope(engine::Ref<SugorokuScene>(this));
  } else {
    m_menuPause.Dispose();
  }
}

void SugorokuScene::OnGiveup() {
  m_gameExit = true;
  if (m_game != nullptr) m_game->Retire();
  DisposeTimeScale();
}

engine::Routine SugorokuScene::ActStart() {
  SetupGame();
  // The board gives the game its cells; the engine starts once it stands.
  co_yield SetupBoard(SugorokuBoard::Create(transform()));
  co_yield coLoadMainView();
}

engine::Routine SugorokuScene::coLoadMainView() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError(std::string("SugorokuScene: no resource loader for ") + MainViewPath);
    co_return;
  }
  auto done = std::make_shared<bool>(false);
  auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      MainViewPath, GeneralResourceLoader::Callback<engine::Template>([done, loaded](std::shared_ptr<engine::Template> t) {
        *loaded = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
  SetupDiceRoll(*loaded);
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

void SugorokuScene::coLotteryDice(std::shared_ptr<cSugorokuLotteryDiceEvent> lottery) {
  // The engine preset the server's roll; the dice only shows it.
  const int number = lottery->ResultNumber.value_or(0);
  if (m_diceRoll == nullptr || !m_diceRoll->Play(number)) {
    lottery->Resolve();
    return;
  }
  engine::Ref<SugorokuDiceRoll> dice = m_diceRoll;
  engine::RunTask([dice, lottery]() -> engine::Task<void> {
    std::function<bool()> stopped = [dice] { return dice == nullptr || !dice->IsPlaying(); };
    co_await engine::WaitUntilAsync(stopped);
    lottery->Resolve();
  }).Forget();
}

void SugorokuScene::OnPlayerStep(int stepCount) {
  if (m_context == nullptr || m_diceRoll == nullptr) return;
  if (m_context->RemainMoveCount() - stepCount <= 0 && !m_diceRoll->IsHide()) m_diceRoll->Hide();
}

engine::Routine SugorokuScene::SetupBoard(engine::Ref<SugorokuBoard> board) {
  m_board = board;
  engine::Ref<SugorokuScene> self(this);
  return m_board->Setup(m_context, engine::Ref<engine::Camera>(engine::Camera::main()), nullptr,
                        [self](int stepCount) {
                          if (self != nullptr) self->OnPlayerStep(stepCount);
                        },
                        nullptr);
}

void SugorokuScene::coResolveBranch(std::shared_ptr<cSugorokuSelectBranchEvent> branch) {
  m_board->ShowDestinationMark(branch->DestinationList);
  std::weak_ptr<cSugorokuSelectBranchEvent> held = branch;
  engine::Ref<SugorokuBoard> board = m_board;
  m_board->SelectBranch(branch->CellIndex, [held, board](int index) {
    auto event = held.lock();
    if (event == nullptr || event->IsResolved()) return;
    event->ResultIndex = index;
    if (board != nullptr) board->HideDestinationMark();
    event->Resolve();
  });
}

engine::Routine SugorokuScene::ActLateStart() {
  StartGame();
  co_yield nullptr;
}

void SugorokuScene::ActClose() {
  if (m_game != nullptr) m_game->Dispose();
  DisposeTimeScale();
  if (m_deckEditing && m_context != nullptr && !m_context->DeckData()->IsEmpty()) {
    ServerAccessManager::Instance()->SaveSugorokuBattleDeck(m_context->Txid(), *m_context->DeckData(), nullptr, nullptr);
  }
}

void SugorokuScene::ActUpdate() {
  Global::SetTimeScale(WantedTimeScale());
  if (m_board != nullptr && IsWorldActionEnabled()) m_board->Action();
}

void SugorokuScene::ActFixedUpdate() {
  if (m_board != nullptr && IsWorldActionEnabled()) m_board->FixedAction();
}
