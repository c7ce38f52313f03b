/*
 * Loads the sample quest's map from the files in the source tree instead of made-up records, so a
 * change to the sample data or to the record format shows up here. The packs are copied into the
 * fixture's pack table first, and the load then takes the same path as in the other map tests. The
 * expected counts describe the sample files and must change with them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/stage/map/MapTestSupport.h"
#include "battle/stage/map/layout/MapLayoutController.h"
#include "battle/stage/waves/MapStageEntryController.h"
#include "engine/testing/SourceRoot.h"

namespace {

namespace fs = std::filesystem;

// The sample quest's map, read from the sample data as the asset host ships it.
class SampleMapTest : public map_test::MapWorld {
 protected:
  // Returns void because ASSERT_TRUE needs it. A missing folder ends only this helper, and the
  // test itself goes on.
  void AddSamplePack(const std::string& pack) {
    const fs::path folder = engine::testing::SourceRoot() / "data/sample/assets" / pack;
    ASSERT_TRUE(fs::exists(folder)) << folder;
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The bare file name is the key, as the loader asks for names inside a pack.
      packs[pack][entry.path().filename().string()] = text.str();
    }
  }
};

TEST_F(SampleMapTest, TheSampleQuestsMapLoads) {
  for (const char* pack : {"MapStage/mapStage_1", "MapLayout/mapLayout_1", "MapGround/mapGround_1"}) AddSamplePack(pack);
  SetQuests({QuestRow(1, 1)});
  auto map = Load(1);
  ASSERT_TRUE(map->IsLoaded()) << Logs();
  EXPECT_EQ(map->GetMapSize(), (engine::Vector2{1280.f, 720.f}));
  EXPECT_EQ(map->GetLayoutController()->MapLocationData()->Points().size(), 2u);
  ASSERT_NE(map->GetEnemyRoute(1), nullptr);
  EXPECT_EQ(map->GetEnemyRoute(1)->Points().size(), 2u);
  const auto* entry = map->GetEntryController()->GetTemplate(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->deployDataList.size(), 3u);
  EXPECT_TRUE(entry->isBoot);
  EXPECT_EQ(map->GetEntryController()->OpenEntryStates().size(), 1u);
}

}  // namespace
