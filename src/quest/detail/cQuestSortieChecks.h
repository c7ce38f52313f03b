#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "masterdata/quest/QuestData.h"

// What the sortie checks read of the account, gathered once per attempt.
struct SortieFacts {
  bool withinTerm = false;
  // The consumed item as (wallet category, name); none for a stamina quest.
  std::optional<std::pair<std::string, std::string>> item;
  int64_t itemCount = 0;
  // Every slot of the deck in use is empty (or there is no such deck).
  bool deckEmpty = true;
  // A friend is selected and the deck holds a unit of the same card as the friend's rental unit.
  bool deckHoldsRentalCard = false;
  // The truncated mean level of the deck's units.
  int deckAvgLevel = 0;
  int64_t stamina = 0;
  int recommendLevel = 0;
  int mana = 0;

  static SortieFacts FromAccount(const QuestData& quest, int deckNumber);
};

// The checks before a quest start, in their fixed order: the first that refuses wins.
class cQuestSortieChecks {
 public:
  enum class eRefusal : int {
    None = 0,
    TermOver,         // eMessage.TERM_IS_ALREADY_END
    NotEnoughItem,    // the not-enough-item popup
    DeckEmpty,        // eMessage.QUEST_ALERT_DECK_EMPTY
    SameRentalUnit,   // eMessage.QUEST_START_WARNING_SAME_UNIT
    LowLevel,         // eMessage.QUEST_ALERT_DECK_AVG_LEVEL, asked
    NotEnoughStamina  // the stamina recovery confirmation
  };

  static int64_t Cost(const SortieFacts& facts, bool threeTimes) {
    return static_cast<int64_t>(facts.mana) * (threeTimes ? 3 : 1);
  }
  // acceptEmpty is the player's yes to the level question: the empty-deck and level checks
  // are left out.
  static eRefusal Check(const SortieFacts& facts, bool threeTimes, bool acceptEmpty);
};
