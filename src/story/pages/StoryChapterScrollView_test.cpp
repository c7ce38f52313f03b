/*
 * Checks the story page's chapter list and group list by opening a real page over test data and
 * reading the lists it builds. Each test installs its units, quests and stories first and opens a
 * tab afterwards, since the page builds its rows from that data. A started story is not shown but
 * recorded in w.plays, and the test calls the recorded complete callback by hand to see whether
 * another story follows. The same world object supplies popup texts and settles pending page work.
 */
#include "story/pages/StoryChapterScrollView.h"

#include <gtest/gtest.h>

#include "masterdata/quest/QuestDataBase.h"
#include "story/pages/StoryGroupScrollView.h"
#include "story/pages/StoryPageStateCharacter.h"
#include "story/pages/StoryPageStateController.h"
#include "story/pages/StoryPagesTestSupport.h"

namespace {

using story_pages_test::StoryRow;
using story_pages_test::StoryTable;
using MainState = StoryStateType::MainState;

// The name is built from the id, so a test can recognise the quest in a row title or a play title:
// id 100 gives "quest 100".
cQuestData StoryQuest(int id, int chapter) {
  cQuestData quest;
  quest.id = id;
  quest.category = eQuestCategory::StoryNormal;
  quest.chapter = chapter;
  quest.name = "quest " + std::to_string(id);
  return quest;
}

class StoryChapterListTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.loaded); }

  // Replaces the quest tables, then gives the player one won record for each id in cleared. A
  // quest left out of cleared exists in the tables but has no player record.
  void Quests(std::vector<cQuestData> quests, std::vector<int> cleared) {
    QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(cQuestDataTable{std::move(quests)}),
                                         std::make_shared<cQuestChapterTable>(), std::make_shared<cQuestTrainingDataTable>(),
                                         std::make_shared<cQuestReleaseConditionDataTable>());
    std::vector<QuestDataBase::PlayerQuestPtr> records;
    for (int id : cleared) {
      auto r = std::make_shared<ServerData::PlayerQuest>();
      r->questId = id;
      r->wins = 1;
      r->trys = 1;
      records.push_back(r);
    }
    QuestDataBase::Instance()->Update(records);
  }

  // Sends the tab command to a new controller and settles the world before looking for the page.
  // The tests assert that the result is not null before using it.
  engine::Ref<StoryPageStateCharacter> Open(MainState tab) {
    auto controller = engine::GameObject::Create("Home_Story")->AddComponent<StoryPageStateController>();
    controller->ActSubFunction(std::make_shared<StoryStateCmd>(tab, 0));
    w.Settle();
    return w.managers.pages->FindPageType<StoryPageStateCharacter>();
  }

  story_pages_test::StoryPagesWorld w;
};

TEST_F(StoryChapterListTest, QuestChaptersAreDistinctAndAscending) {
  auto page = Open(MainState::Unit);
  ASSERT_NE(page, nullptr);
  auto list = page->m_storyPageMain->m_storyChapterScrollView;
  // The repeated 3 collapses and the order is sorted, so {3, 1, 3} yields the two chapters 1 and
  // 3. Getting them also shows that opening the Unit tab had not built this list already.
  list->SetupChapterContent(std::vector<int>{3, 1, 3});
  ASSERT_EQ(list->m_storyChapterContentList.size(), 2u);
  EXPECT_EQ(list->m_storyChapterContentList[0]->m_chapterId, 1);
  EXPECT_EQ(list->m_storyChapterContentList[1]->m_chapterId, 3);
  list->SetupChapterContent(std::vector<int>{5});
  EXPECT_EQ(list->m_storyChapterContentList.size(), 2u) << "the list is built once";
  // The template the chapters are made from must end up hidden and is not counted in the list.
  EXPECT_FALSE(list->m_storyChapterContent->gameObject()->activeSelf());
}

TEST_F(StoryChapterListTest, TheMainChainRunsThroughClearedQuestsAcrossChaptersAndFoldingFlips) {
  // Quest 102 will have a story but is not cleared, and quest 300 is cleared but has no story.
  // Chapter 1 therefore gets rows for 100 and 101, chapter 2 one for 200, and chapter 3 none.
  Quests({StoryQuest(100, 1), StoryQuest(101, 1), StoryQuest(102, 1), StoryQuest(200, 2), StoryQuest(300, 3)},
         {100, 101, 200, 300});
  // Story ids run against quest ids on purpose: story 1 belongs to quest 101 and story 2 to quest
  // 100. Ordering rows by quest id makes the expected play order 2, 1, 4, which ordering by story
  // id would not give.
  w.stories.main =
      StoryTable<MainStoryDataTable>({StoryRow<MainStoryData>(1, "101", 0, 1), StoryRow<MainStoryData>(2, "100", 0, 1),
                                      StoryRow<MainStoryData>(3, "102", 0, 1), StoryRow<MainStoryData>(4, "200", 0, 1)});
  w.InstallStories();
  auto page = Open(MainState::Main);
  ASSERT_NE(page, nullptr);
  auto list = page->m_storyPageMain->m_storyChapterScrollView;
  ASSERT_EQ(list->m_storyChapterContentList.size(), 3u);
  auto first = list->m_storyChapterContentList[0];
  ASSERT_EQ(first->m_storyMainContentList.size(), 2u) << "only cleared quests with stories, by quest id";
  EXPECT_EQ(first->m_storyMainContentList[0]->m_questId, 100);
  EXPECT_EQ(first->m_storyMainContentList[0]->m_titleText->text(), "quest 100");
  EXPECT_TRUE(list->m_storyChapterContentList[2]->m_storyMainContentList.empty()) << "a chapter without stories has no rows";

  // A play started by a tap has isNextPlayMode false; the ones the chain starts after it have it
  // true.
  first->m_storyMainContentList[0]->OnPlayStory();
  ASSERT_EQ(w.plays.size(), 1u);
  EXPECT_EQ(w.plays[0].title, "quest 100");
  EXPECT_FALSE(w.plays[0].isNextPlayMode);
  w.plays[0].complete(w.plays[0].head);
  ASSERT_EQ(w.plays.size(), 2u);
  EXPECT_EQ(w.plays[1].head->id, 1);
  EXPECT_TRUE(w.plays[1].isNextPlayMode);
  w.plays[1].complete(w.plays[1].head);
  ASSERT_EQ(w.plays.size(), 3u) << "the chain crosses into the next chapter";
  EXPECT_EQ(w.plays[2].head->id, 4);
  EXPECT_TRUE(w.plays[2].isNextPlayMode);
  // Chapter 3 follows, but its only quest has no story, so completing story 4 adds no fourth play.
  w.plays[2].complete(w.plays[2].head);
  EXPECT_EQ(w.plays.size(), 3u) << "the next chapter has no row: the chain stops";

  // Folding: the node opens along the curve and takes touches only once open.
  EXPECT_FALSE(first->IsOpen());
  EXPECT_FALSE(first->m_storyNodeCanvasGroup->interactable());
  // Finish jumps to the end of the curve, so the test needs no frames to pass. The first toggle
  // ends at scale 1 and the second, running the same curve in reverse, at 0.
  first->OnAnimation();
  first->m_animationCurve->Finish();
  EXPECT_TRUE(first->IsOpen());
  EXPECT_TRUE(first->m_storyNodeCanvasGroup->interactable());
  EXPECT_FLOAT_EQ(first->m_storyNode->transform()->localScale().y, 1.f);
  first->OnAnimation();
  first->m_animationCurve->Finish();
  EXPECT_FALSE(first->IsOpen());
  EXPECT_FLOAT_EQ(first->m_storyNode->transform()->localScale().y, 0.f);
}

// Adds a builder for group story rows on top of the quest and page helpers. A unit is given as
// card id and required level, so {101, 40} asks for card 101 at level 40. Stories with the same
// owner in a chapter share one list row.
class StoryGroupListTest : public StoryChapterListTest {
 protected:
  static GroupStoryData Group(int id, std::string owner, int chapter, std::vector<GroupStoryData::UnitData> units,
                              int priority = 0, int needQuest = 0) {
    GroupStoryData row = StoryRow<GroupStoryData>(id, std::move(owner), 0, 11);
    row.chapter_id = chapter;
    row.units = std::move(units);
    row.view_priority = priority;
    row.need_quest_id = needQuest;
    return row;
  }
};

TEST_F(StoryGroupListTest, HeadsOfEqualPriorityStartFromTheSmallerIdAndTheChainStaysInItsChapter) {
  // The player owns card 101 under inventory id 11. Ownership and level checks go by the card id,
  // while the unit detail page is opened by the inventory id.
  UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  // Stories 6 and 5 share owner "1" and priority 2, so they form one row that starts from 5. Story
  // 7 makes the second row of chapter 10, and story 8 stands alone in chapter 20.
  w.stories.group = StoryTable<GroupStoryDataTable>({Group(6, "1", 10, {{101, 1}}, 2), Group(5, "1", 10, {{101, 1}}, 2),
                                                     Group(7, "2", 10, {{101, 1}}, 3), Group(8, "3", 20, {{101, 1}}, 4)});
  w.InstallStories();
  auto page = Open(MainState::Unit);
  ASSERT_NE(page, nullptr);
  page->OnGroupScrollView();
  auto list = page->m_storyGroupScrollView;
  ASSERT_EQ(list->m_contentList.size(), 2u);
  auto chapter = list->m_contentList[0];
  ASSERT_EQ(chapter->m_contentList.size(), 2u);
  ASSERT_NE(chapter->m_contentList[0]->m_beginningStory, nullptr);
  EXPECT_EQ(chapter->m_contentList[0]->m_beginningStory->id, 5);
  EXPECT_FALSE(chapter->m_isLockedChapter);
  EXPECT_FALSE(chapter->m_contentList[0]->IsLocked);

  chapter->m_contentList[0]->OnPlayStory();
  ASSERT_EQ(w.plays.size(), 1u);
  EXPECT_EQ(w.plays[0].title, "story 5");
  w.plays[0].complete(w.plays[0].head);
  ASSERT_EQ(w.plays.size(), 2u);
  EXPECT_EQ(w.plays[1].head->id, 7);
  EXPECT_TRUE(w.plays[1].isNextPlayMode);
  // Story 7 is in the last row of chapter 10, so nothing follows it although chapter 20 still has
  // story 8.
  w.plays[1].complete(w.plays[1].head);
  EXPECT_EQ(w.plays.size(), 2u) << "the group chain never crosses chapters";

  // Visiting the tab again rebuilds the list.
  page->OnGroupScrollView();
  // The count stays at 2 instead of growing to 4, because the old chapters are dropped before new
  // ones are added.
  EXPECT_EQ(list->m_contentList.size(), 2u);
}

TEST_F(StoryGroupListTest, AMissingUnitLocksTheChapterAndAnUnclearedQuestOrALowLevelLocksTheRow) {
  UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  Quests({StoryQuest(100, 1)}, {});
  // Each story meets a different obstacle: story 1 needs card 104, which the player lacks, story 2
  // needs quest 100, which is not cleared, and story 3 needs card 101 at level 40.
  w.stories.group = StoryTable<GroupStoryDataTable>(
      {Group(1, "1", 10, {{101, 1}, {104, 1}}), Group(2, "2", 20, {{101, 1}}, 0, 100), Group(3, "3", 20, {{101, 40}})});
  w.InstallStories();
  auto page = Open(MainState::Unit);
  ASSERT_NE(page, nullptr);
  page->OnGroupScrollView();
  auto list = page->m_storyGroupScrollView;
  ASSERT_EQ(list->m_contentList.size(), 2u);
  auto locked = list->m_contentList[0];
  EXPECT_TRUE(locked->m_isLockedChapter);
  EXPECT_TRUE(locked->m_LockImageObj->activeSelf());
  locked->OnAnimation();
  EXPECT_EQ(page->m_fastToast->m_text->text(), "group units missing");
  EXPECT_FALSE(locked->m_animationCurve->IsPlaying()) << "a locked chapter does not fold";
  // Its slots: the owned unit as it is, the missing one greyed with the not-available mark.
  EXPECT_TRUE(locked->m_iconSlotList[0]->gameObject()->activeSelf());
  EXPECT_FALSE(locked->m_iconSlotList[0]->m_notAvailable->activeSelf());
  EXPECT_TRUE(locked->m_iconSlotList[1]->m_notAvailable->activeSelf());
  // The chapter names two units, so the third slot stays hidden.
  EXPECT_FALSE(locked->m_iconSlotList[2]->gameObject()->activeSelf());

  auto open = list->m_contentList[1];
  ASSERT_EQ(open->m_contentList.size(), 2u);
  EXPECT_TRUE(open->m_contentList[0]->IsLocked);
  // Zero means that no owned unit is too weak, which makes the tap below open the quest dialog
  // instead of the level dialog.
  EXPECT_EQ(open->m_contentList[0]->m_notOverLevelUnitInvId, 0);
  open->m_contentList[0]->OnPlayStory();
  w.Settle();
  // rfind with position 0 tests for a prefix, so only the start of the popup text is compared.
  EXPECT_EQ(w.PopupText().rfind("clear", 0), 0u) << w.PopupText();
  // The quest popup is closed and settled before the next tap, so that the text read afterwards
  // belongs to the level popup.
  w.managers.pages->FindPageType<WindowMessagePopup>()->OnCancelButton();
  w.Settle();
  EXPECT_TRUE(open->m_contentList[1]->IsLocked);
  // This is the inventory id 11, not the card id 101.
  EXPECT_EQ(open->m_contentList[1]->m_notOverLevelUnitInvId, 11);
  open->m_contentList[1]->OnPlayStory();
  w.Settle();
  EXPECT_EQ(w.PopupText(), "level 40");
  // Neither tap on a locked row may have started a story.
  EXPECT_TRUE(w.plays.empty());
}

}  // namespace
