/*
 * Loads the sample assets from the source tree and checks that the story code can read them. One
 * test follows each unit story row from the table to its book and on to the parsed scenario; the
 * other opens the story tables by their file name constants and reads each as its expected type.
 * Both tests create a World and set the Resources root before the first load, because the asset
 * paths are relative to that root.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/scenario/NovelBook.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/text/Format.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/story/StoryData.h"
#include "story/scenes/AdvScene.h"

namespace {

using pav::database::DataBaseManager;

// The shipped sample stories play: every row names a scenario whose book is shipped, parses and
// holds the scenario's label with at least one page, and the scene's config chapter is there.
TEST(SampleStoryData, EveryShippedUnitStoryHasAPlayableBook) {
  engine::testing::World world;
  engine::Resources::SetRoot(engine::testing::SourceRoot() / "data/sample/assets");
  auto asset = engine::Resources::Load<engine::ScriptableAsset>("MdF_Output/Data/story_data_unit");
  ASSERT_NE(asset, nullptr);
  std::vector<std::string> errors;
  auto table = asset->As<UnitStoryDataTable>(&errors);
  ASSERT_NE(table, nullptr);
  // The front() call is safe on an empty list because gtest evaluates the streamed message only
  // when the expectation fails, and then the list has an entry.
  EXPECT_TRUE(errors.empty()) << errors.front();
  // An empty table would let the loop below pass without having checked a single row.
  ASSERT_FALSE(table->table.empty());

  auto configPath = engine::text::Format(AdvScene::SCENEARIO_ASSET_NAME, AdvScene::CONFIG_FILE_NAME);
  // Load takes a path without its file extension, as in the literal table path above, so the last
  // six characters are cut. The cut assumes a longer string: with fewer than six characters the
  // unsigned subtraction wraps and substr returns the whole text.
  auto config = engine::Resources::Load<engine::ScriptableAsset>(configPath.substr(0, configPath.size() - 6));
  ASSERT_NE(config, nullptr) << configPath;
  EXPECT_NE(config->As<engine::NovelChapter>(), nullptr);

  for (const UnitStoryData& row : table->table) {
    // Adds the scenario name to each failure in this pass. The ASSERT checks below leave the whole
    // test, so rows after a missing or unreadable book are not looked at.
    SCOPED_TRACE(row.scenario_name);
    EXPECT_FALSE(row.r18);
    EXPECT_FALSE(row.rewardtable.Rewards().empty()) << "a first read is rewarded, so the read report goes out";
    std::string path = engine::text::Format(AdvScene::BOOK_ASSET_NAME, row.scenario_name);
    auto bookAsset = engine::Resources::Load<engine::ScriptableAsset>(path.substr(0, path.size() - 6));
    ASSERT_NE(bookAsset, nullptr) << path;
    auto book = bookAsset->As<engine::NovelBook>();
    ASSERT_NE(book, nullptr);
    std::string error;
    auto scenarios = engine::ParseNovelBook(*book, &error);
    ASSERT_TRUE(scenarios.has_value()) << error;
    bool found = false;
    for (const engine::NovelScenario& scenario : *scenarios) {
      // Label and pages must match in the same scenario; a book whose only filled scenario has
      // another label does not count.
      if (scenario.label == row.scenario_name && !scenario.pages.empty()) found = true;
    }
    EXPECT_TRUE(found) << "the book holds no pages of its scenario";
  }
}

// All nine story tables ship, so nothing that expects them finds one absent.
TEST(SampleStoryData, EveryStoryTableShipsWithItsType) {
  engine::testing::World world;
  engine::Resources::SetRoot(engine::testing::SourceRoot() / "data/sample/assets");
  auto load = [](std::string_view file) {
    // The shortened view is copied into a std::string so that it can be appended to the folder
    // prefix.
    return engine::Resources::Load<engine::ScriptableAsset>("MdF_Output/Data/" + std::string(file.substr(0, file.size() - 6)));
  };
  struct Case {
    std::string_view file;
    // A plain function pointer is enough because the lambdas below capture nothing. Each case
    // fixes its table type at compile time, yet all of them fit in one array.
    bool (*reads)(const engine::ScriptableAsset&);
  };
  const Case cases[] = {
      {DataBaseManager::FILE_NAME_STORY_CHAPTER, [](const engine::ScriptableAsset& a) { return a.As<cStoryDataTable>() != nullptr; }},
      {DataBaseManager::FILE_NAME_STORY_MAIN, [](const engine::ScriptableAsset& a) { return a.As<cStoryDataTable>() != nullptr; }},
      {DataBaseManager::FILE_NAME_STORY_INTERACT, [](const engine::ScriptableAsset& a) { return a.As<cStoryDataTable>() != nullptr; }},
      {DataBaseManager::FILE_NAME_STORY_NOVEL, [](const engine::ScriptableAsset& a) { return a.As<cStoryDataTable>() != nullptr; }},
      {DataBaseManager::FILE_NAME_STORY_DATA_MAIN, [](const engine::ScriptableAsset& a) { return a.As<MainStoryDataTable>() != nullptr; }},
      {DataBaseManager::FILE_NAME_STORY_DATA_EVENT, [](const engine::ScriptableAsset& a) { return a.As<StoryDataTable>() != nullptr; }},
      {DataBaseManager::FILE_NAME_STORY_DATA_OTHER, [](const engine::ScriptableAsset& a) { return a.As<OtherStoryDataTable>() != nullptr; }},
      {DataBaseManager::FILE_NAME_STORY_DATA_UNIT, [](const engine::ScriptableAsset& a) { return a.As<UnitStoryDataTable>() != nullptr; }},
      {DataBaseManager::FILE_NAME_STORY_DATA_GROUP, [](const engine::ScriptableAsset& a) { return a.As<GroupStoryDataTable>() != nullptr; }},
  };
  for (const Case& c : cases) {
    auto asset = load(c.file);
    ASSERT_NE(asset, nullptr) << c.file;
    // As gives null when the asset does not read as the requested type, so a table shipped under
    // the wrong type fails here even though its file loads.
    EXPECT_TRUE(c.reads(*asset)) << c.file;
  }
}

}  // namespace
