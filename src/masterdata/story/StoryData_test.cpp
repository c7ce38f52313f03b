/*
 * Checks the story rows' unlock, reward, title and display rules against a fake player, with the
 * game clock fixed at noon on 10 May 2024. The rows reach the player's state through the installed
 * fake, while the listing and group rules of StoryDataBase take that state as arguments. Steps
 * within a test build on each other: each changes the row or the player and asks again, so their
 * order matters.
 */
#include "masterdata/story/StoryData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "masterdata/story/StoryDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;
using masterdata_test::MasterDataPlayerFake;

// The world is declared before the player, so it is built first and torn down last; the clock is
// set in the constructor body, once both exist.
class StoryTest : public ::testing::Test {
 protected:
  StoryTest() : player(MasterDataPlayerFake::Install()) { masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0)); }

  engine::testing::World world;
  std::shared_ptr<MasterDataPlayerFake> player;
};

// The prefix is optional, and the parts after the card id are joined into the skin id, so 1234_1_0
// gives skin 10. A missing or non-numeric part gives no skin instead of a zero.
TEST_F(StoryTest, SkinItemNames) {
  struct Case {
    const char* name;
    std::optional<std::pair<int, int>> skin;
  } cases[] = {
      {"item.unit_skin.1234_2", std::pair{1234, 2}},
      {"1234_2", std::pair{1234, 2}},
      {"item.unit_skin.1234_1_0", std::pair{1234, 10}},
      {"item.unit_skin.1234", std::nullopt},
      {"item.unit_skin.ab_2", std::nullopt},
      {"item.unit_skin.12_x", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto skin = UnitStoryData::ParseSkinItemName(c.name);
    // Has to stop the test on a mismatch: the block below dereferences c.skin, which is undefined
    // when only the parsed side holds a value.
    ASSERT_EQ(skin.has_value(), c.skin.has_value()) << c.name;
    if (skin) {
      EXPECT_EQ(skin->unitCardId, c.skin->first) << c.name;
      EXPECT_EQ(skin->skinId, c.skin->second) << c.name;
    }
  }
}

TEST_F(StoryTest, CostumeStoryRefersToTheOwnedSkin) {
  UnitStoryData row;
  row.story_category = UnitStoryData::CostumeCategory;
  row.requireItemName = "item.unit_skin.1234_2";
  EXPECT_FALSE(row.HasPosessRequireItemSkin(5));
  player->skins = {{1234, 2}};
  EXPECT_TRUE(row.HasPosessRequireItemSkin(5));
  // The skin is still held, but the answer also depends on the category passed: 5 is Costume and 4
  // is Unit in StoryDataBase::StoryCategory.
  EXPECT_FALSE(row.HasPosessRequireItemSkin(4));
  // Holding a skin and the skin table having its row are separate facts. Without a row there is no
  // skin to return, yet IsTermSkin stays true; a row that is out of term turns it false.
  EXPECT_FALSE(row.GetUnitSkin().has_value());  // no skin row
  EXPECT_TRUE(row.IsTermSkin());
  player->skinTerms[{1234, 2}] = false;
  ASSERT_TRUE(row.GetUnitSkin().has_value());
  EXPECT_EQ(row.GetUnitSkin()->unitCardId, 1234);
  EXPECT_EQ(row.GetUnitSkin()->skinId, 2);
  EXPECT_FALSE(row.IsTermSkin());
}

TEST_F(StoryTest, UnitStoryUnlockRules) {
  UnitStoryData row;
  row.id = 3;
  row.story_category = 4;
  row.story_id = "100";
  row.always = true;
  EXPECT_TRUE(row.IsOverLevel(1));        // no level needed
  EXPECT_TRUE(row.HasPossRequestItem());  // no item needed
  // Card 300 lists 100 as an earlier class, so the story with story_id 100 opens for it. Card 400
  // is neither 100 nor a later class of it, so the story stays locked.
  player->beforeClasses[300] = {100, 200};
  EXPECT_TRUE(row.IsUnlockStory(1, 300, 1));
  EXPECT_FALSE(row.IsUnlockStory(1, 400, 1));
  // The level bound is inclusive: 29 is refused and 30 passes.
  row.unlockLevel = 30;
  EXPECT_FALSE(row.IsUnlockStory(100, 100, 29));
  EXPECT_TRUE(row.IsUnlockStory(100, 100, 30));
  // Once an item is named, the level alone no longer opens the story; holding a single key does.
  row.requireItemCategory = "item";
  row.requireItemName = "key";
  EXPECT_FALSE(row.IsUnlockStory(100, 100, 30));
  player->held[{"item", "key"}] = 1;
  EXPECT_TRUE(row.IsUnlockStory(100, 100, 30));
}

TEST_F(StoryTest, RewardIsAcceptedOnlyWithACountAndBeforeReading) {
  UnitStoryData row;
  row.id = 8;
  row.story_category = 4;
  row.rewardtable = cRewardTable({cReward("item", "a", 0)});
  EXPECT_FALSE(row.IsRewardItem());
  EXPECT_FALSE(row.CanAcceptance());
  // One entry with a count above zero is enough; the empty first entry does not block the second.
  row.rewardtable = cRewardTable({cReward("item", "a", 0), cReward("item", "b", 2)});
  EXPECT_TRUE(row.CanAcceptance());
  // Read stories are keyed by category and row id, so this pair names exactly the row above.
  player->read = {{4, 8}};
  EXPECT_FALSE(row.CanAcceptance());
  StoryData plain;  // an event story does not ask for reading
  plain.id = 8;
  plain.story_category = 4;
  plain.rewardtable = row.rewardtable;
  EXPECT_TRUE(plain.CanAcceptance());
}

TEST_F(StoryTest, OtherStoryHiddenUntilItsStart) {
  OtherStoryData row;
  row.always = true;
  EXPECT_TRUE(row.IsDisplayConditions());
  OtherStoryData future;
  future.always = true;
  // Midnight after the fixed noon, so the start is still twelve hours away and overrides the
  // always flag.
  future.startDate = "2024/05/11 00:00:00";
  EXPECT_TRUE(future.IsHide());
  EXPECT_FALSE(future.IsDisplayConditions());
  OtherStoryData today;
  today.always = true;
  // A start equal to now already counts as reached.
  today.startDate = "2024/05/10 12:00:00";
  EXPECT_FALSE(today.IsHide());
  EXPECT_TRUE(today.IsDisplayConditions());
  OtherStoryData broken;
  broken.always = true;
  // A start that cannot be parsed hides the story instead of showing it too early.
  broken.startDate = "tomorrow";
  EXPECT_TRUE(broken.IsHide());
  StoryData notAlways;
  EXPECT_FALSE(notAlways.IsDisplayConditions());
}

TEST_F(StoryTest, MainStoryTitleFallsBackToItsQuest) {
  MainStoryData row;
  // The quest is found by reading story_id as a number, so "501" leads to quest 501. An unknown
  // quest leaves the title empty, and a title of the row's own wins over the quest's name.
  row.story_id = "501";
  EXPECT_EQ(row.GetTitle(), "");
  player->quests[501] = "First battle";
  EXPECT_EQ(row.GetTitle(), "First battle");
  row.title = "Own";
  EXPECT_EQ(row.GetTitle(), "Own");
  const StoryData& base = row;
  EXPECT_EQ(base.GetTitle(), "Own");
}

TEST_F(StoryTest, TablesReadTheirFamilyFields) {
  const auto groups = engine::json::ReadAs<GroupStoryDataTable>(
      engine::json::Json::parse(R"({"table":[{"id":4,"title":"t","units":[{"id":10,"level":20}],"need_quest_id":7}]})"));
  // Guards the dereferences below, since an id the table lacks gives null.
  ASSERT_NE(groups.GetData(4), nullptr);
  EXPECT_EQ(groups.GetData(4)->units.size(), 1u);
  EXPECT_EQ(groups.GetData(4)->units[0].level, 20);
  EXPECT_EQ(groups.GetData(4)->need_quest_id, 7);
  EXPECT_EQ(groups.GetData(5), nullptr);
  const auto chapters = engine::json::ReadAs<cStoryDataTable>(engine::json::Json::parse(R"({"table":[{"id":1}]})"));
  // Fields absent from the JSON keep their default of -1, so a missing chapter can be told from
  // chapter 0.
  EXPECT_EQ(chapters.GetData(1)->chapter, -1);
  EXPECT_EQ(chapters.GetData(1)->questTerms, -1);
}

}  // namespace

namespace {

TEST_F(StoryTest, ListedByItsOwnConditionsOrAnUnhiddenUnlockedState) {
  StoryData plain;
  EXPECT_FALSE(StoryDataBase::IsListed(plain, false));
  EXPECT_TRUE(StoryDataBase::IsListed(plain, true));
  OtherStoryData future;
  future.startDate = "2024/06/01 00:00:00";
  EXPECT_FALSE(StoryDataBase::IsListed(future, true));  // a hidden story's unlock does not count
}

TEST_F(StoryTest, GroupStoryNeedsEveryUnitAtItsLevelAndTheQuest) {
  GroupStoryData row;
  row.units = {{10, 20}, {11, 1}};
  // Unit 10 meets its level exactly and unit 11 exceeds it, 5 against 1; with no quest named yet,
  // the units alone decide.
  std::map<int, int> owned{{10, 20}, {11, 5}};
  // Tests for the key first because operator[] would insert a missing unit into the map.
  const auto level = [&](int id) { return owned.count(id) ? owned[id] : 0; };
  std::vector<int> cleared;
  const auto isCleared = [&](int id) { return std::find(cleared.begin(), cleared.end(), id) != cleared.end(); };
  EXPECT_TRUE(StoryDataBase::IsGroupStoryUnlocked(row, level, isCleared));
  owned[10] = 19;
  EXPECT_FALSE(StoryDataBase::IsGroupStoryUnlocked(row, level, isCleared));
  owned[10] = 25;
  row.need_quest_id = 77;
  EXPECT_FALSE(StoryDataBase::IsGroupStoryUnlocked(row, level, isCleared));
  cleared = {77};
  EXPECT_TRUE(StoryDataBase::IsGroupStoryUnlocked(row, level, isCleared));
  // Unit 10 and the quest still pass, so the refusal comes from unit 11 now answering level 0.
  owned.erase(11);
  EXPECT_FALSE(StoryDataBase::IsGroupStoryUnlocked(row, level, isCleared));
}

}  // namespace
