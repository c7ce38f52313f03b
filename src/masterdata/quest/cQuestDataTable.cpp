/*
 * Decides whether a quest row is available, from its own fields, the clock, the player's level and
 * the quest and event singletons. IsUnlocked is the combined check and calls IsReleased and
 * IsLimit; IsWithinTerm stands apart, so callers that care about weekdays or terms must ask it
 * too.
 */
#include "masterdata/quest/cQuestDataTable.h"

#include <algorithm>
#include <limits>

#include "foundation/clock/ClientTime.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/IMasterDataPlayer.h"
#include "server/records/client/player/PlayerQuest.h"

int cQuestData::Chapter() const {
  if (category != eQuestCategory::SpecialChallenge) return chapter;
  // Added in 64 bits and capped, because a stored chapter near the int maximum would overflow.
  const int64_t wide = static_cast<int64_t>(chapter) + SpecialChallengeChapterOffset;
  return static_cast<int>(std::min<int64_t>(wide, std::numeric_limits<int>::max()));
}

bool cQuestData::IsUnlocked(const ServerData::PlayerQuest* playerQuest) const {
  return playerQuest ? IsUnlocked(playerQuest->trys, playerQuest->wins) : IsUnlocked(0, 0);
}

bool cQuestData::IsUnlocked(int tryCount, int clearCount) const {
  if (cMasterDataPlayer::Get().PlayerLevel() < needRank) return false;
  const auto& quests = QuestDataBase::Instance();
  // Any id from 0 up is checked, and the prerequisite needs a rank of at least 1; a win alone is
  // not enough.
  if (needQuestIndex >= 0 && quests->GetQuestRank(needQuestIndex) < 1) return false;
  if (releaseCondId >= 1) {
    const cQuestReleaseConditionTable* group = quests->GetQuestReleaseConditionTable(releaseCondId);
    // A group id without a matching group does not lock the quest.
    if (group != nullptr && !group->IsMet()) return false;
  }
  if (!IsReleased()) return false;
  return !IsLimit(tryCount, clearCount);
}

bool cQuestData::IsReleased() const {
  // Comes before the category test, so a board-game quest in a sub-story chapter is open. It also
  // skips the dates.
  if (EventDataBase::Instance()->IsChapterOfSubStoryEvent(chapter)) return true;
  if (category == eQuestCategory::Sugoroku) return false;
  const cMasterDate::Where where{"quest_data", "term", id};
  const auto open = m_openAt.Read(openTime, where);
  const auto close = m_closeAt.Read(closeTime, where);
  if (m_openAt.IsBroken() || m_closeAt.IsBroken()) return false;
  const engine::DateTime now = ClientTime::Now();
  if (open && now < *open) return false;
  return !close || now < *close;
}

bool cQuestData::IsWithinTerm() const {
  if (EventDataBase::Instance()->IsChapterOfSubStoryEvent(chapter)) return true;
  const bool allSet = std::all_of(unlockWeeks.begin(), unlockWeeks.end(), [](bool b) { return b; });
  // Flags that are all set say nothing about the day, so the term decides.
  if (!unlockWeeks.empty() && !allSet) {
    const auto day = static_cast<size_t>(ClientTime::Week());
    // A short flag list leaves the missing days unset.
    if (day < unlockWeeks.size() && unlockWeeks[day]) return true;
  }
  if (termId.empty()) return true;
  const std::optional<bool> inTerm = cMasterDataPlayer::Get().IsInTermTemplate(termId);
  // A term id without a template counts as out of term.
  return inTerm.value_or(false);
}

bool cQuestData::IsLimit(int64_t tryCount, int64_t clearCount) const {
  // Reached at equality: a maximum of 3 allows three tries, and 0 allows none.
  if (questlimit_timing == "game_try") return tryCount >= questlimit_max_times;
  if (questlimit_timing == "game_clear") return clearCount >= questlimit_max_times;
  return false;
}

std::optional<std::pair<std::string, std::string>> cQuestData::ConsumptionItem() const {
  if (!IsConsumption()) return std::nullopt;
  return std::make_pair(consumption_category, consumption_name);
}

std::optional<engine::DateTime> cQuestData::CloseDateTime() const {
  return m_closeAt.Read(closeTime, {"quest_data", "term", id});
}
