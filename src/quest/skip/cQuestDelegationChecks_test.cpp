#include "quest/skip/cQuestDelegationChecks.h"

#include <gtest/gtest.h>

#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

using R = cQuestDelegationChecks::eRefusal;

DelegationFacts Facts(int64_t tickets, int64_t stamina, int mana, std::optional<int64_t> items = std::nullopt) {
  DelegationFacts f;
  f.withinTerm = true;
  f.tickets = tickets;
  f.stamina = stamina;
  f.mana = mana;
  if (items) {
    f.item = std::make_pair(std::string("item"), std::string("key_a"));
    f.itemName = "Key A";
    f.itemCount = *items;
  }
  return f;
}

// Each shortage is refused by the resource that is short, in the fixed order: term, tickets,
// then the quest's own cost (its item, else stamina).
TEST(DelegationChecksTest, EachShortageIsRefusedByTheResourceThatIsShort) {
  DelegationFacts over = Facts(0, 0, 12);
  over.withinTerm = false;
  struct Case {
    const char* what;
    DelegationFacts facts;
    int64_t count;
    bool zeroIsShort;
    R refusal;
  };
  const Case cases[] = {
      {"term over wins", over, 10, true, R::TermOver},
      {"9 tickets for 10 runs", Facts(9, 1000, 12), 10, true, R::NotEnoughTicket},
      {"tickets before items", Facts(9, 0, 12, 0), 10, true, R::NotEnoughTicket},
      {"119 stamina for 10 x 12", Facts(10, 119, 12), 10, true, R::NotEnoughStamina},
      {"120 stamina for 10 x 12", Facts(10, 120, 12), 10, true, R::None},
      {"119 items for 10 x 12", Facts(10, 0, 12, 119), 10, true, R::NotEnoughItem},
      {"120 items, no stamina", Facts(10, 0, 12, 120), 10, true, R::None},
      {"0 runs of a stamina quest on a page", Facts(10, 500, 12), 0, true, R::NotEnoughStamina},
      {"0 runs of an item quest on a page", Facts(10, 0, 12, 500), 0, true, R::NotEnoughItem},
      {"0 runs from the result screen", Facts(10, 500, 12), 0, false, R::None},
      {"3 runs of 10 with 25 stamina", Facts(5, 25, 10), 3, false, R::NotEnoughStamina},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cQuestDelegationChecks::Check(c.facts, c.count, c.zeroIsShort), c.refusal) << c.what;
  }
}

// A ticket shortage names the skip ticket, not gold; without that text the plain "item not held"
// text stands in, never the friend-search error.
TEST(DelegationChecksTest, ATicketShortageShowsTheTicketMessageNotTheGoldOne) {
  struct Case {
    bool withTicketText;
    const char* expected;
  };
  for (const Case c : {Case{true, "スキップチケットが足りません"}, Case{false, "アイテムを所持していません"}}) {
    masterdata_test::MasterDataWorld w;
    cMessageDataTable messages;
    messages.table = {{eMessage::SHORTAGE_GOLD, "", "所持ゴールドが不足しています"},
                      {eMessage::FOLLOW_TEXT_SEARCH_ERROR, "", "見つかりませんでした"},
                      {eMessage::COMMON_NOT_POSS_ITEM, "", "アイテムを所持していません"}};
    if (c.withTicketText)
      messages.table.push_back({eMessage::QUEST_DELEGATE_NOT_POSSESS_TICKET, "", "スキップチケットが足りません"});
    w.source->AddTable("message_data.asset", messages);
    ASSERT_TRUE(w.Run(w.manager->Preload()));
    EXPECT_EQ(cQuestDelegationChecks::TicketShortageText(), c.expected);
  }
}

}  // namespace

namespace {

// The largest skip count, shared by the quest page's picker and the result screen's: what the
// cost pays for (the item for a quest that consumes one, else stamina), at most the tickets, 100,
// and 10 for a dungeon.
TEST(DelegationChecksTest, TheLargestCountFollowsTheCostTheTicketsAndTheCaps) {
  struct Case {
    const char* what;
    DelegationFacts facts;
    bool dungeon;
    int64_t largest;
  };
  const Case cases[] = {
      {"stamina 100, cost 10, 25 tickets", Facts(25, 100, 10), false, 10},
      {"stamina 100, cost 10, 3 tickets", Facts(3, 100, 10), false, 3},
      {"stamina 2000, cost 10, 250 tickets", Facts(250, 2000, 10), false, 100},
      {"dungeon: 40 keys, cost 1, 30 tickets", Facts(30, 0, 1, 40), true, 10},
      {"item quest: stamina is not what pays", Facts(30, 1000, 2, 5), false, 2},
      {"stamina 9, cost 10", Facts(25, 9, 10), false, 0},
      {"no tickets", Facts(0, 100, 10), false, 0},
      {"a quest without cost", Facts(25, 100, 0), false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(cQuestDelegationChecks::LargestCount(c.facts, c.dungeon), c.largest) << c.what;
}

}  // namespace
