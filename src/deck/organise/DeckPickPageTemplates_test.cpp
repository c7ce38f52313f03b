// The shipped pick-page templates, opened as the deck screen opens them.
#include <gtest/gtest.h>

#include "deck/DeckTemplateTypes.h"
#include "deck/organise/DeckPickPages.h"
#include "deck/organise/cDeckViewPageIndividual.h"
#include "deck/organise/cDeckViewPageMulti.h"
#include "deck/organise/cDeckViewPageSelectBom.h"
#include "deck/organise/cDeckViewPageSelectRentalUnit.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Opens pages through DeckPickPages itself, so the prefabs, the registered template types and the
// open path are tested together.
class DeckPickPageTemplatesTest : public ::testing::Test {
 protected:
  // The template types have to be registered before a page is opened, and the State canvas is the
  // parent that the pages are placed under.
  DeckPickPageTemplatesTest() {
    RegisterDeckTemplateTypes();
    state = engine::GameObject::Create("UICanvasState")->AddComponent<engine::Canvas>();
    w.pages->SetPageParent(WindowPageManager::ParentType::State, state->transform());
  }

  // Opens a page, lets the asynchronous load settle and returns the page found by type, or null
  // when it did not open.
  template <class T>
  engine::Ref<T> Open(const std::string& path, std::shared_ptr<cDeckViewStateData> data) {
    pages.OpenPickPage(path, std::move(data), [this] { ++startedClosing; });
    w.Settle();
    return w.pages->FindPageType<T>();
  }

  uipages_test::PageWorld w;
  engine::Ref<engine::Canvas> state;
  // No service for other windows is given, so a path that is not a pick page would just be logged.
  DeckPickPages pages{nullptr};
  int startedClosing = 0;
};

TEST_F(DeckPickPageTemplatesTest, EveryPickPageOpensFromItsTemplateWithItsParts) {
  auto data = std::make_shared<cDeckViewStateData>();
  // A separate deck of four slots, so the multi page counts out of 4 and starts at "0/4".
  data->editDeckData = std::make_shared<DeckData>(-1, 4);
  auto single = Open<cDeckViewPageIndividual>(cDeckViewPageIndividual::PrefabPath, data);
  ASSERT_NE(single, nullptr);
  EXPECT_NE(single->m_scrollView, nullptr);
  EXPECT_NE(single->m_decisionButton, nullptr);
  EXPECT_NE(single->m_detailButton, nullptr);
  // The page holds the same state object that was passed in, not a copy, which is how a choice
  // gets back to the screen.
  EXPECT_EQ(single->StateData(), data);
  auto multi = Open<cDeckViewPageMulti>(cDeckViewPageMulti::PrefabPath, data);
  ASSERT_NE(multi, nullptr);
  ASSERT_NE(multi->m_selectNum, nullptr);
  EXPECT_EQ(multi->m_selectNum->text(), "0/4");
  auto bom = Open<cDeckViewPageSelectBom>(cDeckViewPageSelectBom::PrefabPath, data);
  ASSERT_NE(bom, nullptr);
  EXPECT_NE(bom->m_scrollView, nullptr);
  auto rental = Open<cDeckViewPageSelectRentalUnit>(cDeckViewPageSelectRentalUnit::PrefabPath, data);
  ASSERT_NE(rental, nullptr);
  EXPECT_NE(rental->m_friendProfileButton, nullptr);
  ASSERT_NE(rental->m_emptyText, nullptr);
  // No candidate at all: the empty text shows and nothing can be decided.
  EXPECT_TRUE(rental->m_emptyText->activeSelf());
  EXPECT_FALSE(rental->m_decisionButton->interactable());
}

// Presses the buttons by their path inside the prefab, so renaming or moving them there breaks
// this test as well.
TEST_F(DeckPickPageTemplatesTest, TheMultiPagesButtonsEmptyARunDeckAndCloseThePage) {
  auto run = std::make_shared<DeckData>(-1, 4);
  // Two of the four slots are filled, hence "2/4" before the removal.
  run->SetSlots(std::vector<int>{31, 32});
  auto data = std::make_shared<cDeckViewStateData>();
  data->editDeckData = run;
  auto multi = Open<cDeckViewPageMulti>(cDeckViewPageMulti::PrefabPath, data);
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(multi->m_selectNum->text(), "2/4");
  ASSERT_TRUE(w.Press(*multi, "Panel/RemoveAllButton"));
  EXPECT_EQ(multi->m_selectNum->text(), "0/4");
  EXPECT_EQ(run->GetSlot(0), 31);  // the run deck changes only on decide
  ASSERT_TRUE(w.Press(*multi, "Panel/DecideButton"));
  // Closing takes frames too, so the page is looked for after they have run.
  w.Settle();
  EXPECT_TRUE(run->IsEmpty());
  // The callback given on opening runs exactly once for the one closing.
  EXPECT_EQ(startedClosing, 1);
  EXPECT_EQ(w.pages->FindPageType<cDeckViewPageMulti>(), nullptr);
}

}  // namespace
