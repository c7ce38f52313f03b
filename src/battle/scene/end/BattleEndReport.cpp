/*
 * Closes a battle: it reports the outcome to the server, gathers what the result screen shows and
 * then leads the player home, back to the board game or on to a story. FinishServerFunc starts the
 * chain and each server answer carries on to the next step, ending in OpenResult, whose onFinish
 * callback picks the way out. The account's state from before the request is kept in m_snapshot
 * and read by the later steps. The callbacks hold a bare this, so a report must outlive the
 * answers it waits for; FinishServerFuncOfScene keeps the reports for that reason.
 */
#include "battle/scene/end/BattleEndReport.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/UnitBasisData.h"
#include "account/units/decks/DeckData.h"
#include "battle/core/phases/cGamePhaseExpand.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/end/BattleEndServerAccess.h"
#include "battle/scene/entry/BoardGameBattle.h"
#include "battle/scene/entry/IBattleEntryNeighbours.h"
#include "battle/scene/entry/ISugorokuScene.h"
#include "battle/scene/game/GameScene.h"
#include "battle/stage/replay/GameRecorder.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestData.h"
#include "masterdata/quest/QuestDataBase.h"

// This and the next two tests are false without a quest, so code behind a true answer may use
// m_battle.quest without a check of its own.
bool BattleEndReport::IsEveryoneKill() const { return m_battle.quest && m_battle.quest->IsEveryoneKillEvent(); }
bool BattleEndReport::IsDungeonAttack() const { return m_battle.quest && m_battle.quest->IsDungeonAttack(); }
bool BattleEndReport::IsEndless() const { return m_battle.quest && m_battle.quest->IsEndless(); }

// Gives 0 when there is no quest or no event belongs to it.
int BattleEndReport::DungeonEventId() const {
  if (!m_battle.quest) return 0;
  const cEventData* event = EventDataBase::Instance()->FindEventData(*m_battle.quest);
  return event != nullptr ? event->id : 0;
}

bool BattleEndReport::CanPlayScenario(eGamePhase phase) const { return phase == eGamePhase::Victory; }

// Must run before the request is sent: experience, level, wallet and deck units are meant as they
// stood before the rewards, and the rank is read from here when the request is built.
void BattleEndReport::TakeSnapshot(eGamePhase phase) {
  const std::shared_ptr<UserData>& user = UserData::Instance();
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  // Cleared first, so a value that is not set below, such as the wallet when there is no wallet
  // manager, stays empty.
  m_snapshot = {};
  m_snapshot.phase = phase;
  m_snapshot.resultAcquired = user->GetAllPossUnitData();
  // A board game battle brings its own deck; otherwise the deck selected in the save data is
  // taken.
  if (m_battle.sugorokuContext != nullptr) {
    m_snapshot.deck = m_battle.sugorokuContext->DeckData();
  } else {
    m_snapshot.deck = user->GetFormationData().GetDeckData(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectDeck, 0));
  }
  m_snapshot.level = user->Level();
  m_snapshot.beforeDeck = user->GetDeckUnits(m_snapshot.deck.get());
  m_snapshot.beforeExp = user->ExpModule();
  if (engine::Ref<cWalletManager> wallet = cWalletManager::Instance())
    m_snapshot.prevWallet = wallet->GetWalletNumDictionary();
  m_snapshot.rank = system->GetEvaluation();
  m_snapshot.questMode = system->QuestMode();
  m_snapshot.isTutorialBattle = m_battle.isTutorialBattle;
}

void BattleEndReport::FinishServerFunc(eGamePhase phase) {
  // Tested before anything else, so a replay reaches neither the snapshot nor any of the server
  // calls below.
  if (m_battle.isReplay) {
    // A replay writes nothing and sends nothing; it only says whether it ended as its log did.
    const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
    const std::string differences =
        GameRecorder::Instance()->CompareOutcome(phase == eGamePhase::Victory, system->GetEvaluation(), system->KillCount());
    if (!differences.empty()) engine::Debug::LogWarning("replay: the battle ended otherwise than its log: " + differences);
    m_neighbours.OpenReplayResult(m_battle.quest.get(), phase == eGamePhase::Victory,
                                  [this] { MoveHomeScene(false, eGamePhase::None); });
    return;
  }
  // Without a transaction id there is nothing to report to the server, so the result screen is
  // skipped and the player goes straight on.
  if (m_battle.txid.empty()) {
    ToResult();
    MoveHomeScene(CanPlayScenario(phase), phase);
    return;
  }
  TakeSnapshot(phase);
  m_neighbours.SetBeforeRecomend();
  if (m_battle.sugorokuContext != nullptr) {
    const std::shared_ptr<IBoardGameBattle> context = m_battle.sugorokuContext;
    // A defeat still tells the board game, with the failure result.
    std::vector<int> used;
    // The list stays empty when the board game has no deck.
    if (context->DeckData() != nullptr) used = context->DeckData()->GetSlots();
    const int rank = m_snapshot.rank;
    m_server.EndSugorokuIngameBattle(context->Txid(), rank, used,
                                     [this](std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> answer) {
                                       OpenBoardGameResult(std::move(answer));
                                     });
    return;
  }
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  // Endless quests report target kills and everyone-kill quests all kills; the rest report 0. A
  // quest that is both counts as endless here.
  int ecScore = 0;
  if (IsEndless()) {
    ecScore = system->TargetKillCount();
  } else if (IsEveryoneKill()) {
    ecScore = system->KillCount();
  }
  std::vector<int> loot;
  for (const auto& drop : UserData::Instance()->GetDropItemArray()) loot.push_back(drop.slot);
  m_server.FinishQuest(m_battle.txid, ResultText(phase), m_snapshot.rank, ecScore, loot,
                       [this](std::shared_ptr<ServerData::FinishQuestResponseData> res) { OnFinishQuest(std::move(res)); });
}

// Sends the clear event on a victory, then uploads the battle log where one may be sent. Depending
// on the quest, one more request follows before the result opens. The answer res may be null and
// is passed along as it is.
void BattleEndReport::OnFinishQuest(std::shared_ptr<ServerData::FinishQuestResponseData> res) {
  const eGamePhase phase = m_snapshot.phase;
  if (phase == eGamePhase::Victory) m_neighbours.SendQuestClearEvent(m_battle.questId);
  // These battles upload no log and ask for no event data, so the result opens at once.
  if (m_snapshot.isTutorialBattle || IsEndless()) {
    ToResult();
    OpenResult(phase, res, std::nullopt, nullptr, std::nullopt);
    return;
  }
  const std::string record = ExportRecord();
  const int maxSize = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_BattleLog_MaxSize);
  if (record.empty()) {
    // The battle was never recorded: there is no log to store, and an empty one must not be sent.
    engine::Debug::LogError("battle end: the battle was not recorded; no battle log is uploaded");
  } else if (static_cast<long long>(record.size()) <= maxSize) {
    const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
    // Both stay -1 for quests that are not of the everyone-kill kind.
    int defeat = -1;
    int defeatMax = -1;
    if (IsEveryoneKill()) {
      defeat = system->KillCount();
      // The smaller of the quest's own maximum and KillCountCap: with a cap of 500, a maximum of
      // 300 gives 300 and one of 800 gives 500.
      defeatMax = std::min(m_battle.quest->TargetMaxKillCount(), KillCountCap);
    }
    m_server.PutBattleLog(m_battle.questId, ResultText(phase), m_snapshot.rank, defeat, defeatMax, record,
                          res != nullptr ? res->team_log_key.value_or(std::string()) : std::string(),
                          [this, res](std::shared_ptr<ServerData::PutBattleLogResponseData> answer) {
                            OnPutBattleLog(res, std::move(answer));
                          });
    // The chain continues in OnPutBattleLog, which asks for the event data itself; going on below
    // would open the result a second time.
    return;
  }
  // Reached only when no log was sent. The size message is for a record that was too large; a
  // missing record has only been logged.
  const std::optional<eMessage> popup =
      record.empty() ? std::nullopt : std::optional<eMessage>(eMessage::BATTLE_LOG_SIZE_OVER);
  if (IsEveryoneKill()) {
    m_server.ReceiveEveryoneKillEventData("quest", m_battle.quest->EventId(),
                                          [this, res, phase, popup](std::shared_ptr<ServerData::SubdueRaidResponseData> p) {
                                            // The progress has to be stored before the result
                                            // opens, because its dialog reads it from the account.
                                            StoreEveryoneKillProgress(p);
                                            ToResult();
                                            OpenResult(phase, res, popup, nullptr, std::nullopt);
                                          });
  } else if (IsDungeonAttack()) {
    m_server.ConfirmGrowChara(DungeonEventId(),
                              [this, res, phase, popup](std::shared_ptr<ServerData::ConfirmGrowCharaResponseData> grow) {
                                ToResult();
                                OpenResult(phase, res, popup, grow, std::nullopt);
                              });
  } else {
    ToResult();
    OpenResult(phase, res, popup, nullptr, std::nullopt);
  }
}

// The account mirror keeps the confirmed progress for the result's new-reward dialog.
void BattleEndReport::StoreEveryoneKillProgress(const std::shared_ptr<ServerData::SubdueRaidResponseData>& progress) {
  if (const std::shared_ptr<UserData>& user = UserData::Instance()) {
    user->EveryonesKillData.Setup(m_battle.quest->EventDataTableId(), progress.get());
  }
}

// Does the same closing steps as OnFinishQuest without an upload, but clears the battle log cache
// before the result opens and hands it the stored log's file name instead of a size message.
void BattleEndReport::OnPutBattleLog(std::shared_ptr<ServerData::FinishQuestResponseData> res,
                                     std::shared_ptr<ServerData::PutBattleLogResponseData> answer) {
  const eGamePhase phase = m_snapshot.phase;
  // Without an answer the file name is none, and the result still opens.
  const std::optional<std::string> fileName = answer ? answer->logFileName : std::nullopt;
  if (IsEveryoneKill()) {
    m_server.ReceiveEveryoneKillEventData(
        "quest", m_battle.quest->EventId(),
        [this, res, phase, fileName](std::shared_ptr<ServerData::SubdueRaidResponseData> p) {
          StoreEveryoneKillProgress(p);
          m_neighbours.ClearBattleLogCache();
          ToResult();
          OpenResult(phase, res, std::nullopt, nullptr, fileName);
        });
  } else if (IsDungeonAttack()) {
    m_server.ConfirmGrowChara(DungeonEventId(),
                              [this, res, phase, fileName](std::shared_ptr<ServerData::ConfirmGrowCharaResponseData> grow) {
                                m_neighbours.ClearBattleLogCache();
                                ToResult();
                                OpenResult(phase, res, std::nullopt, grow, fileName);
                              });
  } else {
    m_neighbours.ClearBattleLogCache();
    ToResult();
    OpenResult(phase, res, std::nullopt, nullptr, fileName);
  }
}

// Returns the rewards of the cell the piece stands on, picked from those the server lists for the
// turn. An answer lacking any of its nested parts gives an empty list.
std::vector<ServerData::ItemData> BattleEndReport::SugorokuCellRewards(
    const ServerData::EndSugorokuIngameBattleResponseData& answer, const IBoardGameBattle& context) {
  std::vector<ServerData::ItemData> items;
  if (!context.CurrentCellKind()) {
    engine::Debug::LogError("battle end: the board game's piece stands on no cell; its rewards are not shown");
    return items;
  }
  if (!answer.context || !answer.context->turn_ctx || !answer.context->turn_ctx->rewards_in_turn) return items;
  for (const pav::api::ResourceOrder& order : context.CurrentCellRewards(*answer.context->turn_ctx->rewards_in_turn)
                                                  .value_or(std::vector<pav::api::ResourceOrder>{}))
    items.emplace_back(order);
  return items;
}

std::optional<eMessage> BattleEndReport::GetSugorokuRetireConfirmMessage(const IBoardGameBattle& context) {
  // An empty optional equals neither kind, so a piece on no cell falls through to no message.
  const std::optional<IBoardGameBattle::eCellKind> cell = context.CurrentCellKind();
  if (cell == IBoardGameBattle::eCellKind::Goal) return eMessage::SUGOROKU_BATTLE_BOSS_RETIRE_CONFIRM;
  if (cell == IBoardGameBattle::eCellKind::ForceBattle) return eMessage::SUGOROKU_BATTLE_FORCE_BATTLE_RETIRE_CONFIRM;
  return std::nullopt;
}

// Wraps the board game's answer in the response type of an ordinary quest, so that both kinds of
// battle share OpenResult. The answer itself travels as the additional data, which OnFinishResult
// needs again.
void BattleEndReport::OpenBoardGameResult(std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> answer) {
  auto res = std::make_shared<ServerData::FinishQuestResponseData>();
  res->quest_id = m_battle.questId;
  // Rewards come only from the server's answer; none without one.
  if (answer != nullptr && m_battle.sugorokuContext != nullptr)
    res->clear_rewards = SugorokuCellRewards(*answer, *m_battle.sugorokuContext);
  ToResult();
  OpenResult(m_snapshot.phase, res, std::nullopt, answer, std::nullopt);
}

// Fills the result record from the snapshot for the account's side and from the running battle for
// the kill counts, then opens the screen. What happens afterwards is fixed by the onFinish
// callback set here.
void BattleEndReport::OpenResult(eGamePhase phase, std::shared_ptr<ServerData::FinishQuestResponseData> res,
                                 std::optional<eMessage> popupMessage,
                                 std::shared_ptr<ServerData::ResponseDataBase> additional,
                                 std::optional<std::string> battleLogFileName) {
  const QuestData* quest = m_battle.quest.get();
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  BattleResultRecord record;
  record.callType = cGamePhaseExpand::GetResultType(phase, quest);
  record.res = std::move(res);
  record.beforeExp = m_snapshot.beforeExp;
  record.deck = m_snapshot.deck;
  record.acquired = m_snapshot.resultAcquired;
  record.beforeDeck = m_snapshot.beforeDeck;
  record.tryCount = 1;
  record.level = m_snapshot.level;
  record.prevWallet = m_snapshot.prevWallet;
  record.questMode = m_snapshot.questMode;
  record.additional = additional;
  record.battleLogFileName = std::move(battleLogFileName);
  // Holds additional by value, so the server's answer lives until the player closes the result.
  record.onFinish = [this, phase, additional] { OnFinishResult(phase, additional); };
  // Each kind of quest sets its own part; a quest may be of more than one kind.
  if (quest != nullptr) {
    if (quest->IsEndless()) record.endlessData = std::make_pair(system->TargetKillCount(), quest->TargetMaxKillCount());
    if (quest->IsEveryoneKillEvent())
      record.killEventData = std::make_pair(system->KillCount(), quest->TargetMaxKillCount());
    if (quest->IsDungeonAttack()) record.dungeonAttack = true;
    if (quest->IsTrainingEvent()) record.trainingRank = quest->TrainingRank();
  }
  if (m_battle.sugorokuContext != nullptr) {
    record.isSugoroku = true;
    record.retireConfirmMessage = GetSugorokuRetireConfirmMessage(*m_battle.sugorokuContext);
  }
  m_neighbours.OpenResult(record, popupMessage);
}

// Runs when the result is closed. The two tutorial deck steps come first, even ahead of a return
// to the board game.
void BattleEndReport::OnFinishResult(eGamePhase phase, std::shared_ptr<ServerData::ResponseDataBase> additional) {
  const int step = m_neighbours.CurrentTutorialStep();
  if (step == Battle_Quest2_Deck || step == Battle_Quest3_Deck) {
    MoveHomeAfterDeck(phase);
  } else if (m_battle.sugorokuContext != nullptr) {
    // The cast gives null when there is no additional answer or it is of another type.
    ISugorokuScene::ReturnFromBattle(GameSystem::Instance()->GetEvaluation(), false,
                                     std::dynamic_pointer_cast<ServerData::EndSugorokuIngameBattleResponseData>(additional));
  } else {
    MoveHomeScene(CanPlayScenario(phase), phase);
  }
}

// Puts the unit the tutorial step calls for into the deck before going home: card 6 into slot 2,
// or card 57 into slot 3. In any other step it goes home directly.
void BattleEndReport::MoveHomeAfterDeck(eGamePhase phase) {
  const int step = m_neighbours.CurrentTutorialStep();
  auto then = [this, phase] { MoveHomeScene(CanPlayScenario(phase), phase); };
  if (step == Battle_Quest2_Deck) {
    SlotAdd(6, 2, then);
  } else if (step == Battle_Quest3_Deck) {
    SlotAdd(57, 3, then);
  } else {
    then();
  }
}

// Places the owned unit of a card in the selected deck and sends the deck to the server. Slots
// count from 0, and a unit already in the slot is replaced.
void BattleEndReport::SlotAdd(int cardId, int slotNo, std::function<void()> done) {
  const std::shared_ptr<UserData>& user = UserData::Instance();
  std::shared_ptr<DeckData> deck =
      user->GetFormationData().GetDeckData(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectDeck, 0));
  const std::shared_ptr<UnitBasisData> unit = user->GetPossUnitFromCardId(cardId);
  if (deck == nullptr || unit == nullptr || slotNo < 0) {
    engine::Debug::LogError("battle end: the tutorial unit " + std::to_string(cardId) + " cannot join the deck");
    // The way home hangs on this callback, so it has to run even when the unit cannot be placed.
    if (done) done();
    return;
  }
  std::vector<int> slots = deck->GetSlots();
  // Grows a short deck just enough: two slots and slotNo 3 give four, with slot 2 left at 0.
  if (static_cast<int>(slots.size()) <= slotNo) slots.resize(static_cast<std::size_t>(slotNo) + 1, 0);
  slots[static_cast<std::size_t>(slotNo)] = unit->InvId;
  deck->SetSlots(&slots);
  m_server.UpdateTeam(*deck, std::move(done));
}

// Decides what the home scene opens with, then plays the story that follows the battle or moves on
// at once. A replay returns early and reaches neither the tutorial nor the story.
void BattleEndReport::MoveHomeScene(bool playScenario, eGamePhase phase) {
  if (m_battle.isReplay) {
    // An ordinary replay reopens the battle log list at the file it came from; a debug replay
    // leaves the start command as it is.
    if (!m_battle.isDebugReplay) {
      BattleEndHomeCommand command;
      command.kind = BattleEndHomeCommand::Kind::HomeOpenBattleLog;
      command.battleLogFileName = GameRecorder::Instance()->ImportFileName().value_or(std::string());
      m_neighbours.SetHomeStartCommand(command);
    }
    m_neighbours.MoveHomeScene();
    return;
  }
  const int step = m_neighbours.CurrentTutorialStep();
  const QuestData* quest = m_battle.quest.get();
  if (step == Trans_Last_Home || step == Trans_Quest4) {
    // Overwrites any waiting command with the default one, whereas the branch below respects a
    // command that is already set.
    m_neighbours.SetHomeStartCommand({});
  } else if (!m_neighbours.HasHomeStartCommand() && quest != nullptr) {
    BattleEndHomeCommand command;
    if (quest->Category() == eQuestCategory::BossChallenge) {
      command.kind = BattleEndHomeCommand::Kind::QuestCategory;
      command.category = static_cast<int>(quest->Category());
    } else {
      command.kind = BattleEndHomeCommand::Kind::Quest;
      command.questId = m_battle.questId;
      // The first clear of a quest points home to what it leads to: of the quests GetNeedQuests
      // returns, the lowest id is taken, so 12, 9 and 15 give 9. With none, the quest just played
      // stays selected.
      if (phase == eGamePhase::Victory && quest->ClearCount() == 1 &&
          !UserData::Instance()->HasTransQuestData(m_battle.questId)) {
        std::vector<QuestData> needing = QuestDataBase::Instance()->GetNeedQuests(m_battle.questId, quest->Category());
        if (!needing.empty()) {
          command.questId = std::min_element(needing.begin(), needing.end(), [](const QuestData& a, const QuestData& b) {
                              return a.Id() < b.Id();
                            })->Id();
        }
      }
      // Adds the event's tag beside the quest id; if no event is found the option keeps its
      // default.
      if (quest->IsDungeonAttack() || quest->EventLayout() == eEventLayout::EventPortal) {
        if (const cEventData* event = EventDataBase::Instance()->FindEventData(*quest)) command.option = event->tag;
      }
    }
    m_neighbours.SetHomeStartCommand(command);
  }
  // Both flags have to agree: the argument says whether this outcome earns the story,
  // m_battle.playScenario whether the scene wants stories at all.
  if (playScenario && quest != nullptr && !quest->BtlAfterStoryChapterId().empty() && m_battle.playScenario) {
    std::vector<std::string> list = m_neighbours.NextStoryList(quest->BtlAfterStoryChapterId(), quest->BtlAfterStoryId());
    // The list starts with the battle's own chapter: A followed by B and C is played as A, B, C.
    list.insert(list.begin(), quest->BtlAfterStoryChapterId());
    m_neighbours.PlayStory(std::move(list), [this] { MoveNextScene(); });
    return;
  }
  MoveNextScene();
}

void BattleEndReport::MoveNextScene() {
  // True means the tutorial has taken over the scene change, so going home as well would start a
  // second one.
  if (m_neighbours.TutorialMoveNextScene()) return;
  m_neighbours.SetAfterRecomend();
  m_neighbours.MoveHomeScene();
}

void BattleEndReport::OnReplayFinish() {
  // The phase is changed before the move, while the scene is still the current one.
  if (m_battle.changePhase) m_battle.changePhase(eGamePhase::None);
  MoveHomeScene(false, eGamePhase::None);
}

std::string BattleEndReport::ExportRecord() { return GameRecorder::Instance()->Export(); }

void BattleEndReport::SetRewardNumber() {
  m_neighbours.SetRewardNumberText(std::to_string(UserData::Instance()->DropCount()));
}

namespace {

// The scene's reports on the calling thread, kept across resets of the statics (an answer may
// still be on its way): the neighbours the newest was made with, the newest and the one before.
struct BattleEndSceneReports {
  // Owns the neighbours for the report, which is given only the object and not this pointer.
  std::shared_ptr<IBattleEndNeighbours> neighbours;
  std::unique_ptr<BattleEndReport> report;
  std::unique_ptr<BattleEndReport> previous;
};

}  // namespace

// Builds a report from the current battle scene, copying out what it needs, or returns null when
// the scene or the neighbours are missing.
std::unique_ptr<BattleEndReport> BattleEndReport::CreateForScene() {
  static BattleEndServerAccess server;  // stateless: shared by every thread
  engine::Ref<GameScene> scene = GameScene::Find();
  if (scene == nullptr) {
    engine::Debug::LogError("battle end: no battle scene to report");
    return nullptr;
  }
  std::shared_ptr<IBattleEndNeighbours>& neighbours = engine::ThreadStatic<BattleEndSceneReports>().neighbours;
  neighbours = ServiceLocator::Find<IBattleEndNeighbours>();
  if (neighbours == nullptr) return nullptr;
  Battle battle;
  battle.isReplay = scene->IsReplay();
  battle.isDebugReplay = scene->IsDebugReplay();
  battle.txid = scene->Txid();
  battle.questId = scene->QuestId();
  // A copy, so the quest stays usable after the scene has gone.
  if (scene->GetQuestData()) battle.quest = std::make_shared<const QuestData>(*scene->GetQuestData());
  battle.playScenario = scene->PlayScenario();
  if (GameScene::IsSugorokuBattle()) battle.sugorokuContext = GameScene::GetPlayBattleData().SugorokuContext;
  if (const auto entry = ServiceLocator::Find<IBattleEntryNeighbours>())
    battle.isTutorialBattle = entry->IsTutorialBattle(battle.questId);
  // Looks the scene up anew at each call instead of holding on to it; once it is gone the call
  // does nothing.
  battle.changePhase = [](eGamePhase next) {
    if (engine::Ref<GameScene> current = GameScene::Find()) current->ChangePhase(next);
  };
  return std::make_unique<BattleEndReport>(std::move(battle), server, *neighbours);
}

void BattleEndReport::FinishServerFuncOfScene(eGamePhase phase) {
  // The previous report stays alive too: its chain may still wait for an answer.
  BattleEndSceneReports& reports = engine::ThreadStatic<BattleEndSceneReports>();
  std::unique_ptr<BattleEndReport> next = CreateForScene();
  // Leaves before the reports are shifted, so a failed creation drops neither of the two being
  // kept.
  if (next == nullptr) return;
  // Destroys the report held there until now, so at most two live on a thread. The order matters:
  // the current report must be moved away before the new one takes its place.
  reports.previous = std::move(reports.report);
  reports.report = std::move(next);
  reports.report->FinishServerFunc(phase);
}
