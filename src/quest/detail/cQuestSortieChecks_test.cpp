/*
 * Runs Check over a table of small changes to one passing set of facts. Each case starts from a
 * fresh Passing(), applies its change and compares the refusal, so cases cannot influence each
 * other. Several cases break more than one rule at once to pin down the order of the checks.
 */
#include "quest/detail/cQuestSortieChecks.h"

#include <gtest/gtest.h>

namespace {

using R = cQuestSortieChecks::eRefusal;

// A stamina quest of cost 10 that every check lets through.
SortieFacts Passing() {
  SortieFacts f;
  f.withinTerm = true;
  f.deckEmpty = false;
  // Equal to the recommended level on purpose: the level check refuses only below it, just as
  // stamina 10 covers cost 10.
  f.deckAvgLevel = 30;
  f.recommendLevel = 30;
  f.stamina = 10;
  f.mana = 10;
  return f;
}

TEST(QuestSortieChecks, TheFirstRefusalInOrderWins) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(SortieFacts&);
    bool threeTimes;
    bool acceptEmpty;
    R expected;
  };
  const Case cases[] = {
      {"all well", [](SortieFacts&) {}, false, false, R::None},
      {"term over comes before everything",
       [](SortieFacts& f) {
         // The empty deck and missing stamina would each refuse on their own, so this result shows
         // that the term is looked at first.
         f.withinTerm = false;
         f.deckEmpty = true;
         f.stamina = 0;
       },
       false, false, R::TermOver},
      {"three times of an item quest of cost 5 with 14 items",
       [](SortieFacts& f) {
         f.item = {{"item", "key"}};
         f.mana = 5;
         // Three times 5 is 15, one more than the 14 held.
         f.itemCount = 14;
       },
       true, false, R::NotEnoughItem},
      {"three times of an item quest of cost 5 with 15 items",
       [](SortieFacts& f) {
         f.item = {{"item", "key"}};
         f.mana = 5;
         f.itemCount = 15;
         // Without stamina the case still passes, which shows that an item quest does not look at
         // it.
         f.stamina = 0;
       },
       true, false, R::None},
      {"stamina 10 against cost 10", [](SortieFacts&) {}, false, false, R::None},
      {"stamina 9 against cost 10", [](SortieFacts& f) { f.stamina = 9; }, false, false, R::NotEnoughStamina},
      {"three times multiplies the stamina cost", [](SortieFacts& f) { f.stamina = 29; }, true, false, R::NotEnoughStamina},
      {"empty deck", [](SortieFacts& f) { f.deckEmpty = true; }, false, false, R::DeckEmpty},
      {"the rental's card in the deck comes before the level check",
       [](SortieFacts& f) {
         f.deckHoldsRentalCard = true;
         // Level 1 against 30 would raise the level question if the rental check came later.
         f.deckAvgLevel = 1;
       },
       false, false, R::SameRentalUnit},
      {"average 29 against 30 asks", [](SortieFacts& f) { f.deckAvgLevel = 29; }, false, false, R::LowLevel},
      {"yes to the level question skips the level check", [](SortieFacts& f) { f.deckAvgLevel = 29; }, false, true, R::None},
      {"yes to the level question skips the empty-deck check too", [](SortieFacts& f) { f.deckEmpty = true; }, false, true,
       R::None},
      {"the rental check stays after a yes",
       [](SortieFacts& f) {
         f.deckHoldsRentalCard = true;
         f.deckAvgLevel = 29;
       },
       false, true, R::SameRentalUnit},
      {"the stamina check stays after a yes",
       [](SortieFacts& f) {
         f.deckAvgLevel = 29;
         f.stamina = 9;
       },
       false, true, R::NotEnoughStamina},
  };
  for (const Case& c : cases) {
    // Adds the case's text to a failure message, as the assertion itself is the same line for the
    // whole table.
    SCOPED_TRACE(c.what);
    SortieFacts f = Passing();
    c.change(f);
    EXPECT_EQ(cQuestSortieChecks::Check(f, c.threeTimes, c.acceptEmpty), c.expected);
  }
}

}  // namespace
