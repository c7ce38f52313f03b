// The shipped entrance, story, daily, special-challenge and side-story templates load and hold
// their pages, wired to their parts.
#include <gtest/gtest.h>

#include "quest/QuestTemplateTestSupport.h"
#include "quest/banner/SubStoryBanner.h"
#include "quest/pages/entrance/cQuestStatePageEntrance.h"
#include "quest/pages/main/cQuestStatePageMain.h"
#include "quest/pages/substory/cQuestStatePageSubStory.h"
#include "quest/state/cQuestStateTypeExpand.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

using EntrancePagesTemplatesTest = questroad_test::QuestTemplatesTest;

// ASSERT_NE ends the test body before a null page or button is dereferenced, while EXPECT_NE
// records the failure and lets the remaining parts be checked too.
TEST_F(EntrancePagesTemplatesTest, TheEntranceHoldsEveryButtonThePageExpects) {
  auto obj = Load(cQuestStateTypeExpand::GetPrefabPath(eQuestStateType::Entrance, {}));
  ASSERT_NE(obj, nullptr);
  auto page = obj->GetComponent<cQuestStatePageEntrance>();
  ASSERT_NE(page, nullptr);
  // The registered category list also accepts others, such as StoryHard and Event, which the page
  // is not required to have a button for.
  for (eQuestCategory category : {eQuestCategory::StoryNormal, eQuestCategory::BossChallenge,
                                  eQuestCategory::SpecialChallenge, eQuestCategory::NormalDungeon, eQuestCategory::Daily})
    EXPECT_NE(page->CategoryButton(category), nullptr) << static_cast<int>(category);
  for (const auto& entry : page->m_status) EXPECT_NE(entry->m_text, nullptr);
  ASSERT_NE(page->subStoryButton, nullptr);
  ASSERT_NE(page->welcomeEventButton, nullptr);
  EXPECT_NE(page->welcomeEventButton->lockedText, nullptr);
  // A wrong count does not stop the test, so the loop below still checks the buttons that are
  // there.
  EXPECT_EQ(page->eventButtons.size(), 3u);
  for (const auto& button : page->eventButtons) {
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->image, nullptr);
    EXPECT_NE(button->lockedObject, nullptr);
  }
  // Has to be an ASSERT, because the next line reads element 0.
  ASSERT_EQ(page->residentEventButton.size(), 1u);
  EXPECT_EQ(page->residentEventButton[0]->m_transition, TransitionCategory::QuestDungeonAttack);
  EXPECT_NE(page->m_unitViwer, nullptr);
  EXPECT_NE(page->guideRoot, nullptr);
  EXPECT_NE(page->guideMessageText, nullptr);
  // Compares with this very page, so a handler wired to another page fails just as an unwired one
  // does.
  for (const auto& hover : obj->GetComponentsInChildren<QuestEntranceHoverHandler>(true)) EXPECT_EQ(hover->entrance, page);
}

// The three templates are read through the same page type. They differ in the category they store
// and in whether the daily page is present.
TEST_F(EntrancePagesTemplatesTest, EachChapterPageListsItsOwnCategory) {
  struct Case {
    eQuestStateType type;
    eQuestCategory category;
    bool daily;
  };
  for (const Case c : {Case{eQuestStateType::Story, eQuestCategory::StoryNormal, false},
                       Case{eQuestStateType::SpecialChallenge, eQuestCategory::SpecialChallenge, false},
                       Case{eQuestStateType::Daily, eQuestCategory::Daily, true}}) {
    // The path is streamed into the checks below, since the loop would otherwise not tell which
    // template failed.
    const std::string path = cQuestStateTypeExpand::GetPrefabPath(c.type, {});
    auto obj = Load(path);
    ASSERT_NE(obj, nullptr) << path;
    auto page = obj->GetComponent<cQuestStatePageMain>();
    ASSERT_NE(page, nullptr) << path;
    EXPECT_EQ(page->m_category, c.category) << path;
    EXPECT_NE(page->m_scrollView, nullptr) << path;
    EXPECT_NE(page->m_scrollView->m_scroll, nullptr) << path;
    EXPECT_NE(page->m_scrollView->m_scrollContentOrigin, nullptr) << path;
    EXPECT_NE(page->m_tab, nullptr) << path;
    EXPECT_NE(page->m_sectionButton, nullptr) << path;
    EXPECT_NE(page->m_standingPictureMessageRoot, nullptr) << path;
    auto daily = obj->GetComponent<cQuestStatePageDaily>();
    // Works in both directions: it fails if the Daily template lacks the daily page, and also if
    // Story or SpecialChallenge carries one. For Story, null gives false, which equals c.daily.
    EXPECT_EQ(daily != nullptr, c.daily) << path;
    if (daily != nullptr) {
      EXPECT_NE(daily->m_superReinforceContentOrigin, nullptr);
    }
  }
}

TEST_F(EntrancePagesTemplatesTest, TheSideStoryPageAndItsOutlinePopupHoldTheirParts) {
  auto obj = Load(cQuestStateTypeExpand::GetPrefabPath(eQuestStateType::SubStory, {}));
  ASSERT_NE(obj, nullptr);
  auto page = obj->GetComponent<cQuestStatePageSubStory>();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->sortButton, nullptr);
  EXPECT_NE(page->filterButton, nullptr);
  EXPECT_NE(page->bannerScrollView, nullptr);
  // The banner is reached through the page's own reference, so this also proves that the page and
  // the banner template are linked.
  ASSERT_NE(page->bannerPrefab, nullptr);
  EXPECT_NE(page->bannerPrefab->starText, nullptr);
  EXPECT_NE(page->bannerPrefab->storyButton, nullptr);
  // The popup is a separate template. Taking its path from SubStoryBanner keeps the test on the
  // same constant if the path moves.
  auto popup = Load(SubStoryBanner::OutlinePopupPath);
  ASSERT_NE(popup, nullptr);
  auto outline = popup->GetComponent<cPopupSubStoryOutline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_NE(outline->outlineText, nullptr);
}

}  // namespace
