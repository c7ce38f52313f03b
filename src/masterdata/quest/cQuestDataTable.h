/*
 * Describes a quest as stored in the master data, together with the questions that depend only on
 * the row and the current game state. The data fields come from JSON, while the two date members
 * at the end are working state for reading the time texts. The checks take the player's tries and
 * wins from the caller, as a row knows nothing about its player. QuestDataTable rows are found by
 * id with a linear search.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/quest/eQuestCategory.h"
#include "masterdata/rewards/cRewardTableBase.h"
#include "masterdata/tables/cMasterDate.h"

namespace ServerData {
// Declared only, since the header needs no more than a pointer to it.
class PlayerQuest;
}

// One quest of "quest_data.asset".
class cQuestData {
 public:
  // The effective chapter of special-challenge quests is their stored chapter plus this.
  static constexpr int SpecialChallengeChapterOffset = 1000;

  int id = 0;
  std::string name;
  std::string text;
  eQuestCategory category = eQuestCategory::None;
  std::string bossLevelText;
  bool isEndless = false;
  int buffId = 0;
  int mapType = 0;
  // The stored value. Comparisons with other chapters should go through Chapter(), which shifts
  // special-challenge quests: 5 becomes 1005.
  int chapter = 0;
  bool isLogAutoShare = false;
  int logShareMissionId = 0;
  bool is_team_loging = false;
  std::string bfr_btl_story_id;
  std::string bfr_btl_story_chapter_id;
  std::string afr_btl_story_id;
  std::string afr_btl_story_chapter_id;
  std::string before_story_id;
  std::string before_story_chapter_id;
  std::string after_story_id;
  std::string after_story_chapter_id;
  int enemyRevision = 100;
  int coreLife = 1;
  int sortieCost = 10;
  int sortieCount = 10;
  std::string consumption_category;
  std::string consumption_name;
  int mana = 0;
  int battleMemberId = 0;
  int battleNPCId = 0;
  int loseTimeLimitFrame = 0;
  // Compared with the player's level, not with the rank earned in a quest.
  int needRank = 0;
  // Id of the quest that must have a rank first. Negative means none, so 0 would be looked up like
  // any other id.
  int needQuestIndex = -1;
  // Values below 1 mean no release group.
  int releaseCondId = -1;
  int limitMemberId = 0;
  std::string termId;
  std::string openTime;
  std::string closeTime;
  // Indexed by weekday with Sunday at 0, so Friday is index 5. A set flag admits the day outright;
  // an unset one leaves the decision to termId. The list may be shorter than seven.
  std::vector<bool> unlockWeeks;
  int recommendLevel = 1;
  int mapDataIndex = 0;
  int bgmIndex = 0;
  int bgmPriority = 0;
  int playerExp = 0;
  int unitExp = 0;
  int gold = 0;
  cRewardTable beginningRewardtable;
  cHighLevelRewardTable highLevelRewardtable;
  cClearRewardTable cleartable;
  cDropRewardTable droptable;
  cDelegateRewardTable delegatetable;
  std::string subSkillPrizeTableId;
  std::vector<int> trainingIds;
  // Takes effect only as exactly "game_try" or "game_clear"; other texts, including different
  // case, mean no limit.
  std::string questlimit_timing;
  int64_t questlimit_max_times = 0;
  std::vector<int> countup_targets;
  std::vector<int> target_num_check_list;

  int Chapter() const;
  bool IsDungeon() const { return category == eQuestCategory::NormalDungeon || category == eQuestCategory::PremiumDungeon; }
  // A null record counts as zero tries and zero wins.
  bool IsUnlocked(const ServerData::PlayerQuest* playerQuest) const;
  // Tries first, wins second. Both are int, so swapped arguments compile and change which limit
  // applies.
  bool IsUnlocked(int tryCount, int clearCount) const;
  // Open now: open time inclusive, close time exclusive; sub-story chapters always, board-game
  // quests never. A broken date text keeps the quest closed.
  bool IsReleased() const;
  // Today's weekday flag, else the term template's current term.
  bool IsWithinTerm() const;
  bool IsLimit(int64_t tryCount, int64_t clearCount) const;
  bool IsConsumption() const { return !consumption_category.empty() && !consumption_name.empty(); }
  // The consumed item as (wallet category, wallet name); none when no item is consumed.
  std::optional<std::pair<std::string, std::string>> ConsumptionItem() const;
  // The close time parsed; none when empty or broken.
  std::optional<engine::DateTime> CloseDateTime() const;

 private:
  // Left out of the JSON list below, so it is neither read nor written. It belongs to the row,
  // which lets a broken text be reported once however often the row is asked.
  cMasterDate m_openAt;
  // Shared by IsReleased and CloseDateTime.
  cMasterDate m_closeAt;
};
// A new data member has to be added here as well, or it keeps its default after loading.
ENGINE_JSON_FIELDS(cQuestData, id, name, text, category, bossLevelText, isEndless, buffId, mapType, chapter, isLogAutoShare,
                   logShareMissionId, is_team_loging, bfr_btl_story_id, bfr_btl_story_chapter_id, afr_btl_story_id,
                   afr_btl_story_chapter_id, before_story_id, before_story_chapter_id, after_story_id,
                   after_story_chapter_id, enemyRevision, coreLife, sortieCost, sortieCount, consumption_category,
                   consumption_name, mana, battleMemberId, battleNPCId, loseTimeLimitFrame, needRank, needQuestIndex,
                   releaseCondId, limitMemberId, termId, openTime, closeTime, unlockWeeks, recommendLevel, mapDataIndex,
                   bgmIndex, bgmPriority, playerExp, unitExp, gold, beginningRewardtable, highLevelRewardtable, cleartable,
                   droptable, delegatetable, subSkillPrizeTableId, trainingIds, questlimit_timing, questlimit_max_times,
                   countup_targets, target_num_check_list)

// "quest_data.asset".
struct cQuestDataTable {
  static constexpr std::string_view kSerializedType = "cQuestDataTable";
  std::vector<cQuestData> table;

  // The first row with the id wins; null when there is none. The pointer is valid only while the
  // vector stays unchanged.
  const cQuestData* GetData(int questId) const {
    for (const auto& row : table) {
      if (row.id == questId) return &row;
    }
    return nullptr;
  }
  // Ids in table order, duplicates included.
  std::vector<int> GetIds() const {
    std::vector<int> ids;
    ids.reserve(table.size());
    for (const auto& row : table) ids.push_back(row.id);
    return ids;
  }
};
ENGINE_JSON_FIELDS(cQuestDataTable, table)
