/*
 * Checks how the story state merges, unlocks and lists stories, against a small story master that
 * the fixture installs. Main has a visible row 1 and a hidden row 2, and card 900 has the unit
 * rows 11 and 12; other ids find nothing. The last test does without the fixture and so without
 * these rows.
 */
#include "account/states/missions/StoryState.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

using Category = StoryDataBase::StoryCategory;

// Story's constructor takes the category as a plain int and has no arguments for the two flags, so
// they are set afterwards.
std::shared_ptr<Story> MakeStory(Category category, int id, bool unlock, bool read) {
  auto story = std::make_shared<Story>(static_cast<int>(category), id, std::to_string(id));
  story->isUnlock = unlock;
  story->IsAlreadyRead = read;
  return story;
}

// Reduces stories to category and id pairs, so that one comparison checks both content and order.
std::vector<std::pair<Category, int>> Keys(const std::vector<std::shared_ptr<const Story>>& stories) {
  std::vector<std::pair<Category, int>> keys;
  for (const auto& s : stories) keys.emplace_back(s->Category(), s->id);
  return keys;
}

// A hidden row is an other-story before its start date.
class HiddenRow : public StoryData {
 public:
  bool IsHide() const override { return true; }
};

class StoryStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shown.id = 1;
    hidden.id = 2;
    unitRows.resize(2);
    unitRows[0].id = 11;
    unitRows[1].id = 12;
    // Both lambdas hand out addresses of fixture members, so unitRows must have its final size
    // before a test asks for rows.
    StoryDataBase::InstallLookup({[this](int id, Category category) -> const StoryData* {
                                    if (category != Category::Main) return nullptr;
                                    return id == 1 ? &shown : id == 2 ? static_cast<const StoryData*>(&hidden) : nullptr;
                                  },
                                  [this](int cardId) {
                                    std::vector<const UnitStoryData*> rows;
                                    if (cardId == 900)
                                      for (const auto& row : unitRows) rows.push_back(&row);
                                    return rows;
                                  }});
  }

  engine::testing::World world;
  StoryData shown;
  HiddenRow hidden;
  std::vector<UnitStoryData> unitRows;
};

// Main 1 is in both updates and takes the later read flag. Unit 1 has the same id under another
// category and stays unread, and Event 5 is added, which makes three stories.
TEST_F(StoryStateTest, MergeReplacesByKeyAndKeepsStoriesLeftOut) {
  StoryState state;
  state.Update({MakeStory(Category::Main, 1, true, false), MakeStory(Category::Unit, 1, true, false)});
  StoryState answer;
  answer.Update({MakeStory(Category::Main, 1, true, true), MakeStory(Category::Event, 5, true, false)});
  state.Update(answer);
  EXPECT_EQ(state.Count(), 3u);
  EXPECT_TRUE(state.IsAlreadyRead(Category::Main, 1));
  EXPECT_FALSE(state.IsAlreadyRead(Category::Unit, 1));
  EXPECT_FALSE(state.IsAlreadyRead(Category::Group, 1));  // no such story
  ASSERT_NE(state.GetStoryTable(Category::Event), nullptr);
  EXPECT_EQ(state.GetStoryTable(Category::Event)->size(), 1u);
  EXPECT_EQ(state.GetStoryTable(Category::Costume), nullptr);
  EXPECT_EQ(state.AllStories().size(), 3u);
}

// Stories 2, 3 and 4 each fail one of the conditions while meeting those tested before it; story 1
// meets them all.
TEST_F(StoryStateTest, UnlockedNeedsAVisibleMasterRowAndTheServersFlag) {
  StoryState state;
  state.Update({MakeStory(Category::Main, 1, true, false), MakeStory(Category::Main, 2, true, false),
                MakeStory(Category::Main, 3, true, false), MakeStory(Category::Main, 4, false, false)});
  EXPECT_TRUE(state.IsUnlocked(Category::Main, 1));
  EXPECT_FALSE(state.IsUnlocked(Category::Main, 2));  // row hidden
  EXPECT_FALSE(state.IsUnlocked(Category::Main, 3));  // no row
  EXPECT_FALSE(state.IsUnlocked(Category::Main, 4));  // not unlocked by the server
  EXPECT_FALSE(state.IsUnlocked(Category::Main, 9));  // unknown story
  EXPECT_EQ(Keys(state.GetUnlockedStories(Category::Main)), (std::vector<std::pair<Category, int>>{{Category::Main, 1}}));
  EXPECT_TRUE(state.GetUnlockedStories(Category::Unit).empty());
}

// Unit 11 is already read, so row 11 gives just its Costume story. Row 12 has no Costume story in
// the state and gives Unit 12.
TEST_F(StoryStateTest, UnreadUnitStoriesFollowTheRowsUnitThenCostume) {
  StoryState state;
  state.Update({MakeStory(Category::Unit, 11, true, true), MakeStory(Category::Costume, 11, true, false),
                MakeStory(Category::Unit, 12, true, false)});
  EXPECT_EQ(Keys(state.GetUnreadUnitStories(900)),
            (std::vector<std::pair<Category, int>>{{Category::Costume, 11}, {Category::Unit, 12}}));
  EXPECT_TRUE(state.GetUnreadUnitStories(901).empty());
}

// The server's flag is set here, yet without a master row the story stays locked, and the card has
// no rows to walk.
TEST(StoryStateWithoutLookup, NoMasterRowsMeansNothingUnlocked) {
  engine::testing::World world;
  StoryState state;
  state.Update({MakeStory(Category::Unit, 11, true, false)});
  EXPECT_FALSE(state.IsUnlocked(Category::Unit, 11));
  EXPECT_TRUE(state.GetUnreadUnitStories(900).empty());
}

}  // namespace
