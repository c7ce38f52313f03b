#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/core/phases/eGamePhase.h"
#include "battle/core/phases/eResultPagePrefabData.h"
#include "foundation/messages/eMessage.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/QuestResponseData.h"
#include "server/records/client/player/PlayerModules.h"

class DeckData;
class QuestData;
class UnitBasisData;
class IBoardGameBattle;

// The battle-end requests, each answered only on success (failures are the access manager's).
class IBattleEndServer {
 public:
  template <class T>
  using OnAnswer = std::function<void(std::shared_ptr<T>)>;
  virtual ~IBattleEndServer() = default;
  virtual void FinishQuest(const std::string& txid, const std::string& result, int rating, int ecScore,
                           const std::vector<int>& lootList, OnAnswer<ServerData::FinishQuestResponseData> done) = 0;
  virtual void EndSugorokuIngameBattle(const std::string& txid, int rating, const std::vector<int>& usedUnits,
                                       OnAnswer<ServerData::EndSugorokuIngameBattleResponseData> done) = 0;
  virtual void PutBattleLog(int questId, const std::string& result, int rating, int defeat, int defeatMax,
                            const std::string& logData, const std::string& teamLogKey,
                            OnAnswer<ServerData::PutBattleLogResponseData> done) = 0;
  virtual void ReceiveEveryoneKillEventData(const std::string& scene, int eventId,
                                            OnAnswer<ServerData::SubdueRaidResponseData> done) = 0;
  virtual void ConfirmGrowChara(int eventId, OnAnswer<ServerData::ConfirmGrowCharaResponseData> done) = 0;
  virtual void UpdateTeam(const DeckData& deck, std::function<void()> done) = 0;
};

// The home scene's start command as the battle end chooses it.
struct BattleEndHomeCommand {
  enum class Kind { Home, HomeOpenBattleLog, QuestCategory, Quest };
  Kind kind = Kind::Home;
  int questId = 0;
  int category = 0;
  std::string battleLogFileName;
  std::string option;
  bool operator==(const BattleEndHomeCommand&) const = default;
};

// What the result screens are opened with.
struct BattleResultRecord {
  eResultPagePrefabData callType = eResultPagePrefabData::Victory;
  std::shared_ptr<ServerData::FinishQuestResponseData> res;
  std::vector<std::shared_ptr<UnitBasisData>> acquired;
  std::vector<std::shared_ptr<UnitBasisData>> beforeDeck;
  std::shared_ptr<DeckData> deck;
  int level = 0;
  std::optional<ServerData::ExpModule> beforeExp;
  int tryCount = 1;
  std::unordered_map<std::string, std::array<int64_t, 2>> prevWallet;
  int questMode = 0;
  std::shared_ptr<ServerData::ResponseDataBase> additional;
  std::optional<std::string> battleLogFileName;
  // Endless, everyone's-kill, dungeon and training data: kill count reached and its maximum.
  std::optional<std::pair<int, int>> endlessData;
  std::optional<std::pair<int, int>> killEventData;
  bool dungeonAttack = false;
  std::optional<int> trainingRank;
  bool isSugoroku = false;
  std::optional<eMessage> retireConfirmMessage;
  std::function<void()> onFinish;
};

// The screens, scenes and account services the battle end hands over to.
class IBattleEndNeighbours {
 public:
  static constexpr const char* kServiceName = "battle end neighbours service";
  virtual ~IBattleEndNeighbours() = default;
  virtual void OpenReplayResult(const QuestData* quest, bool victory, std::function<void()> onClose) = 0;
  virtual void OpenResult(const BattleResultRecord& record, std::optional<eMessage> popupMessage) = 0;
  virtual void SendQuestClearEvent(int questId) = 0;
  virtual void ClearBattleLogCache() = 0;
  virtual void SetBeforeRecomend() = 0;
  virtual void SetAfterRecomend() = 0;
  // The out-of-battle tutorial.
  virtual int CurrentTutorialStep() const = 0;
  virtual bool TutorialMoveNextScene() = 0;
  // The home scene's start command, and the move to the home scene.
  virtual bool HasHomeStartCommand() const = 0;
  virtual void SetHomeStartCommand(const BattleEndHomeCommand& command) = 0;
  virtual void MoveHomeScene() = 0;
  // The stories after a chapter in the main and event lists, and playing them.
  virtual std::vector<std::string> NextStoryList(const std::string& chapterId, const std::string& storyId) = 0;
  virtual void PlayStory(std::vector<std::string> list, std::function<void()> onEnd) = 0;
  virtual void SetRewardNumberText(const std::string& text) = 0;
};

// The end-of-battle report: the result snapshot, the request chain that fits the battle (quest
// finish or board-game battle end, battle-log upload, progress or growth), the result screens
// and the way out of the battle scene.
class BattleEndReport {
 public:
  struct Battle {
    bool isReplay = false;
    bool isDebugReplay = false;
    std::string txid;
    int questId = 0;
    std::shared_ptr<const QuestData> quest;
    bool playScenario = false;
    std::shared_ptr<IBoardGameBattle> sugorokuContext;
    bool isTutorialBattle = false;
    // Changes the battle scene's phase.
    std::function<void(eGamePhase)> changePhase;
  };
  static constexpr int Battle_Quest2_Deck = 250;
  static constexpr int Battle_Quest3_Deck = 350;
  static constexpr int Trans_Quest4 = 400;
  static constexpr int Trans_Last_Home = 1000;
  static constexpr int KillCountCap = 9999;

  BattleEndReport(Battle battle, IBattleEndServer& server, IBattleEndNeighbours& neighbours)
      : m_battle(std::move(battle)), m_server(server), m_neighbours(neighbours) {}

  void FinishServerFunc(eGamePhase phase);
  // The battle scene's report with the server access and the scene's neighbours; it lives until
  // the next battle ends.
  static void FinishServerFuncOfScene(eGamePhase phase);
  // A report of the live battle scene with the server access and the scene's neighbours; none
  // (logged) outside a battle or without neighbours.
  static std::unique_ptr<BattleEndReport> CreateForScene();
  void OpenResult(eGamePhase phase, std::shared_ptr<ServerData::FinishQuestResponseData> res,
                  std::optional<eMessage> popupMessage, std::shared_ptr<ServerData::ResponseDataBase> additional,
                  std::optional<std::string> battleLogFileName);
  void MoveHomeScene(bool playScenario, eGamePhase phase);
  void MoveNextScene();
  // The two tutorial battles that end with a deck change; done runs once home is chosen.
  void MoveHomeAfterDeck(eGamePhase phase);
  void SlotAdd(int cardId, int slotNo, std::function<void()> done);
  void OnReplayFinish();
  static std::string ExportRecord();
  // The rewards of the answer's turn that belong to the cell the piece stands on, as items.
  static std::vector<ServerData::ItemData> SugorokuCellRewards(const ServerData::EndSugorokuIngameBattleResponseData& answer,
                                                               const IBoardGameBattle& context);
  // The result's retire confirmation for the cell the piece stands on; none for a plain cell.
  static std::optional<eMessage> GetSugorokuRetireConfirmMessage(const IBoardGameBattle& context);
  void SetRewardNumber();
  bool CanPlayScenario(eGamePhase phase) const;

  // The result snapshot, taken before any request is sent.
  struct Snapshot {
    eGamePhase phase = eGamePhase::None;
    std::vector<std::shared_ptr<UnitBasisData>> resultAcquired;
    std::shared_ptr<DeckData> deck;
    int level = 0;
    std::vector<std::shared_ptr<UnitBasisData>> beforeDeck;
    std::optional<ServerData::ExpModule> beforeExp;
    std::unordered_map<std::string, std::array<int64_t, 2>> prevWallet;
    int rank = 0;
    int questMode = 0;
    bool isTutorialBattle = false;
  };
  const Snapshot& LastSnapshot() const { return m_snapshot; }

 private:
  static std::string ResultText(eGamePhase phase) { return phase == eGamePhase::Victory ? "COMPLETE" : "FAILURE"; }
  bool IsEveryoneKill() const;
  bool IsDungeonAttack() const;
  bool IsEndless() const;
  int DungeonEventId() const;
  void TakeSnapshot(eGamePhase phase);
  void OnFinishQuest(std::shared_ptr<ServerData::FinishQuestResponseData> res);
  void StoreEveryoneKillProgress(const std::shared_ptr<ServerData::SubdueRaidResponseData>& progress);
  void OnPutBattleLog(std::shared_ptr<ServerData::FinishQuestResponseData> res,
                      std::shared_ptr<ServerData::PutBattleLogResponseData> answer);
  void OpenBoardGameResult(std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> answer);
  void ToResult() {
    if (m_battle.changePhase) m_battle.changePhase(eGamePhase::Result);
  }
  void OnFinishResult(eGamePhase phase, std::shared_ptr<ServerData::ResponseDataBase> additional);

  Battle m_battle;
  IBattleEndServer& m_server;
  IBattleEndNeighbours& m_neighbours;
  Snapshot m_snapshot;
};
