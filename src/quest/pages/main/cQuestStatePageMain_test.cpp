#include "quest/pages/main/cQuestStatePageMain.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestRoadTestSupport.h"

namespace {

class MainPageTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    questroad_test::UseLocalSettings();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    chapters.table = {Chapter(1, "第一章"), Chapter(2, "第二章")};
    // Chapter 5 has quests but no chapter record, so no tab; quest 29 is of another category.
    quests.table = {Quest(11),
                    Quest(12),
                    Quest(21, eQuestCategory::StoryNormal, 2),
                    Quest(22, eQuestCategory::StoryNormal, 2),
                    Quest(29, eQuestCategory::StoryHard, 2),
                    Quest(51, eQuestCategory::StoryNormal, 5),
                    Quest(52, eQuestCategory::StoryNormal, 5)};
    Load();
  }
  static cQuestChapterBaseData Chapter(int id, const char* title) {
    cQuestChapterBaseData c;
    c.id = id;
    c.quest_category = eQuestCategory::StoryNormal;
    c.title = title;
    return c;
  }
  template <class Page = cQuestStatePageMain>
  engine::Ref<Page> Make() {
    auto obj = engine::GameObject::Create("Quest_Story");
    auto page = obj->AddComponent<Page>();
    page->m_category = eQuestCategory::StoryNormal;
    auto tabs = engine::GameObject::Create("Tabs", obj->transform());
    page->m_tab = tabs->AddComponent<cToggleButtonGroup>();
    page->m_tab->m_toggleButtonNode = engine::Ref<engine::Transform>(tabs->transform());
    auto model = engine::GameObject::Create("Tab", tabs->transform());
    page->m_sectionButton = model->AddComponent<cQuestSectionToggleButton>();
    page->m_sectionButton->SetButton(model->AddComponent<engine::Button>());
    page->m_sectionButton->m_percentTexts = {
        engine::GameObject::Create("Rate", model->transform())->AddComponent<engine::Text>()};
    page->m_standingPictureMessageRoot = engine::GameObject::Create("Synopsis", obj->transform());
    return page;
  }
};

// A tab per chapter of the category, each a copy of the hidden model showing its own rate.
TEST_F(MainPageTest, EveryChapterOfTheCategoryGetsATabOnce) {
  auto page = Make();
  page->Setup(1, 0, nullptr);
  EXPECT_EQ(page->ChapterTabs().size(), 2u);
  EXPECT_FALSE(page->m_sectionButton->gameObject()->activeSelf());
  for (const auto& [chapter, tab] : page->ChapterTabs()) {
    EXPECT_EQ(tab->QuestChapterId(), chapter);
    EXPECT_TRUE(tab->gameObject()->activeSelf());
    ASSERT_EQ(tab->m_percentTexts.size(), 1u);
    EXPECT_NE(tab->m_percentTexts[0], page->m_sectionButton->m_percentTexts[0]);
    EXPECT_EQ(tab->m_percentTexts[0]->text(), "0%");
  }
  page->SetupChapterTab();
  EXPECT_EQ(page->ChapterTabs().size(), 2u);
  EXPECT_EQ(page->m_tab->Buttons().size(), 2u);
}

// What the page shows as it opens: the chapter's quests of the page's category only, highest id
// first; quest 0 selects the chapter's last quest, a quest outside the chapter none; a chapter without a tab
// selects tab 0 and still lists its quests.
TEST_F(MainPageTest, TheOpeningChapterAndQuestDecideTheTabTheListAndTheSelection) {
  struct Case {
    const char* what;
    int chapter;
    int quest;
    int tab;
    std::vector<int> listed;
    int selected;
  };
  const Case cases[] = {
      {"quest 0 selects the last", 2, 0, 2, {22, 21}, 21},
      {"the quest asked for", 1, 11, 1, {12, 11}, 11},
      {"a quest of another chapter: none", 1, 21, 1, {12, 11}, 0},
      {"a chapter without a tab", 5, 0, 0, {52, 51}, 51},
  };
  for (const Case& c : cases) {
    auto page = Make();
    page->Setup(c.chapter, c.quest, nullptr);
    page->StartOpenFunction();
    EXPECT_EQ(page->m_tab->GetSelectButtonNumber(), c.tab) << c.what;
    EXPECT_EQ(Ids(page->Quests()), c.listed) << c.what;
    EXPECT_EQ(Ids(*page->PlacementData()->QuestDataArray), c.listed) << c.what;
    EXPECT_EQ(page->SelectedQuest() ? page->SelectedQuest()->Id() : 0, c.selected) << c.what;
  }
}

// A tab press shows its chapter with no quest asked for: the last is selected; without an
// animator the list swaps at once.
TEST_F(MainPageTest, ATabPressSwapsTheListToItsChapter) {
  auto page = Make();
  page->Setup(1, 11, nullptr);
  page->StartOpenFunction();
  page->m_tab->ToggleButtonPressed(true, 2);
  EXPECT_EQ(Ids(page->Quests()), (std::vector<int>{22, 21}));
  ASSERT_TRUE(page->SelectedQuest());
  EXPECT_EQ(page->SelectedQuest()->Id(), 21);
}

// The daily page's item-consuming quests take the item row; the others the standard one.
TEST_F(MainPageTest, TheDailyPageGivesItemQuestsTheItemRow) {
  cQuestData item = Quest(31, eQuestCategory::Daily, 3);
  item.consumption_category = "item";
  item.consumption_name = "key_a";
  quests.table = {item, Quest(32, eQuestCategory::Daily, 3)};
  Load();
  auto page = Make<cQuestStatePageDaily>();
  page->m_superReinforceContentOrigin = engine::GameObject::Create("ItemRow")->AddComponent<cQuestContent>();
  EXPECT_EQ(page->GetQuestScrollCustomContent(QuestDataBase::Instance()->GetDataFromId(31)),
            page->m_superReinforceContentOrigin);
  EXPECT_EQ(page->GetQuestScrollCustomContent(QuestDataBase::Instance()->GetDataFromId(32)), nullptr);
  EXPECT_TRUE(page->IsPlayRecomendInControl());
  EXPECT_FALSE(Make()->IsPlayRecomendInControl());
}

}  // namespace

#include "battle/scene/tutorial/TutorialAttractCover.h"
#include "engine/ui/UiTestSupport.h"
#include "home/tutorial/TutorialManager.h"

namespace {

// At the tutorial's quest steps the list's first quest is selected and its row's button pointed
// out with the step's message.
TEST_F(MainPageTest, TheTutorialPointsAtTheFirstQuestsRow) {
  using UI = engine::uitest::UiWorld;
  engine::Screen::SetResolution(1280, 720);
  auto page = Make();
  engine::Ref<engine::Canvas> canvas = UI::MakeCanvas("Canvas");
  auto viewRect = UI::MakeRect("View", canvas->transform(), 0, 0, 500.f, 400.f);
  auto scroll = viewRect->gameObject()->AddComponent<engine::ScrollRect>();
  auto content = UI::MakeRect("Content", viewRect.get(), 0, 0, 500.f, 400.f);
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  auto list = viewRect->gameObject()->AddComponent<cRecycleScroll>();
  list->m_scroll = scroll;
  page->m_scrollView = viewRect->gameObject()->AddComponent<QuestViewController>();
  page->m_scrollView->m_scroll = list;
  auto origin = engine::GameObject::Create("Row");
  page->m_scrollView->m_scrollContentOrigin = origin->AddComponent<cQuestContent>();
  page->m_scrollView->m_scrollContentOrigin->m_button = origin->AddComponent<engine::Button>();
  page->Setup(2, 0, nullptr);
  page->StartOpenFunction();
  struct Case {
    int progress;
    eMessage message;
  };
  for (const Case c : {Case{350, eMessage::TUTORIAL_QUEST_4_SELECT}, Case{700, eMessage::TUTORIAL_QUEST_5_SELECT}}) {
    TutorialManager::Instance()->DeleteTutorialButtonCover();
    UserData::Instance()->MetaData->TutorialProgress = c.progress;
    page->TutorialStepAction();
    ASSERT_TRUE(page->SelectedQuest()) << c.progress;
    EXPECT_EQ(page->SelectedQuest()->Id(), 22) << c.progress;
    auto cover = TutorialManager::Instance()->CurrentCover();
    ASSERT_NE(cover, nullptr) << c.progress;
    EXPECT_EQ(cover->CharacterMessage(), c.message);
  }
}

}  // namespace
