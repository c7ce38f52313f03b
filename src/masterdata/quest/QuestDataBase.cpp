/*
 * Keeps the four master tables and a map of player records by quest id, and answers quest, chapter
 * and reward questions from them. Tables go in through Init or SetTables, and records through
 * Update afterwards, because installing tables empties the record map. List queries start from
 * SortedRows, are narrowed by UnlockedView or ReleasedView, and become QuestData in Make, which
 * attaches the player's record. The reward searches run on top of the released list. No result is
 * cached, so each call sorts the quest table again.
 */
#include "masterdata/quest/QuestDataBase.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/tables/IMasterDataPlayer.h"

using pav::database::DataBaseManager;

// Without a manager the four pointers stay null and are still installed: the earlier tables are
// dropped, lists come back empty and id lookups give an invalid QuestData.
void QuestDataBase::Init() {
  std::shared_ptr<const cQuestDataTable> quests;
  std::shared_ptr<const cQuestChapterTable> chapters;
  std::shared_ptr<const cQuestTrainingDataTable> training;
  std::shared_ptr<const cQuestReleaseConditionDataTable> conditions;
  if (const auto manager = DataBaseManager::Instance()) {
    quests = manager->LoadFromCache<cQuestDataTable>(DataBaseManager::FILE_NAME_QUEST_DATA);
    chapters = manager->LoadFromCache<cQuestChapterTable>(DataBaseManager::FILE_NAME_QUEST_CHAPTER_DATA);
    training = manager->LoadFromCache<cQuestTrainingDataTable>(DataBaseManager::FILE_NAME_QUEST_TRAINING_DATA);
    conditions = manager->LoadFromCache<cQuestReleaseConditionDataTable>(DataBaseManager::FILE_NAME_QUEST_RELEASE_COND_DATA);
  }
  SetTables(std::move(quests), std::move(chapters), std::move(training), std::move(conditions));
}

// QuestData and RowPtr objects given out earlier keep the old quest table alive. The raw pointers
// from GetQuestChapterData and GetQuestReleaseConditionTable own nothing, so fetch them again
// after this call.
void QuestDataBase::SetTables(std::shared_ptr<const cQuestDataTable> quests,
                              std::shared_ptr<const cQuestChapterTable> chapters,
                              std::shared_ptr<const cQuestTrainingDataTable> training,
                              std::shared_ptr<const cQuestReleaseConditionDataTable> releaseConditions) {
  m_QuestDatabase = std::move(quests);
  m_questChapterTable = std::move(chapters);
  m_questTrainingTable = std::move(training);
  m_questReleaseConditionTable = std::move(releaseConditions);
  // Records delivered before the tables are lost here, which is why Update has to follow.
  m_playerQuestData.clear();
}

// Null entries are skipped. If one list names a quest twice, the later record wins.
void QuestDataBase::Update(const std::vector<PlayerQuestPtr>& quests) {
  for (const auto& quest : quests) {
    // Swaps the stored pointer rather than writing into the old record, so a QuestData that still
    // holds the old one does not change under its owner.
    if (quest != nullptr) m_playerQuestData.insert_or_assign(quest->questId, quest);
  }
}

// Builds a new PlayerQuest from each record, so the stored ones do not depend on the lifetime of
// the answer. Blocks without data are skipped, and their order is kept, so a later block wins for
// the same quest.
void QuestDataBase::Update(const std::vector<pav::api::ScopedQuestRecord>& scoped) {
  std::vector<PlayerQuestPtr> quests;
  for (const auto& block : scoped) {
    if (!block.data) continue;
    for (const auto& record : *block.data) quests.push_back(std::make_shared<ServerData::PlayerQuest>(record));
  }
  Update(quests);
}

QuestDataBase::PlayerQuestPtr QuestDataBase::GetPlayerQuest(int questId) const {
  const auto it = m_playerQuestData.find(questId);
  return it == m_playerQuestData.end() ? nullptr : it->second;
}

namespace {

void LogQuestDataNotFound(int key) { engine::Debug::LogError(engine::text::Format("quest data not found {0}", key)); }

}  // namespace

// A failed lookup still returns an object, so callers test IsValid rather than expect null or an
// exception.
QuestData QuestDataBase::GetDataFromId(int key) const {
  const cQuestData* row = m_QuestDatabase ? m_QuestDatabase->GetData(key) : nullptr;
  if (row == nullptr) {
    if (key != 0) LogQuestDataNotFound(key);
    return QuestData(nullptr, nullptr);
  }
  return Make(*row);
}

// Does not use Make, because only this constructor takes the menu ids. They are passed on even
// when the row is missing.
QuestData QuestDataBase::GetBattleDataFromId(int key, const std::vector<int>& trainingMenuIds) const {
  const cQuestData* row = m_QuestDatabase ? m_QuestDatabase->GetData(key) : nullptr;
  if (row == nullptr) {
    LogQuestDataNotFound(key);
    return QuestData(nullptr, nullptr, trainingMenuIds);
  }
  return QuestData(Share(*row), GetPlayerQuest(row->id), trainingMenuIds);
}

QuestData::TrainingList QuestDataBase::GetQuestTrainingData(const std::vector<int>& ids) const {
  QuestData::TrainingList out;
  if (m_questTrainingTable == nullptr) return out;
  // Each entry points at one row but shares ownership of the training table, so the list stays
  // usable after SetTables.
  for (const auto* row : m_questTrainingTable->GetData(ids)) out.emplace_back(m_questTrainingTable, row);
  return out;
}

// Gives 0 for a quest without a record, so such a quest lowers the chapter rate in
// GetAchievementRateChapterNormal.
int QuestDataBase::GetQuestRank(int questId) const {
  const auto quest = GetPlayerQuest(questId);
  return quest ? quest->rank : 0;
}

bool QuestDataBase::GetQuestClear(int questId) const {
  const auto quest = GetPlayerQuest(questId);
  return quest && quest->IsClear();
}

const cQuestReleaseConditionTable* QuestDataBase::GetQuestReleaseConditionTable(int id) const {
  return m_questReleaseConditionTable ? m_questReleaseConditionTable->GetData(id) : nullptr;
}

std::vector<const cQuestData*> QuestDataBase::SortedRows() const {
  std::vector<const cQuestData*> rows;
  if (m_QuestDatabase == nullptr) return rows;
  // Has to iterate by reference: the addresses kept must be those of the table's own rows, not of
  // a loop copy.
  for (const auto& row : m_QuestDatabase->table) rows.push_back(&row);
  // Ids 3, 12, 7 come out as 12, 7, 3. The views below only filter, so they keep this order.
  std::stable_sort(rows.begin(), rows.end(), [](const cQuestData* a, const cQuestData* b) { return a->id > b->id; });
  return rows;
}

// The row receives the player's record, or null when there is none, and decides itself whether
// that unlocks it.
std::vector<const cQuestData*> QuestDataBase::UnlockedView() const {
  std::vector<const cQuestData*> out;
  for (const cQuestData* row : SortedRows()) {
    if (row->IsUnlocked(GetPlayerQuest(row->id).get()) && row->IsWithinTerm()) out.push_back(row);
  }
  return out;
}

// Ignores the player's records, so quests the player has yet to unlock are included.
std::vector<const cQuestData*> QuestDataBase::ReleasedView() const {
  std::vector<const cQuestData*> out;
  for (const cQuestData* row : SortedRows()) {
    if (row->IsReleased() && row->IsWithinTerm()) out.push_back(row);
  }
  return out;
}

// Each pointer must be non-null and belong to the current quest table, since the result takes
// shared ownership of that table to keep the row alive.
std::vector<QuestData> QuestDataBase::Make(const std::vector<const cQuestData*>& rows) const {
  std::vector<QuestData> out;
  out.reserve(rows.size());
  for (const cQuestData* row : rows) out.push_back(Make(*row));
  return out;
}

std::vector<QuestData> QuestDataBase::GetQuest(eQuestCategory category,
                                               const std::function<bool(const cQuestData&)>& judgeFunc) const {
  std::vector<const cQuestData*> rows;
  for (const cQuestData* row : UnlockedView()) {
    // Filters on plain rows, so a QuestData is built for matches only. An empty judgeFunc accepts
    // each row of the category.
    if (row->category == category && (!judgeFunc || judgeFunc(*row))) rows.push_back(row);
  }
  return Make(rows);
}

std::vector<QuestData> QuestDataBase::GetQuestFromChapter(eQuestCategory category, int chapter) const {
  return GetQuest(category, [chapter](const cQuestData& row) { return row.Chapter() == chapter; });
}

std::vector<QuestData> QuestDataBase::GetAllUnlockedQuests() const { return Make(UnlockedView()); }

std::vector<QuestData> QuestDataBase::GetAllReleasedQuests() const { return Make(ReleasedView()); }

// Built on the released rows, so quests still locked for the player count here, unlike in
// GetQuestFromChapter.
std::optional<std::vector<QuestData>> QuestDataBase::GetDataListByChapter(int index) const {
  std::vector<const cQuestData*> rows;
  for (const cQuestData* row : ReleasedView()) {
    if (row->Chapter() == index) rows.push_back(row);
  }
  if (rows.empty()) return std::nullopt;
  return Make(rows);
}

std::vector<QuestData> QuestDataBase::GetNeedQuests(int questId, eQuestCategory category) const {
  std::vector<QuestData> out;
  // None means no category filter here; passed to GetQuest it would select rows whose own category
  // is None.
  for (auto& quest : category == eQuestCategory::None ? GetAllUnlockedQuests() : GetQuest(category)) {
    // Row() needs no null test, because both lists are built from existing rows.
    if (quest.Row()->needQuestIndex == questId) out.push_back(std::move(quest));
  }
  return out;
}

// Keeps the last quest of each run of consecutive ids, plus endless quests wherever they stand.
// Non-endless ids 101, 102, 103 and 201 leave 103 and 201. Only ids within the given list count as
// a next quest.
std::vector<QuestData> QuestDataBase::GetMaxBossQuestInList(const std::vector<QuestData>& questDataList) {
  std::vector<QuestData> out;
  for (const auto& quest : questDataList) {
    const bool hasNext = std::any_of(questDataList.begin(), questDataList.end(), [&quest](const QuestData& other) {
      // Widened to 64 bits so that adding 1 to the largest int cannot overflow.
      return static_cast<int64_t>(other.Id()) == static_cast<int64_t>(quest.Id()) + 1;
    });
    if (quest.IsEndless() || !hasNext) out.push_back(quest);
  }
  return out;
}

// No category is involved: unlockedOnly chooses between the unlocked rows and the whole table, the
// latter without any release or term check.
std::vector<QuestDataBase::RowPtr> QuestDataBase::GetTargetCategoryQuestBaseData(bool unlockedOnly) const {
  std::vector<RowPtr> out;
  for (const cQuestData* row : unlockedOnly ? UnlockedView() : SortedRows()) out.push_back(Share(*row));
  return out;
}

std::vector<QuestDataBase::RowPtr> QuestDataBase::GetAllReleasedQuestBaseData() const {
  std::vector<RowPtr> out;
  for (const cQuestData* row : ReleasedView()) out.push_back(Share(*row));
  return out;
}

std::vector<const cQuestChapterBaseData*> QuestDataBase::GetQuestChapterData() const {
  std::vector<const cQuestChapterBaseData*> out;
  if (m_questChapterTable == nullptr) return out;
  for (const auto& row : m_questChapterTable->table) out.push_back(&row);
  std::stable_sort(out.begin(), out.end(), [](const cQuestChapterBaseData* a, const cQuestChapterBaseData* b) {
    // Lower priority comes first and the id breaks ties. Priority 2 with id 1, priority 1 with id
    // 9 and priority 1 with id 4 give ids 4, 9, 1.
    if (a->sort_priority != b->sort_priority) return a->sort_priority < b->sort_priority;
    return a->id < b->id;
  });
  return out;
}

const cQuestChapterBaseData* QuestDataBase::GetQuestChapterData(int chapterId) const {
  return m_questChapterTable ? m_questChapterTable->GetData(chapterId) : nullptr;
}

std::vector<const cQuestChapterBaseData*> QuestDataBase::GetCategoryQuestChapterData(eQuestCategory category) const {
  std::vector<const cQuestChapterBaseData*> out;
  // Taken once before the loop, since each call sorts and filters the whole quest table.
  const auto unlocked = UnlockedView();
  for (const auto* chapter : GetQuestChapterData()) {
    if (chapter->quest_category != category) continue;
    // The category is compared on the quest as well, so an unlocked quest of another category does
    // not bring in a chapter with the same number.
    const bool used = std::any_of(unlocked.begin(), unlocked.end(), [&](const cQuestData* row) {
      return row->category == category && row->Chapter() == chapter->id;
    });
    if (used) out.push_back(chapter);
  }
  return out;
}

// The order is that of the sorted chapter list, not of chapterIds. Ids without a chapter are
// ignored, and repeating an id does not repeat the chapter.
std::vector<const cQuestChapterBaseData*> QuestDataBase::GetCategoryQuestChapterData(
    const std::vector<int>& chapterIds) const {
  std::vector<const cQuestChapterBaseData*> out;
  for (const auto* chapter : GetQuestChapterData()) {
    if (std::find(chapterIds.begin(), chapterIds.end(), chapter->id) != chapterIds.end()) out.push_back(chapter);
  }
  return out;
}

// Adds one entry per unlocked quest, so ids repeat: three such quests in chapter 5 give 5, 5, 5.
std::vector<int> QuestDataBase::GetCategoryChapterIds(eQuestCategory category) const {
  std::vector<int> out;
  for (const cQuestData* row : UnlockedView()) {
    if (row->category == category) out.push_back(row->Chapter());
  }
  return out;
}

// One released quest without a win is enough for false. Quests outside their term are not looked
// at, and a chapter with no released quest gives true.
bool QuestDataBase::IsChapterCleared(int chapter) const {
  for (const cQuestData* row : ReleasedView()) {
    if (row->Chapter() != chapter) continue;
    const auto quest = GetPlayerQuest(row->id);
    if (quest == nullptr || quest->wins <= 0) return false;
  }
  return true;
}

bool QuestDataBase::IsChapterPlayed(int chapter) const {
  if (m_QuestDatabase == nullptr) return false;
  // Walks the raw table instead of a view, so a quest played before its term ended still counts.
  for (const auto& row : m_QuestDatabase->table) {
    if (row.Chapter() != chapter) continue;
    const auto quest = GetPlayerQuest(row.id);
    if (quest != nullptr && quest->trys > 0) return true;
  }
  return false;
}

std::vector<int> QuestDataBase::GetPlayedChapters() const {
  std::vector<int> out;
  if (m_QuestDatabase == nullptr) return out;
  for (const auto& row : m_QuestDatabase->table) {
    const auto quest = GetPlayerQuest(row.id);
    if (quest == nullptr || quest->trys == 0) continue;
    const int chapter = row.Chapter();
    // Keeps each chapter once, in the order in which its first played quest stands in the table.
    if (std::find(out.begin(), out.end(), chapter) == out.end()) out.push_back(chapter);
  }
  return out;
}

// Percentage of the rank total, counting 3 per released quest as full. Four quests ranked 3, 3, 2
// and 0 give 8 * 100 / 12 = 66, as the division drops the fraction. The sums are 64-bit, so the
// multiplication does not overflow int.
int QuestDataBase::GetAchievementRateChapterNormal(eQuestCategory category, int chapter) const {
  int64_t n = 0;
  int64_t s = 0;
  for (const cQuestData* row : ReleasedView()) {
    if (row->category != category || row->Chapter() != chapter) continue;
    ++n;
    s += GetQuestRank(row->id);
  }
  // Avoids a division by zero when no released quest matches.
  if (n < 1) return 0;
  return static_cast<int>((s * 100) / (n * 3));
}

std::vector<QuestData> QuestDataBase::GetQuestDataByRewards(const Condition& condition, bool sortEnable) const {
  std::vector<QuestData> out;
  if (!condition) return out;
  // Takes either kind of reward list; the condition sees each element as a cReward, so it cannot
  // judge by probability.
  const auto any = [&condition](const auto& rewards) {
    return std::any_of(rewards.begin(), rewards.end(), [&](const cReward& r) { return condition(r); });
  };
  for (auto& quest : GetAllReleasedQuests()) {
    // Beginning rewards count only until the quest is cleared; the other three lists count
    // regardless. A cleared quest whose sole match is a beginning reward is left out.
    const bool found = (!quest.IsClear() && any(quest.GetBeginningRewards())) || any(quest.GetClearRewardArrays()) ||
                       any(quest.GetHighRankRewards()) || any(quest.GetDropRewardArrays());
    if (found) out.push_back(std::move(quest));
  }
  // The second sort is the main key, and being stable it keeps the level order within each group.
  // Locked level 5, unlocked 20 and unlocked 10 become unlocked 10, unlocked 20, locked 5. Equal
  // levels stay highest id first.
  if (sortEnable) {
    std::stable_sort(out.begin(), out.end(),
                     [](const QuestData& a, const QuestData& b) { return a.RecommendLevel() < b.RecommendLevel(); });
    std::stable_sort(out.begin(), out.end(),
                     [](const QuestData& a, const QuestData& b) { return a.IsUnlocked() && !b.IsUnlocked(); });
  }
  return out;
}

std::vector<QuestData> QuestDataBase::GetItemQuestData(std::string_view itemId) const {
  // The lambda keeps only a view of itemId, which is enough because the search ends before this
  // call returns.
  return GetQuestDataByRewards([itemId](const cReward& r) { return r.Category() == "item" && r.Name() == itemId; }, true);
}

std::vector<QuestData> QuestDataBase::GetEquipQuestData(std::string_view smeltingCostItemName, int equipId) const {
  // Equipment rewards carry the id as text in their name, so id 120 is compared as "120".
  const std::string equipName = std::to_string(equipId);
  const std::string cost(smeltingCostItemName);
  // The equipment table names its material by resource id ("item.<name>"); a reward names it by
  // wallet name. Either form matches.
  return GetQuestDataByRewards(
      [cost, equipName](const cReward& r) {
        // The test for an empty cost stops an equipment without a smelting item from matching on
        // material; it can then match only by its own id.
        const bool material = r.Category() == "item" && !cost.empty() &&
                              (r.Name() == cost || cMasterDataPlayer::Get().IsMatchRid(cost, r.Category(), r.Name()));
        return material || (r.Category() == "equip" && r.Name() == equipName);
      },
      true);
}

// Here the match rests wholly on the resource id, with the reward's category and name as the other
// side of the comparison.
std::vector<QuestData> QuestDataBase::GetQuestDataByRewardRid(std::string_view rid, bool sortEnable) const {
  const std::string wanted(rid);
  return GetQuestDataByRewards(
      [wanted](const cReward& r) { return cMasterDataPlayer::Get().IsMatchRid(wanted, r.Category(), r.Name()); },
      sortEnable);
}

// Lists the categories that may not be skipped, so a category added to the enum counts as
// skippable until it gets a case here.
bool QuestDataBase::CanSkipQuestCategory(eQuestCategory category) {
  switch (category) {
    case eQuestCategory::None:
    case eQuestCategory::StoryHard:
    case eQuestCategory::BossChallenge:
    case eQuestCategory::SpecialChallenge: return false;
    default: return true;
  }
}

// Answers for the event rule alone: a StoryHard quest gives true here but false in
// CanSkipQuestCategory, so neither answer replaces the other. An event quest with no event data
// found also gives true.
bool QuestDataBase::CanSkipEventQuest(const QuestData& questData) {
  if (questData.Category() != eQuestCategory::Event) return true;
  const cEventData* event = EventDataBase::Instance()->FindEventData(questData);
  if (event == nullptr) return true;
  return event->event_type != cEventData::TypeEveryonesKill;
}
