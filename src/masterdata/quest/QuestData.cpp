/*
 * Joins one quest's master row with the player's record and the event of its chapter, then answers
 * questions about cost, rewards, stories and progress. The constructors copy most values into
 * members once; the queries work from those copies, the two shared pointers and the database
 * singletons. Either pointer may be null: without a master row the constructors stop early, and
 * the reward and prize queries return nothing.
 */
#include "masterdata/quest/QuestData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/Debug.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/event/training/SubSkillPrizeTableDataBase.h"
#include "masterdata/event/training/cSubSkillPrizeTable.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/IMasterDataPlayer.h"

QuestData::QuestData(std::shared_ptr<const cQuestData> data, std::shared_ptr<const ServerData::PlayerQuest> userData)
    : m_data(std::move(data)), m_userData(std::move(userData)) {
  // Tests the member, since data has been moved from by now. Returning here leaves the remaining
  // members at their initial values, player counts included.
  if (m_data == nullptr) return;
  const cQuestData& row = *m_data;
  m_id = row.id;
  m_mapId = row.mapDataIndex;
  m_name = row.name;
  m_text = row.text;
  m_category = row.category;
  m_bossLevelText = row.bossLevelText;
  m_isEndless = row.isEndless;
  m_buffId = row.buffId;
  m_mapType = row.mapType;
  m_chapter = row.Chapter();
  m_isLogAutoShare = row.isLogAutoShare;
  m_logShareMissionId = row.logShareMissionId;
  m_isTeamLoging = row.is_team_loging;
  m_beforeStoryId = row.before_story_id;
  m_beforeStoryChapterId = row.before_story_chapter_id;
  m_afterStoryId = row.after_story_id;
  m_afterStoryChapterId = row.after_story_chapter_id;
  m_btlBeforeStoryId = row.bfr_btl_story_id;
  m_btlBeforeStoryChapterId = row.bfr_btl_story_chapter_id;
  m_btlAfterStoryId = row.afr_btl_story_id;
  m_btlAfterStoryChapterId = row.afr_btl_story_chapter_id;
  m_enemyRevision = row.enemyRevision;
  m_coreLife = row.coreLife;
  m_sortieCost = row.sortieCost;
  m_sortieCount = row.sortieCount;
  m_bgmId = row.bgmIndex;
  m_bgmPrio = row.bgmPriority;
  m_playerExp = row.playerExp;
  m_unitExp = row.unitExp;
  m_gold = row.gold;
  m_recommendLevel = row.recommendLevel;
  if (!row.trainingIds.empty()) m_entryList = QuestDataBase::Instance()->GetQuestTrainingData(row.trainingIds);
  m_originalMana = row.mana;
  m_battleMemberId = row.battleMemberId;
  m_battleNPCId = row.battleNPCId;
  m_loseTimeLimitFrame = row.loseTimeLimitFrame;
  m_limitMemberId = row.limitMemberId;
  if (m_userData != nullptr) {
    m_tryCount = m_userData->trys;
    m_clearCount = m_userData->wins;
    m_acquiredSubSkills = m_userData->subskills;
    m_isSelfClear = m_userData->selfClear;
    m_trainingEventMaxRank = m_userData->trainingEventBestRank;
    m_trainingEventClearedMenuIds = m_userData->trainingEventClearedMenuIds;
  }
  m_closeTime = row.CloseDateTime();

  // Must run before the kill count below, which branches on m_isEveryoneKillEvent. A chapter
  // without an event leaves the event members at their initial values.
  if (const cEventData* event = EventDataBase::Instance()->GetEventDataFromChapter(row.chapter)) {
    m_eventId = event->id;
    m_eventDataTableId = event->event_dataTable_id;
    m_eventLayout = event->EventLayout();
    m_isEveryoneKillEvent = event->event_type == cEventData::TypeEveryonesKill;
    m_isDungeonAttack = event->event_type == cEventData::TypeDungeonAttack;
    m_isCharacterEnhance = event->event_type == cEventData::TypeSealedCharacter;
  }
  if (m_isEveryoneKillEvent) {
    // This event type takes its best count from the master data player, not from the quest record.
    // No count gives 0, and keeping the low 32 bits turns 4294967301 into 5.
    const std::optional<int64_t> best = cMasterDataPlayer::Get().EveryonesKillMaxKillCount();
    // Cut to 32 bits as the account's 64-bit count is.
    m_targetMaxKillCount = best ? static_cast<int32_t>(static_cast<uint32_t>(*best)) : 0;
  } else {
    m_targetMaxKillCount = m_userData ? m_userData->ec_best_score : 0;
  }
}

// Runs the whole first constructor, then adds the training menus. Both pointers are moved on, so
// the body reads m_data instead.
QuestData::QuestData(std::shared_ptr<const cQuestData> data, std::shared_ptr<const ServerData::PlayerQuest> userData,
                     const std::vector<int>& trainingMenuIdArray)
    : QuestData(std::move(data), std::move(userData)) {
  if (m_data == nullptr) return;
  const auto& events = EventDataBase::Instance();
  const auto menus = events->GetTrainingData(trainingMenuIdArray);
  std::vector<int> trainingIds;
  int64_t rank = 0;
  for (const auto* menu : menus) {
    trainingIds.push_back(menu->training_id);
    // Summed in 64 bits so that adding int ranks does not overflow before the clamp below.
    rank += menu->rank;
  }
  m_trainingEventEntryList = QuestDataBase::Instance()->GetQuestTrainingData(trainingIds);
  m_isTrainingEvent = events->IsTrainingEventForChapter(m_data->chapter);
  m_trainingRank =
      static_cast<int>(std::clamp<int64_t>(rank, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool QuestData::IsStoryQuest() const {
  const auto pair = [](const std::string& story, const std::string& chapter) { return !story.empty() && !chapter.empty(); };
  return pair(m_beforeStoryId, m_beforeStoryChapterId) || pair(m_afterStoryId, m_afterStoryChapterId) ||
         pair(m_btlBeforeStoryId, m_btlBeforeStoryChapterId) || pair(m_btlAfterStoryId, m_btlAfterStoryChapterId);
}

int QuestData::mana() const {
  const int cost = m_originalMana;
  // Zero, negative and consumption costs go back untouched, without discount or clamp.
  if (cost < 1 || IsConsumption()) return cost;
  int64_t wide = cost;
  // Until the first win the cost is scaled by a percentage. With cost 15 and rate 50, 15 * 50 /
  // 100 gives 7, as the division drops the fraction. The product of two ints fits in 64 bits.
  if (m_userData == nullptr || m_userData->wins <= 0) {
    const int rate = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_FirstDiscountStaminaRate);
    wide = wide * rate / 100;
  }
  return static_cast<int>(std::clamp<int64_t>(wide, 0, std::numeric_limits<int>::max()));
}

namespace {
// Drops rewards that lack a category or a name and keeps the order of the rest.
template <class T>
std::vector<T> Named(const std::vector<T>& rewards) {
  std::vector<T> out;
  for (const auto& reward : rewards) {
    if (!reward.Category().empty() && !reward.Name().empty()) out.push_back(reward);
  }
  return out;
}
}  // namespace

std::vector<cReward> QuestData::GetHighRankRewards() const {
  return m_data ? Named(m_data->highLevelRewardtable.Rewards()) : std::vector<cReward>{};
}
std::vector<cReward> QuestData::GetBeginningRewards() const {
  return m_data ? Named(m_data->beginningRewardtable.Rewards()) : std::vector<cReward>{};
}
std::vector<cProbabilityReward> QuestData::GetClearRewardArrays() const {
  return m_data ? Named(m_data->cleartable.Rewards()) : std::vector<cProbabilityReward>{};
}
std::vector<cProbabilityReward> QuestData::GetDropRewardArrays() const {
  return m_data ? Named(m_data->droptable.Rewards()) : std::vector<cProbabilityReward>{};
}

// With useNextTable, follows the chain past tables whose unique skill the player already has. If A
// leads to B and only A's skill is owned, the result is B. Where the chain ends, loops or names a
// missing table, the last table reached is returned.
std::shared_ptr<const cSubSkillPrizeTable> QuestData::GetSubSkillPrizeTable(bool useNextTable) const {
  if (m_data == nullptr) return nullptr;
  const auto& prizes = SubSkillPrizeTableDataBase::Instance();
  auto table = prizes->GetPrizeTable(m_data->subSkillPrizeTableId);
  if (!useNextTable) return table;
  std::set<std::string> visited;
  while (table != nullptr && IsAcquiredUniqueSubSkill(table.get())) {
    // Added before the next id is checked, so a table naming itself is caught too. For A, B, A the
    // walk ends at B.
    visited.insert(table->Id());
    const std::optional<std::string> next = table->GetNextTableId();
    if (!next) break;
    if (visited.count(*next) != 0) {
      engine::Debug::LogError("sub_skill_prize_table: quest " + std::to_string(m_id) + " chain comes back to " + *next +
                              " after " + table->Id() + "; the walk ends at " + table->Id());
      break;
    }
    // Held apart from table so that a failed lookup still leaves the last good table to return.
    auto following = prizes->GetPrizeTable(*next);
    if (following == nullptr) {
      engine::Debug::LogError("sub_skill_prize_table: " + table->Id() + " names missing next table " + *next);
      break;
    }
    table = std::move(following);
  }
  return table;
}

// Null means the quest's own first table, fetched with false so that the chain is not walked. A
// table without a unique prize gives false, which also ends the walk above.
bool QuestData::IsAcquiredUniqueSubSkill(const cSubSkillPrizeTable* table) const {
  std::shared_ptr<const cSubSkillPrizeTable> own;
  if (table == nullptr) {
    own = GetSubSkillPrizeTable(false);
    table = own.get();
  }
  if (table == nullptr) return false;
  const cSubSkillPrizeData* prize = table->FindUniqueSubSkillPrize();
  if (prize == nullptr) return false;
  return GetAcquiredSubSkillCount(prize->subSkillId) > 0;
}

int QuestData::GetAcquiredSubSkillCount(int subSkillId) const {
  const auto it = m_acquiredSubSkills.find(subSkillId);
  return it == m_acquiredSubSkills.end() ? 0 : it->second;
}

std::vector<std::vector<std::string>> QuestData::GetStoryIds() const {
  std::vector<std::vector<std::string>> out;
  const auto add = [&out](const std::string& story, const std::string& chapter) {
    // The chapter alone decides here, so a slot with an empty story id is still listed, although
    // IsStoryQuest does not count it.
    if (!chapter.empty()) out.push_back({story, chapter});
  };
  add(m_beforeStoryId, m_beforeStoryChapterId);
  add(m_afterStoryId, m_afterStoryChapterId);
  add(m_btlBeforeStoryId, m_btlBeforeStoryChapterId);
  add(m_btlAfterStoryId, m_btlAfterStoryChapterId);
  return out;
}

bool QuestData::IsCountupTargetID(int unitId) const {
  if (!IsExistCountupTarget()) return false;
  const auto& targets = m_data->countup_targets;
  return std::find(targets.begin(), targets.end(), unitId) != targets.end();
}

// Returns the checkpoint value, not how many were passed. For 10, 50, 100 and a kill count of 60
// the result is 50; with none passed it is 0. The last passing entry in list order wins, which is
// the highest when the list ascends.
int QuestData::IsPassedCheckPointTargetCount() const {
  int passed = 0;
  if (m_data == nullptr) return passed;
  for (int value : m_data->target_num_check_list) {
    if (value <= m_targetMaxKillCount) passed = value;
  }
  return passed;
}

// Keeps list order, so a non-empty result ends with the value IsPassedCheckPointTargetCount
// returns.
std::vector<int> QuestData::GetPassedCheckPointTargetList() const {
  std::vector<int> out;
  if (m_data == nullptr) return out;
  for (int value : m_data->target_num_check_list) {
    if (value <= m_targetMaxKillCount) out.push_back(value);
  }
  return out;
}

bool QuestData::CanSkipQuestCategory() const {
  // The event rule and the category rule must both allow the skip.
  return QuestDataBase::CanSkipEventQuest(*this) && QuestDataBase::CanSkipQuestCategory(m_category);
}
