/*
 * Runs the preload tasks to their end on a real general loader and compares the recorded callbacks
 * with the list. SetUp puts two templates into a loaded bundle, Record collects each path with
 * whether a template came, and Run steps the world until the task has finished. Only after Run
 * returns are the calls complete and ready to compare.
 */
#include "foundation/resources/PreloadAssetPathList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

// Builds a bundle under the file name that belongs to the key and loads it, so that paths starting
// with the key resolve to it. A failed ASSERT leaves just this helper; the calling test goes on.
void LoadBundle(const std::string& key, const std::vector<std::pair<std::string, std::string>>& assets) {
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(key));
  std::string error;
  for (const auto& [name, content] : assets) ASSERT_TRUE(builder.AddAsset(name, content, &error)) << error;
  auto bytes = builder.Build(&error);
  ASSERT_TRUE(bytes) << error;
  ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr);
}

class PreloadAssetPathListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    LoadBundle("UI/Parts", {{"A.prefab", R"({"name": "A"})"}, {"B.prefab", R"({"name": "B"})"}});
  }
  void Run(engine::Routine task) {
    // The task runs on the loader component, so SetUp must have created it. The step limit turns a
    // task that never ends into a failure instead of a hang.
    engine::RoutineHandle handle = loader->StartRoutine(std::move(task));
    ASSERT_TRUE(world.StepUntil([&] { return !handle.IsRunning(); }, 50));
  }
  PreloadAssetPathList::Callback Record() {
    // The callback holds the fixture by pointer and may run on any later step, which is why Run
    // waits for the task before the test goes on.
    return [this](const std::string& path, std::shared_ptr<engine::Template> loaded) {
      calls.emplace_back(path, loaded != nullptr);
    };
  }
  engine::testing::World world;
  engine::Ref<GeneralResourceLoader> loader;
  std::vector<std::pair<std::string, bool>> calls;
};

TEST_F(PreloadAssetPathListTest, LoadsEachPathInOrderAndReportsAMissingOneWithNone) {
  // B stands before A so that list order differs from alphabetical order, and the missing path
  // sits in the middle to show that a failure does not stop the rest.
  const PreloadAssetPathList list{{"UI/Parts/B.prefab", "UI/Parts/Missing.prefab", "UI/Parts/A.prefab"}};
  Run(list.Preload(Record()));
  const std::vector<std::pair<std::string, bool>> expected = {
      {"UI/Parts/B.prefab", true}, {"UI/Parts/Missing.prefab", false}, {"UI/Parts/A.prefab", true}};
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "UI/Parts/Missing.prefab is not found."));
  // The loads leave the stock alone and the bundle loaded.
  EXPECT_EQ(loader->LoadAssetFromCache<engine::Template>("UI/Parts/A.prefab"), nullptr);
  EXPECT_NE(AssetBundleLoadExecuter::GetLoadedAssetBundle("UI/Parts"), nullptr);

  // Without a callback the loads still run.
  Run(list.Preload(nullptr));
  // Still the three calls of the first run, since a null callback records nothing.
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(PreloadAssetPathListTest, LoadAndPreloadReadsTheListAssetAndAMissingListCallsNothing) {
  // Key and asset name together spell kBattlePath, so the run below finds the serialised list
  // under that constant.
  LoadBundle("Battle/Btl_Setting",
             {{"PreloadAssetPathList.asset",
               engine::ScriptableAsset::Serialize(PreloadAssetPathList{{"UI/Parts/A.prefab", "UI/Parts/B.prefab"}})}});
  Run(PreloadAssetPathList::LoadAndPreloadAsync(std::string(PreloadAssetPathList::kBattlePath), Record()));
  const std::vector<std::pair<std::string, bool>> expected = {{"UI/Parts/A.prefab", true}, {"UI/Parts/B.prefab", true}};
  EXPECT_EQ(calls, expected);

  // Without this the two calls of the first run would still be there and the emptiness check would
  // fail.
  calls.clear();
  // The bundle is loaded but holds no such asset. The list pointer stays null and the task ends
  // before Preload starts, so Record's callback is not run.
  Run(PreloadAssetPathList::LoadAndPreloadAsync("Battle/Btl_Setting/Missing.asset", Record()));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Battle/Btl_Setting/Missing.asset is not found."));
}

}  // namespace
