/*
 * Holds everything a caller may ask about one quest in a single value object. Constructors take
 * the shared master row and the player's record, either of which may be null. Most accessors read
 * plain members, while the inline questions below them either use the stored play and clear counts
 * or go through the row. Those counts stay as they were when the object was built, so a caller
 * that needs newer progress has to look the quest up again. The three setters change this object
 * alone.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/DateTime.h"
#include "masterdata/event/cEventDataTable.h"
#include "masterdata/quest/cQuestDataTable.h"
#include "masterdata/quest/cQuestTrainingDataTable.h"
#include "masterdata/rewards/cProbabilityReward.h"
#include "server/records/client/player/PlayerQuest.h"
#include "server/records/rewards/cReward.h"

// Only pointers to the prize table appear in this header, so a forward declaration is enough; code
// that reads a table needs its full definition.
class cSubSkillPrizeTable;

// A quest's master row joined with the player's record of it and its chapter's event, as a
// snapshot taken when the lookup built it. Without a row every value is zero and IsValid is false.
class QuestData {
 public:
  using TrainingList = std::vector<std::shared_ptr<const cQuestTrainingData>>;

  // QuestDataBase passes null for data when the id has no row, and null for userData when the
  // player has no record of the quest. The second case still gives a valid quest.
  QuestData(std::shared_ptr<const cQuestData> data, std::shared_ptr<const ServerData::PlayerQuest> userData);
  // The battle form: also the training-event menus chosen for this battle.
  QuestData(std::shared_ptr<const cQuestData> data, std::shared_ptr<const ServerData::PlayerQuest> userData,
            const std::vector<int>& trainingMenuIdArray);

  // Null when IsValid is false, so test that before dereferencing. Objects from the list queries
  // of QuestDataBase are built from existing rows and always have one.
  const std::shared_ptr<const cQuestData>& Row() const { return m_data; }
  const std::shared_ptr<const ServerData::PlayerQuest>& UserData() const { return m_userData; }

  int Id() const { return m_id; }
  int MapId() const { return m_mapId; }
  // The accessors that return references point into this object. Lookups such as GetDataFromId
  // return by value, so a reference taken from their temporary result dangles after that
  // statement; keep the QuestData or copy the string.
  const std::string& Name() const { return m_name; }
  const std::string& Text() const { return m_text; }
  eQuestCategory Category() const { return m_category; }
  const std::string& BossLevelText() const { return m_bossLevelText; }
  bool IsEndless() const { return m_isEndless; }
  bool IsDungeonAttack() const { return m_isDungeonAttack; }
  bool IsCharacterEnhance() const { return m_isCharacterEnhance; }
  int BuffId() const { return m_buffId; }
  int MapType() const { return m_mapType; }
  int Chapter() const { return m_chapter; }
  bool IsLogAutoShare() const { return m_isLogAutoShare; }
  int LogShareMissionId() const { return m_logShareMissionId; }
  bool IsTeamLoging() const { return m_isTeamLoging; }
  const std::string& BeforeStoryId() const { return m_beforeStoryId; }
  const std::string& BeforeStoryChapterId() const { return m_beforeStoryChapterId; }
  const std::string& AfterStoryId() const { return m_afterStoryId; }
  const std::string& AfterStoryChapterId() const { return m_afterStoryChapterId; }
  const std::string& BtlBeforeStoryId() const { return m_btlBeforeStoryId; }
  const std::string& BtlBeforeStoryChapterId() const { return m_btlBeforeStoryChapterId; }
  const std::string& BtlAfterStoryId() const { return m_btlAfterStoryId; }
  const std::string& BtlAfterStoryChapterId() const { return m_btlAfterStoryChapterId; }
  int EnemyRevision() const { return m_enemyRevision; }
  int CoreLife() const { return m_coreLife; }
  int SortieCost() const { return m_sortieCost; }
  int SortieCount() const { return m_sortieCount; }
  int BgmId() const { return m_bgmId; }
  int BgmPrio() const { return m_bgmPrio; }
  int PlayerExp() const { return m_playerExp; }
  int UnitExp() const { return m_unitExp; }
  int Gold() const { return m_gold; }
  int RecommendLevel() const { return m_recommendLevel; }
  // None when the row names no training entries.
  const std::optional<TrainingList>& EntryList() const { return m_entryList; }
  int OriginalMana() const { return m_originalMana; }
  int TryCount() const { return m_tryCount; }
  int ClearCount() const { return m_clearCount; }
  int BattleMemberId() const { return m_battleMemberId; }
  int BattleNPCId() const { return m_battleNPCId; }
  int LoseTimeLimitFrame() const { return m_loseTimeLimitFrame; }
  // None without a row.
  const std::vector<int>* CountupTargets() const { return m_data ? &m_data->countup_targets : nullptr; }
  const std::map<int32_t, int32_t>& AcquiredSubSkills() const { return m_acquiredSubSkills; }
  bool IsSelfClear() const { return m_isSelfClear; }
  int LimitMemberId() const { return m_limitMemberId; }
  int TargetMaxKillCount() const { return m_targetMaxKillCount; }
  const std::optional<engine::DateTime>& CloseTime() const { return m_closeTime; }
  bool IsTrainingEvent() const { return m_isTrainingEvent; }
  const std::optional<TrainingList>& TrainingEventEntryList() const { return m_trainingEventEntryList; }
  int TrainingRank() const { return m_trainingRank; }
  int TrainingEventMaxRank() const { return m_trainingEventMaxRank; }
  const std::vector<int32_t>& TrainingEventClearedMenuIds() const { return m_trainingEventClearedMenuIds; }
  bool IsEveryoneKillEvent() const { return m_isEveryoneKillEvent; }
  int EventId() const { return m_eventId; }
  int EventDataTableId() const { return m_eventDataTableId; }
  eEventLayout EventLayout() const { return m_eventLayout; }

  bool IsValid() const { return m_data != nullptr; }
  // Uses the count held in this object, so a play reported to QuestDataBase later does not change
  // the answer here.
  bool IsPlayed() const { return m_tryCount > 0; }
  // Read through the player's record rather than from a copied member; 0 stands both for no record
  // and for a record whose rank is 0.
  int Rank() const { return m_userData ? m_userData->rank : 0; }
  bool IsClear() const { return m_clearCount > 0; }
  // The null test comes first here and in the other questions put to the row, so an object without
  // a row answers false instead of dereferencing null.
  bool IsDungeon() const { return m_data && m_data->IsDungeon(); }
  bool IsStoryQuest() const;
  // Stamina of one play: the first-clear discount applies until the first clear, never to a
  // quest that consumes an item.
  int mana() const;

  // Reward lists with a wallet category and name, in table order.
  std::vector<cReward> GetHighRankRewards() const;
  std::vector<cReward> GetBeginningRewards() const;
  std::vector<cProbabilityReward> GetClearRewardArrays() const;
  std::vector<cProbabilityReward> GetDropRewardArrays() const;

  // Judged from this object's own counts. With m_clearCount 0 the row is asked as for an uncleared
  // quest, even if a clear has reached QuestDataBase since.
  bool IsUnlocked() const { return m_data && m_data->IsUnlocked(m_tryCount, m_clearCount); }
  // Compares with the id stored in this quest's row, so true means that this quest depends on
  // questId, not the reverse. Without a row even questId 0 gives false.
  bool IsNeedQuestId(int questId) const { return m_data && questId == m_data->needQuestIndex; }
  // The same two conditions that QuestDataBase uses for its released lists. They are put to the
  // row on each call and not stored, and the player's progress plays no part.
  bool IsWithinPlayableTerm() const { return m_data && m_data->IsReleased() && m_data->IsWithinTerm(); }
  bool IsConsumption() const { return m_data && m_data->IsConsumption(); }
  // An empty optional covers the missing row; with a row, the row's own answer is passed on
  // unchanged.
  std::optional<std::pair<std::string, std::string>> ConsumptionItem() const {
    return m_data ? m_data->ConsumptionItem() : std::nullopt;
  }

  // The quest's prize table; with useNextTable, followed past tables whose unique prize was
  // won. A chain that comes back to a table it passed ends there with a logged error.
  std::shared_ptr<const cSubSkillPrizeTable> GetSubSkillPrizeTable(bool useNextTable) const;
  bool IsAcquiredUniqueSubSkill(const cSubSkillPrizeTable* table = nullptr) const;
  int GetAcquiredSubSkillCount(int subSkillId) const;
  // [story id, chapter id] pairs whose chapter id is set: before, after, before and after battle.
  std::vector<std::vector<std::string>> GetStoryIds() const;
  // False for an empty target list as well as for a missing row, whereas CountupTargets returns a
  // non-null pointer when the list exists but is empty.
  bool IsExistCountupTarget() const { return m_data && !m_data->countup_targets.empty(); }
  bool IsCountupTargetID(int unitId) const;
  int IsPassedCheckPointTargetCount() const;
  std::vector<int> GetPassedCheckPointTargetList() const;
  bool CanSkipQuestCategory() const;

  // This and the next two setters write to this copy only. Neither the master row nor the player's
  // record changes, and the next lookup builds an object without the value set here.
  void SetTargetMaxkillCount(int killCount) { m_targetMaxKillCount = killCount; }
  void SetIsTrainingEvent(bool isTrainig) { m_isTrainingEvent = isTrainig; }
  void SetTrainingRank(int trainigRank) { m_trainingRank = trainigRank; }

 private:
  // QuestDataBase builds this pointer so that it shares ownership of the whole quest table while
  // pointing at one row. The row, and the pointer from CountupTargets, therefore stay valid while
  // this object or a copy lives, even after the tables are replaced.
  std::shared_ptr<const cQuestData> m_data;
  // Null when the player has no record. QuestDataBase replaces records instead of editing them, so
  // the one held here keeps its values.
  std::shared_ptr<const ServerData::PlayerQuest> m_userData;

  // The initializers from here on give each number, flag and enum a defined value, so a
  // constructor that leaves one alone does not expose garbage.
  int m_id = 0;
  int m_mapId = 0;
  std::string m_name;
  std::string m_text;
  eQuestCategory m_category = eQuestCategory::None;
  std::string m_bossLevelText;
  bool m_isEndless = false;
  bool m_isDungeonAttack = false;
  bool m_isCharacterEnhance = false;
  int m_buffId = 0;
  int m_mapType = 0;
  int m_chapter = 0;
  bool m_isLogAutoShare = false;
  int m_logShareMissionId = 0;
  bool m_isTeamLoging = false;
  std::string m_beforeStoryId, m_beforeStoryChapterId, m_afterStoryId, m_afterStoryChapterId;
  std::string m_btlBeforeStoryId, m_btlBeforeStoryChapterId, m_btlAfterStoryId, m_btlAfterStoryChapterId;
  int m_enemyRevision = 0;
  int m_coreLife = 0;
  int m_sortieCost = 0;
  int m_sortieCount = 0;
  int m_bgmId = 0;
  int m_bgmPrio = 0;
  int m_playerExp = 0;
  int m_unitExp = 0;
  int m_gold = 0;
  int m_recommendLevel = 0;
  std::optional<TrainingList> m_entryList;
  int m_originalMana = 0;
  // This and m_clearCount decide IsPlayed, IsClear and IsUnlocked, so the three answers of one
  // object come from the same moment.
  int m_tryCount = 0;
  int m_clearCount = 0;
  int m_battleMemberId = 0;
  int m_battleNPCId = 0;
  int m_loseTimeLimitFrame = 0;
  std::map<int32_t, int32_t> m_acquiredSubSkills;
  bool m_isSelfClear = false;
  int m_limitMemberId = 0;
  int m_targetMaxKillCount = 0;
  // Has to be tested for a value before it is read; an empty optional is not the same as a zero
  // time.
  std::optional<engine::DateTime> m_closeTime;
  bool m_isTrainingEvent = false;
  std::optional<TrainingList> m_trainingEventEntryList;
  int m_trainingRank = 0;
  int m_trainingEventMaxRank = 0;
  std::vector<int32_t> m_trainingEventClearedMenuIds;
  bool m_isEveryoneKillEvent = false;
  int m_eventId = 0;
  int m_eventDataTableId = 0;
  eEventLayout m_eventLayout = eEventLayout::Default;
};
