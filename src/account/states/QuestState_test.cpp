/*
 * Checks which chapters QuestState stores and when it writes at all, using quest records and the
 * local save. Results are read back through cSaveUtl or a second QuestState, so they show what was
 * saved and not only what is in memory.
 */
#include "account/states/QuestState.h"

#include <gtest/gtest.h>

#include "foundation/save/cSaveUtl.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestRoadTestSupport.h"

namespace {

class QuestStateTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the local settings on top of it.
    QuestWorld::SetUp();
    questroad_test::UseLocalSettings();
  }
};

TEST_F(QuestStateTest, SeenChaptersAreSavedWithoutThePlayedOnes) {
  quests.table = {Quest(1, eQuestCategory::StoryNormal, 1), Quest(2, eQuestCategory::StoryNormal, 2),
                  Quest(3, eQuestCategory::StoryNormal, 3)};
  Load();
  Record(1, 0, 1);  // chapter 1 played
  QuestState state;
  state.Init();
  EXPECT_TRUE(state.IsViewedChapter(1));
  EXPECT_FALSE(state.TrySetChapterViewed(1, true));
  EXPECT_FALSE(state.IsDirty());
  EXPECT_TRUE(state.TrySetChapterViewed(2, false));
  EXPECT_TRUE(state.TrySetChapterViewed(3, false));
  EXPECT_FALSE(state.TrySetChapterViewed(3, false));
  // Chapter 2 is already in the set here, so Save has to take it out again.
  Record(2, 0, 1);  // chapter 2 is played before the save
  state.Save();
  EXPECT_EQ(cSaveUtl::Load<std::vector<int32_t>>(cSaveUtl::SaveKind::ViewQuestChapters, {}), std::vector<int32_t>{3});
  QuestState reloaded;
  reloaded.Init();
  EXPECT_EQ(reloaded.ViewedChapterIds(), (std::set<int>{3}));
}

TEST_F(QuestStateTest, AMissingSaveLeavesTheSetEmpty) {
  Load();
  QuestState state;
  state.Init();
  EXPECT_TRUE(state.ViewedChapterIds().empty());
  // Nothing changed: nothing is written.
  state.Save();
  // The default {7} comes back only if no list was stored; a saved empty set would give an empty
  // list.
  EXPECT_TRUE(cSaveUtl::Load<std::vector<int32_t>>(cSaveUtl::SaveKind::ViewQuestChapters, {7}) == std::vector<int32_t>{7});
}

}  // namespace
