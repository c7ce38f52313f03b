// Rules of the quest side tables: release conditions, guide lines, synopses, drop images.
#include <string>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/quest/cQuestGuideMessageDataTable.h"
#include "masterdata/quest/cQuestReleaseConditionDataTable.h"
#include "masterdata/quest/cQuestSynopsisMessageDataTable.h"
#include "masterdata/quest/oQuestProbability.h"
#include "masterdata/tables/IMasterDataPlayer.h"

// The value count is checked first because the switch below indexes check_values directly. A
// Scenario condition holding one value fails the check against 2 and answers false before
// check_values[1] is touched.
bool cQuestReleaseCondition::IsMet() const {
  // A check_type outside the two known kinds needs 0 values, so it passes the size check, matches
  // no case in the switch and counts as met.
  const size_t needed = check_type == eQuestReleaseConditionCategory::Quest      ? 1
                        : check_type == eQuestReleaseConditionCategory::Scenario ? 2
                                                                                 : 0;
  if (check_values.size() < needed) {
    // The flag is mutable so that this const method can set it; repeated checks of the same object
    // then log a single error.
    if (!m_reported) {
      m_reported = true;
      engine::Debug::LogError("quest_release_condition id " + std::to_string(id) + ": " +
                              std::to_string(check_values.size()) + " check values, " + std::to_string(needed) +
                              " needed; the condition is not met");
    }
    return false;
  }
  switch (check_type) {
    case eQuestReleaseConditionCategory::Quest:
      // A negative quest id is met without a lookup; otherwise the quest's rank must be at least
      // 1.
      return check_values[0] < 0 || QuestDataBase::Instance()->GetQuestRank(check_values[0]) >= 1;
    case eQuestReleaseConditionCategory::Scenario:
      return cMasterDataPlayer::Get().IsStoryAlreadyRead(check_values[0], check_values[1]);
  }
  return true;
}

// A group without conditions is met. There is no early return, so each malformed condition gets
// its error logged even when an earlier one has already failed.
bool cQuestReleaseConditionTable::IsMet() const {
  bool met = true;
  for (const auto& condition : releaseConditionData) {
    if (!condition.IsMet()) met = false;  // all are evaluated
  }
  return met;
}

bool cQuestGuideMessageData::IsInPeriod(engine::DateTime now) const {
  const cMasterDate::Where where{"quest_guide_message_data", "period", id};
  const auto start = m_startAt.Read(start_date, where);
  const auto end = m_endAt.Read(end_date, where);
  // An unset start or end counts as an open side in the return below, so a broken date has to be
  // turned away first.
  if (m_startAt.IsBroken() || m_endAt.IsBroken()) return false;
  return (!start || *start <= now) && (!end || now <= *end);
}

QuestSynopsisMessageData QuestSynopsisMessageData::Create() {
  const auto manager = pav::database::DataBaseManager::Instance();
  // Without a manager the object holds a null table, and GetMessage then answers an empty text.
  if (manager == nullptr) return QuestSynopsisMessageData(nullptr);
  return QuestSynopsisMessageData(manager->LoadFromCache<cQuestSynopsisMessageDataTable>(
      pav::database::DataBaseManager::FILE_NAME_QUEST_SYNOPSIS_MESSAGE_DATA));
}

std::string QuestSynopsisMessageData::GetMessage(int chapterId) const {
  const cQuestSynopsisMessageData* row = tableData ? tableData->GetDataChapterId(chapterId) : nullptr;
  if (row == nullptr) return {};
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(row->target_quest_id);
  return quest.ClearCount() < 1 ? row->before_message : row->after_message;
}

std::string oQuestProbability::GetProbabilityImagePath(int probability, bool isFirst) const {
  std::optional<int> imageId;
  // A rate of 100 with isFirst set takes the dedicated image and skips the ranges; 100 without
  // isFirst is looked up like other rates. Where ranges overlap, the first in list order wins.
  if (probability > 99 && isFirst) {
    imageId = FirstProbabilityImageId;
  } else {
    for (const auto& entry : QuestProbabilityDataList) {
      if (entry.IsWithinProbability(probability)) {
        imageId = entry.ImageId();
        break;
      }
    }
  }
  // The optional tells "no range matched" apart from an image id of 0, which still yields a path.
  if (!imageId) return {};
  const auto path = engine::text::TryFormat(ImagePath, *imageId);
  if (!path) {
    engine::Debug::LogError("quest probability image path does not format: " + ImagePath);
    return {};
  }
  return *path;
}
