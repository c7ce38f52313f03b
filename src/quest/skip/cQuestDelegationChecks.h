#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "masterdata/quest/QuestData.h"
#include "ui/pages/WindowPageController.h"

// What the checks before a skip run read of the account, gathered once per attempt.
struct DelegationFacts {
  bool withinTerm = false;
  int64_t tickets = 0;
  // The consumed item as (wallet category, name); none for a stamina quest.
  std::optional<std::pair<std::string, std::string>> item;
  std::string itemName;
  int64_t itemCount = 0;
  int64_t stamina = 0;
  int mana = 0;

  static DelegationFacts FromAccount(const QuestData& quest);
};

// The checks before a skip request, in their fixed order (the first that refuses wins), and what
// each refusal shows.
class cQuestDelegationChecks {
 public:
  static constexpr const char* TicketCategory = "ticket";
  static constexpr const char* TicketName = "quest_skip";
  static constexpr int NotEnoughItemOrder = 1400;

  enum class eRefusal : int { None = 0, TermOver, NotEnoughTicket, NotEnoughItem, NotEnoughStamina };

  // How a caller shows the refusals: the orders of the term popup and the stamina page, and
  // the parent of the stamina page.
  struct Presentation {
    int termOrder = NotEnoughItemOrder;
    int staminaOrder = 1400;
    int staminaPurchaseOrder = 1450;
    WindowPageController::ParentType staminaParent = WindowPageController::ParentType::Main;
    std::function<void()> onTermClosed;
  };

  // zeroIsShort: a count of 0 is refused by the cost checks (the quest pages do so).
  static eRefusal Check(const DelegationFacts& facts, int64_t count, bool zeroIsShort);
  // Shows the refusal; retry is the stamina page's completion action.
  static void Show(eRefusal refusal, const DelegationFacts& facts, const Presentation& how, std::function<void()> retry);
  // The toast of a ticket shortage: the skip ticket's own message, not the gold one.
  static std::string TicketShortageText();
  // The most runs one skip may ask for: what the held cost (item or stamina) pays for, at most
  // the tickets held, 100, and 10 for a dungeon; 0 when not even one is paid for.
  static int64_t LargestCount(int64_t held, int mana, int64_t tickets, bool dungeon);
  static int64_t LargestCount(const DelegationFacts& facts, bool dungeon);
  static int64_t HeldTickets();
};
