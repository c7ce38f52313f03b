#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "masterdata/quest/cQuestGuideMessageDataTable.h"

// The navigator's guide lines valid at one moment, by guide type in table order.
class QuestGuideMessageSet {
 public:
  // From the cached "quest_guide_message_data.asset"; no table gives an empty set.
  static QuestGuideMessageSet Create(engine::DateTime now);
  static QuestGuideMessageSet Create(const cQuestGuideMessageDataTable* table, engine::DateTime now);
  // Both bounds inclusive; an empty bound is open; a text that is not a date keeps the row out.
  static bool InRange(engine::DateTime now, const std::string& start, const std::string& end);

  // The type's line: empty without one, the only one, or one picked at random among several.
  std::string GetMessage(eQuestGuideType type) const;
  const std::vector<std::string>& Messages(eQuestGuideType type) const;

  std::map<eQuestGuideType, std::vector<std::string>> msgMap;
};
