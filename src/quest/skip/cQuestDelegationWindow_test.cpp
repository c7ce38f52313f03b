/*
 * Exercises the skip window's counting rules on a real slider and labels, without any account
 * behind them. Prepare feeds in a quest, tickets and a held cost, after which the tests move the
 * count or the held amount and read bounds and texts back. The last test leaves this window aside
 * and checks the result screen's picker, which has its own count and decide button.
 */
#include "quest/skip/cQuestDelegationWindow.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "quest/QuestRoadTestSupport.h"
#include "quest/skip/cResultDelegateConfirm.h"

namespace {

// Builds a quest with id 501 whose cost and category can be chosen; the category is what lets a
// case meet the dungeon cap.
QuestData Quest(int mana, eQuestCategory category = eQuestCategory::StoryNormal) {
  auto row = std::make_shared<cQuestData>();
  row->id = 501;
  row->category = category;
  row->mana = mana;
  // Cleared before, so no first-clear discount applies to the cost.
  auto record = std::make_shared<ServerData::PlayerQuest>();
  record->questId = 501;
  record->wins = 1;
  record->trys = 1;
  return QuestData(row, record);
}

// The window with its quest and tickets given, as its set-up reads them from the account.
class WindowUnderTest : public engine::Cloneable<WindowUnderTest, cQuestDelegationWindow> {
 public:
  // Keeps the order of the real set-up: quest and tickets are stored before SetCostPossNum, which
  // needs both for the bounds.
  void Prepare(const QuestData& quest, int64_t tickets, int64_t held) {
    m_questData = quest;
    m_ticketNum = tickets;
    SetItemName(1);
    SetCostPossNum(held);
  }
  void SetDecide(DecideAction action) { m_onDecideAction = std::move(action); }
};

// GoogleTest builds a new fixture for each test, so objects from one test's world do not carry
// over to the next.
class DelegationWindowTest : public ::testing::Test {
 protected:
  // Wires up just the widgets the tests read. The window skips the labels left null.
  engine::Ref<WindowUnderTest> Window() {
    auto obj = engine::GameObject::Create("Delegation");
    auto window = obj->AddComponent<WindowUnderTest>();
    window->m_slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
    window->m_slider->SetWholeNumbers(true);
    window->m_useTicket = engine::GameObject::Create("UseTicket")->AddComponent<engine::Text>();
    window->m_costAfter = engine::GameObject::Create("CostAfter")->AddComponent<engine::Text>();
    window->m_ticketAfter = engine::GameObject::Create("TicketAfter")->AddComponent<engine::Text>();
    window->m_usableTicket = engine::GameObject::Create("Usable")->AddComponent<engine::Text>();
    return window;
  }
  engine::testing::World world;
};

TEST_F(DelegationWindowTest, TheLargestCountIsHeldByCostTicketsTheCapAndTheDungeonCap) {
  struct Case {
    const char* what;
    int mana;
    eQuestCategory category;
    int64_t tickets;
    int64_t held;
    int64_t largest;
    int64_t smallest;
  };
  // Each row lets a different limit decide. For the dungeon, 40 keys at cost 1 and 30 tickets
  // would allow 30 runs, and the dungeon cap cuts that to 10. The last three rows allow no run, so
  // the lower bound drops to 0 as well.
  const Case cases[] = {
      {"stamina 100, cost 10, 25 tickets", 10, eQuestCategory::StoryNormal, 25, 100, 10, 1},
      {"3 tickets", 10, eQuestCategory::StoryNormal, 3, 100, 3, 1},
      {"250 tickets, stamina 2000", 10, eQuestCategory::StoryNormal, 250, 2000, 100, 1},
      {"dungeon, 40 keys of cost 1, 30 tickets", 1, eQuestCategory::NormalDungeon, 30, 40, 10, 1},
      {"stamina 9 for cost 10", 10, eQuestCategory::StoryNormal, 25, 9, 0, 0},
      {"no ticket", 10, eQuestCategory::StoryNormal, 0, 100, 0, 0},
      {"a cost of 0", 0, eQuestCategory::StoryNormal, 25, 100, 0, 0},
  };
  for (const Case& c : cases) {
    auto window = Window();
    window->Prepare(Quest(c.mana, c.category), c.tickets, c.held);
    EXPECT_EQ(window->MaxValue(), c.largest) << c.what;
    EXPECT_EQ(window->MinValue(), c.smallest) << c.what;
    EXPECT_LE(window->Value(), c.largest) << c.what;
    // With no run possible the count and its label must read 0, not stay at the initial 1.
    if (c.largest == 0) {
      EXPECT_EQ(window->Value(), 0) << c.what;
      EXPECT_EQ(window->m_useTicket->text(), "0") << c.what;
    }
  }
}

TEST_F(DelegationWindowTest, ACountFollowsTheStaminaAndTheButtonsStayInsideTheBounds) {
  auto window = Window();
  // Stamina 30 at cost 10 pays for 3 runs, fewer than the 25 tickets allow.
  window->Prepare(Quest(10), 25, 30);
  ASSERT_EQ(window->MaxValue(), 3);
  // Overshoots on purpose: the count stops at 3, leaving 25 - 3 = 22 tickets and 30 - 30 = 0
  // stamina.
  window->OnValueCount(5);
  EXPECT_EQ(window->Value(), 3);
  EXPECT_EQ(window->m_useTicket->text(), "3");
  EXPECT_EQ(window->m_ticketAfter->text(), "22");
  EXPECT_EQ(window->m_costAfter->text(), "0");
  window->OnValueCount(-10);
  EXPECT_EQ(window->Value(), 1);
  // Stamina rising raises the largest at once; falling below the chosen count's cost lowers it.
  window->SetCostPossNum(80);
  EXPECT_EQ(window->MaxValue(), 8);
  EXPECT_EQ(window->m_usableTicket->text(), "8");
  // From 1, six steps up give 7, still inside the new limit of 8.
  window->OnValueCount(6);
  EXPECT_EQ(window->Value(), 7);
  // 45 / 10 allows 4 runs, so the chosen 7 is pulled down and 45 - 40 = 5 stamina remains.
  window->SetCostPossNum(45);
  EXPECT_EQ(window->Value(), 4);
  EXPECT_EQ(window->m_costAfter->text(), "5");
  // Decide hands over the quest and the count shown.
  std::pair<int, int64_t> decided{0, -1};
  window->SetDecide([&](const QuestData& quest, int64_t count) { decided = {quest.Id(), count}; });
  window->OnDecideButton();
  EXPECT_EQ(decided, (std::pair<int, int64_t>{501, 4}));
}

// Without a ticket the result screen's picker offers 0 runs and keeps its decide button off.
TEST_F(DelegationWindowTest, TheResultPickerWithoutTicketsOffersNoRunAndNoDecide) {
  questroad_test::UseLocalSettings();
  auto picker = engine::GameObject::Create("Confirm")->AddComponent<cResultDelegateConfirm>();
  picker->m_decideButton = engine::GameObject::Create("Decide")->AddComponent<engine::Button>();
  picker->m_tryalNum = engine::GameObject::Create("Tryal")->AddComponent<engine::Text>();
  picker->m_counter = engine::GameObject::Create("Counter")->AddComponent<cCounter>();
  // Starts at -1 so that a decision for 0 runs could be told apart from no decision.
  int decided = -1;
  picker->Setup([&](int n) { decided = n; });
  EXPECT_EQ(picker->LargestCount(), 0);
  EXPECT_EQ(picker->TicketUseCount(), 0);
  EXPECT_EQ(picker->m_counter->Count(), 0);
  EXPECT_FALSE(picker->m_decideButton->interactable());
  EXPECT_EQ(picker->m_tryalNum->text(), "0");
  // Raising the count from 0 to 2 must switch the decide button on, and the callback must then
  // receive that same count.
  picker->SetTicketCount(2);
  EXPECT_TRUE(picker->m_decideButton->interactable());
  picker->OnDecideButton();
  EXPECT_EQ(decided, 2);
}

}  // namespace
