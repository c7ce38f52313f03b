#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/quest/QuestData.h"
#include "masterdata/quest/cQuestChapterTable.h"
#include "masterdata/quest/cQuestDataTable.h"
#include "masterdata/quest/cQuestReleaseConditionDataTable.h"
#include "masterdata/quest/cQuestTrainingDataTable.h"
#include "server/records/SyncData.h"
#include "server/records/client/player/PlayerQuest.h"

// The quests: the master tables joined with the player's quest records as the server last
// reported them. Every answer is built fresh from the tables, the clock and the records; the
// lists are evaluated when asked and ordered by quest id, highest first.
class QuestDataBase : public Singleton<QuestDataBase> {
 public:
  using PlayerQuestPtr = std::shared_ptr<const ServerData::PlayerQuest>;
  using RowPtr = std::shared_ptr<const cQuestData>;
  using Condition = std::function<bool(const cReward&)>;

  // Takes the four tables from the cache and forgets the player's records.
  void Init();
  // Tests hand the tables in directly; the player's records are forgotten.
  void SetTables(std::shared_ptr<const cQuestDataTable> quests, std::shared_ptr<const cQuestChapterTable> chapters,
                 std::shared_ptr<const cQuestTrainingDataTable> training,
                 std::shared_ptr<const cQuestReleaseConditionDataTable> releaseConditions);

  // Stores each record under its quest, replacing an earlier one; others stay.
  void Update(const std::vector<PlayerQuestPtr>& quests);
  // The quest block of a server answer's sync data.
  void Update(const std::vector<pav::api::ScopedQuestRecord>& scoped);

  // The record of a quest id; an unknown id other than 0 logs "quest data not found {id}".
  QuestData GetDataFromId(int key) const;
  // The battle form; a missing row always logs.
  QuestData GetBattleDataFromId(int key, const std::vector<int>& trainingMenuIds) const;
  QuestData::TrainingList GetQuestTrainingData(const std::vector<int>& ids) const;
  int GetQuestRank(int questId) const;
  bool GetQuestClear(int questId) const;
  const cQuestReleaseConditionTable* GetQuestReleaseConditionTable(int id) const;
  static int GetBossLevelCalc(int id) { return id % 100 + 1; }
  // The player's record of a quest; none without one.
  PlayerQuestPtr GetPlayerQuest(int questId) const;

  std::vector<QuestData> GetQuest(eQuestCategory category,
                                  const std::function<bool(const cQuestData&)>& judgeFunc = nullptr) const;
  std::vector<QuestData> GetQuestFromChapter(eQuestCategory category, int chapter) const;
  std::vector<QuestData> GetAllUnlockedQuests() const;
  std::vector<QuestData> GetAllReleasedQuests() const;
  // None (not an empty list) when the chapter has no released quest.
  std::optional<std::vector<QuestData>> GetDataListByChapter(int index) const;
  std::vector<QuestData> GetNeedQuests(int questId, eQuestCategory category) const;
  static std::vector<QuestData> GetMaxBossQuestInList(const std::vector<QuestData>& questDataList);

  std::vector<RowPtr> GetTargetCategoryQuestBaseData(bool unlockedOnly) const;
  std::vector<RowPtr> GetAllReleasedQuestBaseData() const;

  std::vector<const cQuestChapterBaseData*> GetQuestChapterData() const;
  const cQuestChapterBaseData* GetQuestChapterData(int chapterId) const;
  std::vector<const cQuestChapterBaseData*> GetCategoryQuestChapterData(eQuestCategory category) const;
  std::vector<const cQuestChapterBaseData*> GetCategoryQuestChapterData(const std::vector<int>& chapterIds) const;
  std::vector<int> GetCategoryChapterIds(eQuestCategory category) const;
  bool IsChapterCleared(int chapter) const;
  bool IsChapterPlayed(int chapter) const;
  std::vector<int> GetPlayedChapters() const;

  int GetAchievementRateChapterNormal(eQuestCategory category, int chapter) const;

  std::vector<QuestData> GetQuestDataByRewards(const Condition& condition, bool sortEnable) const;
  // By an item's id and an equipment's smelting item name and id.
  std::vector<QuestData> GetItemQuestData(std::string_view itemId) const;
  std::vector<QuestData> GetEquipQuestData(std::string_view smeltingCostItemName, int equipId) const;
  std::vector<QuestData> GetQuestDataByRewardRid(std::string_view rid, bool sortEnable) const;

  static bool CanSkipQuestCategory(eQuestCategory category);
  static bool CanSkipEventQuest(const QuestData& questData);

  const std::shared_ptr<const cQuestDataTable>& QuestTable() const { return m_QuestDatabase; }

 private:
  RowPtr Share(const cQuestData& row) const { return RowPtr(m_QuestDatabase, &row); }
  // Rows ordered by id, highest first, equal ids in table order.
  std::vector<const cQuestData*> SortedRows() const;
  std::vector<const cQuestData*> UnlockedView() const;
  std::vector<const cQuestData*> ReleasedView() const;
  QuestData Make(const cQuestData& row) const { return QuestData(Share(row), GetPlayerQuest(row.id)); }
  std::vector<QuestData> Make(const std::vector<const cQuestData*>& rows) const;

  std::shared_ptr<const cQuestDataTable> m_QuestDatabase;
  std::shared_ptr<const cQuestChapterTable> m_questChapterTable;
  std::shared_ptr<const cQuestTrainingDataTable> m_questTrainingTable;
  std::shared_ptr<const cQuestReleaseConditionDataTable> m_questReleaseConditionTable;
  std::unordered_map<int, PlayerQuestPtr> m_playerQuestData;
};
