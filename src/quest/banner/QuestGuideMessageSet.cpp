/*
 * Picks the guide lines valid at a given time and hands one out per guide type. The dates are
 * checked once, in Create, so a set kept for long does not drop or gain lines; build a new one for
 * a new time.
 */
#include "quest/banner/QuestGuideMessageSet.h"

#include "engine/random/Random.h"
#include "masterdata/DataBaseManager.h"

QuestGuideMessageSet QuestGuideMessageSet::Create(engine::DateTime now) {
  const auto manager = pav::database::DataBaseManager::Instance();
  if (manager == nullptr) return {};
  std::shared_ptr<const cQuestGuideMessageDataTable> table = manager->LoadFromCache<cQuestGuideMessageDataTable>(
      pav::database::DataBaseManager::FILE_NAME_QUEST_GUIDE_MESSAGE_DATA);
  return Create(table.get(), now);
}

QuestGuideMessageSet QuestGuideMessageSet::Create(const cQuestGuideMessageDataTable* table, engine::DateTime now) {
  QuestGuideMessageSet set;
  if (table == nullptr) return set;
  for (const cQuestGuideMessageData& row : table->table) {
    if (!InRange(now, row.start_date, row.end_date)) continue;
    set.msgMap[row.guide_type].push_back(row.message);
  }
  return set;
}

bool QuestGuideMessageSet::InRange(engine::DateTime now, const std::string& start, const std::string& end) {
  if (!start.empty()) {
    const std::optional<engine::DateTime> from = engine::DateTime::TryParse(start);
    // A start that cannot be parsed is treated like one that has not come yet.
    if (!from || *from > now) return false;
  }
  if (end.empty()) return true;
  const std::optional<engine::DateTime> to = engine::DateTime::TryParse(end);
  return to && now <= *to;
}

const std::vector<std::string>& QuestGuideMessageSet::Messages(eQuestGuideType type) const {
  // Static, so the returned reference stays valid when the type has no entry.
  static const std::vector<std::string> kNoGuideLines;
  auto it = msgMap.find(type);
  return it != msgMap.end() ? it->second : kNoGuideLines;
}

std::string QuestGuideMessageSet::GetMessage(eQuestGuideType type) const {
  const std::vector<std::string>& lines = Messages(type);
  if (lines.empty()) return {};
  if (lines.size() == 1) return lines.front();
  // The upper bound is exclusive: two lines give index 0 or 1.
  return lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
}
