/*
 * Exercises the window's Setup and button logic directly, without Open or the prefab. The fixture
 * supplies a one-row quest table, a run with a six-slot deck and a deck view that records its
 * arguments. Each test calls Setup with quest 91, which has a row, or 92, which has none, then
 * checks the run context and the window.
 */
#include "boardgame/sortie/cQuestSortieSugoroku.h"

#include <gtest/gtest.h>

#include "account/units/decks/DeckData.h"
#include "boardgame/core/cSugorokuContext.h"
#include "engine/testing/World.h"
#include "home/states/cDeckViewStateData.h"
#include "masterdata/boardgame/SugorokuDataBase.h"

namespace {

// Keeps the arguments of Setup so a test can check which state and context reached the view.
class RecordingDeckView : public engine::Cloneable<RecordingDeckView, ISugorokuDeckView> {
 public:
  void Setup(std::shared_ptr<cDeckViewStateData> stateData, std::shared_ptr<cSugorokuContext> context) override {
    shownState = std::move(stateData);
    shownContext = std::move(context);
  }
  void OnStartOpenPage() override {}
  void OnInfrontPage() override {}
  std::shared_ptr<cDeckViewStateData> shownState;
  std::shared_ptr<cSugorokuContext> shownContext;
};

class QuestSortieSugorokuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSugorokuQuestTable rows;
    // Quest 91 allows four units while the deck below has six slots, so Setup with 91 must resize.
    rows.table = {{91, 0, 4}};
    SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, nullptr, std::make_shared<cSugorokuQuestTable>(rows));
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Quest_StandbySortie_Sugoroku");
    sortie = obj->AddComponent<cQuestSortieSugoroku>();
    deckView = obj->AddComponent<RecordingDeckView>();
    // Assigned before any Setup call, because Setup takes the view from this field.
    sortie->m_deckView = deckView;
    context = std::make_shared<cSugorokuContext>();
    context->SetDeckData(std::make_shared<DeckData>(3, 6));
    context->AddAlreadySortieUnitInvId(13);
  }

  // Declared first, so it is built before the handles below and destroyed after them.
  engine::testing::World world;
  engine::Ref<cQuestSortieSugoroku> sortie;
  engine::Ref<RecordingDeckView> deckView;
  std::shared_ptr<cSugorokuContext> context;
};

TEST_F(QuestSortieSugorokuTest, TheCellsQuestFixesTheSlotsOfTheRunDeckKeepingTheFirstOnes) {
  context->DeckData()->SetSlots(std::vector<int>{11, 12, 13, 14, 15, 16});
  context->DeckData()->SetBom(7);
  // Holding the old deck keeps it alive, so its address cannot be reused and the inequality below
  // proves a replacement.
  const std::shared_ptr<DeckData> before = context->DeckData();
  sortie->Setup(context, 91, nullptr);
  ASSERT_NE(context->DeckData(), before);
  EXPECT_EQ(context->DeckData()->SlotCount(), 4);
  EXPECT_EQ(context->DeckData()->GetSlots(), (std::vector<int>{11, 12, 13, 14}));
  // Set on the old deck only, so the 7 must have been carried over with the slots.
  EXPECT_EQ(context->DeckData()->GetBom(), 7);
  EXPECT_EQ(deckView->shownContext, context);
  ASSERT_NE(deckView->shownState, nullptr);
  EXPECT_EQ(deckView->shownState->alreadySortieUnitInvIds, std::optional<std::vector<int>>(std::vector<int>{13}));
  EXPECT_TRUE(sortie->IsHideBehind());
}

TEST_F(QuestSortieSugorokuTest, AQuestWithoutARowOrOfTheSameSizeKeepsTheDeck) {
  const std::shared_ptr<DeckData> before = context->DeckData();
  sortie->Setup(context, 92, nullptr);
  EXPECT_EQ(context->DeckData(), before);
}

TEST_F(QuestSortieSugorokuTest, AnEmptyDeckIsRefusedAndADeckWithUnitsSortiesOnlyOnce) {
  int sorties = 0;
  sortie->Setup(context, 92, [&](engine::Ref<cQuestSortieSugoroku> page) {
    EXPECT_EQ(page, sortie);
    ++sorties;
  });
  // The deck has no units yet, so this press takes the popup branch and leaves the played flag
  // clear for the later ones.
  sortie->OnSortieButton(false);
  EXPECT_EQ(sorties, 0);
  EXPECT_FALSE(sortie->IsSortiePlayed());
  context->DeckData()->SetSlots(std::vector<int>{11});
  sortie->OnSortieButton(false);
  sortie->OnSortieButton(false);
  EXPECT_EQ(sorties, 1);
  ASSERT_TRUE(sortie->GetBackAction());
  EXPECT_TRUE(sortie->GetBackAction()()) << "the back key is swallowed once the board game has the sortie";
}

}  // namespace
