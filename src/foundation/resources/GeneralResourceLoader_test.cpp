#include "foundation/resources/GeneralResourceLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/World.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/DontClearABList.h"
#include "foundation/resources/cPreloadResourceList.h"
#include "engine/assets/Template.h"

namespace {

std::shared_ptr<engine::AssetBundle> LoadBundle(const std::string& key, const std::string& asset, const std::string& content) {
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(key));
  std::string error;
  EXPECT_TRUE(builder.AddAsset(asset, content, &error)) << error;
  auto bytes = builder.Build(&error);
  EXPECT_TRUE(bytes) << error;
  return engine::AssetBundle::LoadFromMemory(*bytes);
}

class GeneralResourceLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    LoadBundle("UI/Icon", "a.txt", "hello");
  }
  void RunPreload() {
    auto runner = loader->Preload();
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return !runner->IsRunning(); }, 20));
  }
  engine::testing::World world;
  engine::Ref<GeneralResourceLoader> loader;
};

TEST_F(GeneralResourceLoaderTest, TheResidentSetIsQueuedAtCreation) {
  std::vector<std::string> paths;
  for (const auto& entry : loader->GetPreloadList()) paths.push_back(entry->Path());
  const std::vector<std::string> expected = {
      std::string(DontClearABList::kPath),
      "UI/Icon/Icon_Face_Unit.prefab",
      "UI/Icon/Icon_Face_Item.prefab",
      "UI/Icon/Icon_Rental.prefab",
      "UI/Icon/Icon_Parts_Token.prefab",
      "UI/Icon/Icon_Parts_Story.prefab",
      "UI/Icon/Icon_Parts_RightTopText.prefab",
      "UI/Icon/Icon_Parts_CenterText.prefab",
      "UI/Icon/Icon_Parts_Check.prefab",
      "UI/Icon/Icon_SlotObject.prefab",
      "UI/Icon/BomListIcon.prefab",
      "UI/Icon/EnemyListIcon.prefab",
      "UI/Icon/SubSkillRecipeBanner.prefab",
      "Motion/MotionObject/UI_Com_PopUp_ScaleIn.prefab",
      "Motion/MotionObject/UI_Com_PopUp_ScaleOut.prefab",
      "Motion/MotionObject/UI_Com_Scene_LeftIn_Center.prefab",
      "Motion/MotionObject/UI_Com_Scene_LeftOut_Center.prefab",
      "Motion/MotionObject/UI_Com_Scene_RightIn_Center.prefab",
      "Motion/MotionObject/UI_Com_Scene_RightOut_Center.prefab",
      "Motion/MotionObject/UI_Com_Scene_FadeOut_Center.prefab",
      "Motion/MotionObject/UI_Com_Scene_FadeIn_Center.prefab",
      "SE/se_200001/se_200001.wav",
      "SE/se_200002/se_200002.wav",
  };
  EXPECT_EQ(paths, expected);
}

TEST_F(GeneralResourceLoaderTest, TheResidentSetStocksEachEntryUnderItsType) {
  AssetBundleLoadExecuter::GetLoadedAssetBundle("UI/Icon")->Unload(true);
  LoadBundle("UI/Icon", "Icon_SlotObject.prefab", R"({"name": "Slot"})");
  loader->GetPreloadList().clear();
  cPreloadResourceList::PreloadResources();
  cPreloadResourceList::PreloadResources();  // queued twice: each entry runs twice, the first object stays
  RunPreload();
  auto slot = loader->LoadAssetFromCache<engine::Template>("UI/Icon/Icon_SlotObject.prefab");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->Name(), "Icon_SlotObject");
  EXPECT_EQ(loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/Icon_SlotObject.prefab"), nullptr);
  EXPECT_TRUE(loader->GetPreloadList().empty());
}

TEST_F(GeneralResourceLoaderTest, AStockedAssetCallsBackBeforeReturningAndStartsNoTask) {
  loader->GetPreloadList().clear();
  loader->AddPreload<engine::TextAsset>("UI/Icon/a.txt");
  RunPreload();
  EXPECT_TRUE(loader->GetPreloadList().empty());
  bool called = false;
  engine::RoutineHandle task =
      loader->LoadAssetAsync<engine::TextAsset>("UI/Icon/a.txt", [&](std::shared_ptr<engine::TextAsset> a) { called = a != nullptr; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(loader->RunningRoutineCount(), 0);
}

TEST_F(GeneralResourceLoaderTest, LoadsDoNotStockAndTheStockIsKeyedByTheAskedType) {
  std::shared_ptr<engine::TextAsset> loaded;
  loader->LoadAssetAsync<engine::TextAsset>("UI/Icon/a.txt", [&](std::shared_ptr<engine::TextAsset> a) { loaded = a; });
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt"), nullptr);

  LoadBundle("Font/FontDefine", "DontClearFonts.asset", engine::ScriptableAsset::Serialize(DontClearABList{{"abc"}}));
  RunPreload();
  auto keep = loader->LoadAssetFromCache<DontClearABList>(std::string(DontClearABList::kPath));
  ASSERT_NE(keep, nullptr);
  EXPECT_EQ(keep->DontRemoveAb(), std::vector<std::string>{"abc"});
  EXPECT_EQ(loader->LoadAssetFromCache<engine::ScriptableAsset>(std::string(DontClearABList::kPath)), nullptr);
}

TEST_F(GeneralResourceLoaderTest, AFailedPreloadStocksNoneAndALaterPreloadReplacesIt) {
  loader->GetPreloadList().clear();
  loader->AddPreload<engine::TextAsset>("");
  EXPECT_TRUE(loader->GetPreloadList().empty());
  loader->AddPreload<engine::TextAsset>("UI/Icon/missing.txt");
  RunPreload();
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "UI/Icon/missing.txt is not found."));
  ASSERT_EQ(loader->Stock().at("TextAsset").count("UI/Icon/missing.txt"), 1u);
  EXPECT_EQ(loader->Stock().at("TextAsset").at("UI/Icon/missing.txt"), nullptr);
}

TEST_F(GeneralResourceLoaderTest, ADestroyedStockEntryIsReplacedByTheNextPreload) {
  loader->GetPreloadList().clear();
  loader->AddPreload<engine::TextAsset>("UI/Icon/a.txt");
  RunPreload();
  auto first = loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt");
  ASSERT_NE(first, nullptr);
  // A second preload of a live entry keeps the first object.
  loader->AddPreload<engine::TextAsset>("UI/Icon/a.txt");
  RunPreload();
  EXPECT_EQ(loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt"), first);

  AssetBundleLoadExecuter::GetLoadedAssetBundle("UI/Icon")->Unload(true);
  EXPECT_EQ(loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt"), nullptr);
  LoadBundle("UI/Icon", "a.txt", "again");
  loader->AddPreload<engine::TextAsset>("UI/Icon/a.txt");
  RunPreload();
  auto second = loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Text(), "again");
}

TEST_F(GeneralResourceLoaderTest, CacheClearEmptiesTheStockAndRunsTheRegisteredActions) {
  engine::EngineRuntime::Install();  // unloading unused assets completes through the runtime's asset operations
  loader->GetPreloadList().clear();
  loader->AddPreload<engine::TextAsset>("UI/Icon/a.txt");
  RunPreload();
  int actions = 0;
  loader->AddCacheClearAction([&] { ++actions; });
  const auto removed = loader->AddCacheClearAction([&] { actions += 100; });
  loader->RemoveCacheClearAction(removed);
  bool complete = false;
  loader->StartRoutine(loader->CacheClear([&] { complete = true; }));
  ASSERT_TRUE(world.StepUntil([&] { return complete; }, 20));
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(loader->Stock().empty());
  EXPECT_EQ(loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt"), nullptr);
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(GeneralResourceLoaderTest, LoadAssetAllCallsOncePerAssetAndOnceWithNoneOnFailure) {
  std::vector<std::string> texts;
  loader->LoadAssetAll<engine::TextAsset>("UI/Icon", [&](std::shared_ptr<engine::TextAsset> a) {
    texts.push_back(a ? a->Text() : "none");
  });
  EXPECT_EQ(texts, std::vector<std::string>{"hello"});
  EXPECT_FALSE(loader->IsLoading());
  texts.clear();
  loader->LoadAssetAll<engine::TextAsset>("UI", [&](std::shared_ptr<engine::TextAsset> a) { texts.push_back(a ? a->Text() : "none"); });
  EXPECT_EQ(texts, std::vector<std::string>{"none"});
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "error : cannot load. UI . type is TextAsset"));
}

TEST(GeneralResourceLoaderNamesTest, ConnectPackAndFileName) {
  EXPECT_EQ(GeneralResourceLoader::ConnectPackAndFileName("", "a/b.png"), "a/b.png");
  EXPECT_EQ(GeneralResourceLoader::ConnectPackAndFileName("A\\B", "c.png"), "A/B/c.png");
  EXPECT_EQ(GeneralResourceLoader::ConnectPackAndFileName("A/", "c.png"), "A/c.png");
}

}  // namespace
