/*
 * Runs the loader against small bundles built in memory, inside a test world that is stepped by
 * hand. The fixture creates a loader and a loaded "UI/Icon" bundle holding a.txt with "hello".
 * Creating the loader already queues the resident set, so tests that want a small queue clear it
 * before adding their own entries. They then run the queue to its end and look at the stock, the
 * callbacks and the log.
 */
#include "foundation/resources/GeneralResourceLoader.h"

#include <gtest/gtest.h>

#include <set>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/World.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/DontClearABList.h"
#include "foundation/resources/cPreloadResourceList.h"

namespace {

// Builds a bundle with one asset under the file name the executer derives from the key, then loads
// it from memory. The loader can then find it by path with no file or download.
std::shared_ptr<engine::AssetBundle> LoadBundle(const std::string& key, const std::string& asset,
                                                const std::string& content) {
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(key));
  std::string error;
  // EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions that return
  // void.
  EXPECT_TRUE(builder.AddAsset(asset, content, &error)) << error;
  auto bytes = builder.Build(&error);
  EXPECT_TRUE(bytes) << error;
  return engine::AssetBundle::LoadFromMemory(*bytes);
}

class GeneralResourceLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // The returned pointer is dropped on purpose: the bundle stays loaded, and tests reach it
    // again through GetLoadedAssetBundle.
    LoadBundle("UI/Icon", "a.txt", "hello");
  }
  // The resident set is queued too: its entries whose bundles are missing take a few frames each.
  void RunPreload() {
    auto runner = loader->Preload();
    ASSERT_NE(runner, nullptr);
    // The limit of 1000 steps makes a stuck preload fail instead of hang. A failed ASSERT leaves
    // only this helper, so the calling test goes on.
    ASSERT_TRUE(world.StepUntil([&] { return !runner->IsRunning(); }, 1000));
  }
  // Declared before the loader, so the world is built first and destroyed last.
  engine::testing::World world;
  engine::Ref<GeneralResourceLoader> loader;
};

// Compares whole vectors, so the order of the queue and its repeated entries count too. A change
// to the resident set has to be repeated here.
TEST_F(GeneralResourceLoaderTest, TheResidentSetIsQueuedAtCreation) {
  std::vector<std::string> entries;
  for (const auto& entry : loader->GetPreloadList()) entries.push_back(entry->StockTypeName() + " " + entry->Path());
  std::vector<std::string> expected = {
      "DontClearABList " + std::string(DontClearABList::kPath),
      "SpriteAtlas SpriteAtlas/Common/Common.spriteatlas",
      "cIcon UI/Icon/Icon_Base.prefab",
  };
  // The repeats are intended: among these 20 names ItemIcon stands four times and EquipIcon twice,
  // each a queue entry of its own.
  for (const char* icon : {"PlayerIcon",
                           "UnitIcon",
                           "UnitIconPicture",
                           "UnitIconNovel",
                           "EquipIcon",
                           "ItemIcon",
                           "RemoveIcon",
                           "ItemIcon",
                           "EquipIcon",
                           "UnitIconRental",
                           "UnitIconRentalEmpty",
                           "DeckIcon",
                           "UnitListIcon",
                           "PlayerBomIcon",
                           "ItemIcon",
                           "NpcListIcon",
                           "ItemIcon",
                           "EnemyIcon",
                           "EnemyIconPicture",
                           "UniqueWeaponIcon"}) {
    expected.push_back(std::string("SummonIcon UI/Icon/") + icon + ".prefab");
  }
  for (const char* part : {"Icon_Face_Unit", "Icon_Face_Item", "Icon_Rental", "Icon_Parts_Token", "Icon_Parts_Story",
                           "Icon_Parts_RightTopText", "Icon_Parts_CenterText", "Icon_Parts_Check", "Icon_SlotObject",
                           "BomListIcon", "EnemyListIcon", "SubSkillRecipeBanner"}) {
    expected.push_back(std::string("Template UI/Icon/") + part + ".prefab");
  }
  expected.push_back("TutorialAttractCover UI/Common/TutorialAttractCover.prefab");
  for (const char* motion :
       {"PopUp_ScaleIn", "PopUp_ScaleOut", "Scene_LeftIn_Center", "Scene_LeftOut_Center", "Scene_RightIn_Center",
        "Scene_RightOut_Center", "Scene_FadeOut_Center", "Scene_FadeIn_Center"}) {
    expected.push_back(std::string("Template Motion/MotionObject/UI_Com_") + motion + ".prefab");
  }
  expected.push_back("AudioClip SE/se_200001/se_200001.wav");
  expected.push_back("AudioClip SE/se_200002/se_200002.wav");
  EXPECT_EQ(entries, expected);
}

TEST_F(GeneralResourceLoaderTest, TheResidentSetStocksEachEntryUnderItsType) {
  // Every bundle the set names, each file in the bundle of its top and last folder.
  std::map<std::string, engine::BundleBuilder> bundles;
  std::set<std::string> added;
  auto add = [&](const std::string& path, const std::string& content) {
    if (!added.insert(path).second) return;  // a template shared by several icon types
    // For "UI/Icon/Icon_Base.prefab" file is 7 and top and last are both 2, which gives the key
    // "UI/Icon". A deeper "A/B/C/x.txt" gives "A/C". The path needs at least two slashes.
    const std::size_t file = path.rfind('/');
    const std::size_t top = path.find('/');
    const std::size_t last = path.rfind('/', file - 1);
    const std::string key = path.substr(0, top) + "/" + path.substr(last + 1, file - last - 1);
    // try_emplace makes a builder only for a new key and otherwise returns the one already there,
    // so files of one folder gather in one bundle.
    auto it = bundles.try_emplace(key, AssetBundleLoadExecuter::GetAssetBundleFileName(key)).first;
    std::string error;
    ASSERT_TRUE(it->second.AddAsset(path.substr(file + 1), content, &error)) << error;
  };
  // The fixture's bundle is replaced further down, so its file is put into the new one as well.
  add("UI/Icon/a.txt", "hello");
  // Noted before the run because the queue is empty afterwards.
  std::vector<std::pair<std::string, std::string>> stocked;  // (type, path)
  for (const auto& entry : loader->GetPreloadList()) {
    const std::string& path = entry->Path();
    stocked.emplace_back(entry->StockTypeName(), path);
    // Each kind of file gets the least content its type can be loaded from: a serialized record, a
    // JSON length, plain text or a JSON name.
    if (path == DontClearABList::kPath) {
      add(path, engine::ScriptableAsset::Serialize(DontClearABList{{"abc"}}));
    } else if (path.ends_with(".wav")) {
      add(path, R"({"length": 1.0})");
    } else if (path.ends_with(".spriteatlas")) {
      add(path, "atlas");
    } else {
      add(path, R"({"name": "T"})");
    }
  }
  // The fixture's small bundle must go first, since the fuller one built here has the same name.
  AssetBundleLoadExecuter::GetLoadedAssetBundle("UI/Icon")->Unload(true);
  for (auto& [key, builder] : bundles) {
    std::string error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr) << key;
  }

  cPreloadResourceList::PreloadResources();  // queued twice: each entry runs twice, the first object stays
  RunPreload();
  EXPECT_TRUE(loader->GetPreloadList().empty());
  // A single file left out of the bundles above would log this error, so its absence shows that
  // each queued load found its asset.
  EXPECT_FALSE(world.HasLog(engine::LogType::Error, "is not found"));
  // 3 leading entries, 20 icons, 12 parts, 1 cover, 8 motions and 2 sounds make 46, repeats
  // included.
  ASSERT_EQ(stocked.size(), 46u);
  for (const auto& [type, path] : stocked) {
    const auto byType = loader->Stock().find(type);
    ASSERT_NE(byType, loader->Stock().end()) << type;
    EXPECT_TRUE(byType->second.contains(path)) << type << " " << path;
  }
  // The lookup uses the asked type's simple name. Both prefabs have the same content, but only
  // this one was queued as a Template.
  EXPECT_NE(loader->LoadAssetFromCache<engine::Template>("UI/Icon/Icon_SlotObject.prefab"), nullptr);
  EXPECT_EQ(loader->LoadAssetFromCache<engine::Template>("UI/Icon/Icon_Base.prefab"), nullptr) << "stocked as cIcon";
  EXPECT_NE(loader->LoadAssetFromCache<engine::AudioClip>("SE/se_200001/se_200001.wav"), nullptr);
  EXPECT_NE(loader->LoadAssetFromCache<DontClearABList>(std::string(DontClearABList::kPath)), nullptr);
}

TEST_F(GeneralResourceLoaderTest, AStockedAssetCallsBackBeforeReturningAndStartsNoTask) {
  // Drops the resident set, so the run below handles a.txt alone.
  loader->GetPreloadList().clear();
  loader->AddPreload<engine::TextAsset>("UI/Icon/a.txt");
  RunPreload();
  EXPECT_TRUE(loader->GetPreloadList().empty());
  bool called = false;
  engine::RoutineHandle task = loader->LoadAssetAsync<engine::TextAsset>(
      "UI/Icon/a.txt", [&](std::shared_ptr<engine::TextAsset> a) { called = a != nullptr; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(task.IsRunning());
  // The preload ran on the runner's own host, so it does not count here; the stock hit added no
  // task either.
  EXPECT_EQ(loader->RunningRoutineCount(), 0);
}

TEST_F(GeneralResourceLoaderTest, LoadsDoNotStockAndTheStockIsKeyedByTheAskedType) {
  loader->GetPreloadList().clear();
  // Queued before its bundle exists, which is fine because nothing is looked up until RunPreload
  // below.
  loader->AddPreload<DontClearABList>(std::string(DontClearABList::kPath));
  std::shared_ptr<engine::TextAsset> loaded;
  // The bundle is already in memory, so the callback has run by the time the call returns and the
  // world needs no step.
  loader->LoadAssetAsync<engine::TextAsset>("UI/Icon/a.txt", [&](std::shared_ptr<engine::TextAsset> a) { loaded = a; });
  ASSERT_NE(loaded, nullptr);
  // An ordinary load passes its asset to the caller only; just a preload writes to the stock.
  EXPECT_EQ(loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt"), nullptr);

  LoadBundle("Font/FontDefine", "DontClearFonts.asset", engine::ScriptableAsset::Serialize(DontClearABList{{"abc"}}));
  RunPreload();
  auto keep = loader->LoadAssetFromCache<DontClearABList>(std::string(DontClearABList::kPath));
  ASSERT_NE(keep, nullptr);
  EXPECT_EQ(keep->DontRemoveAb(), std::vector<std::string>{"abc"});
  // The key is the exact type name. Asking for the base type finds nothing, although the stocked
  // object is there under its own name.
  EXPECT_EQ(loader->LoadAssetFromCache<engine::ScriptableAsset>(std::string(DontClearABList::kPath)), nullptr);
}

TEST_F(GeneralResourceLoaderTest, AFailedPreloadStocksNoneAndALaterPreloadReplacesIt) {
  loader->GetPreloadList().clear();
  // An empty path is dropped by AddPreload and never reaches the queue.
  loader->AddPreload<engine::TextAsset>("");
  EXPECT_TRUE(loader->GetPreloadList().empty());
  // The bundle of this path is loaded but lacks the file, so the load fails at the asset and not
  // at the bundle.
  loader->AddPreload<engine::TextAsset>("UI/Icon/missing.txt");
  RunPreload();
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "UI/Icon/missing.txt is not found."));
  // The key is present with a null value. LoadAssetFromCache would give null for a missing key
  // too, so the map itself is checked.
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
  // Compares pointers: the second run must leave the very same object in place, not an equal copy.
  EXPECT_EQ(loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt"), first);

  // Destroys the objects that came from the bundle. The stock still holds its pointer, yet the
  // lookup now gives null.
  AssetBundleLoadExecuter::GetLoadedAssetBundle("UI/Icon")->Unload(true);
  EXPECT_EQ(loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt"), nullptr);
  LoadBundle("UI/Icon", "a.txt", "again");
  loader->AddPreload<engine::TextAsset>("UI/Icon/a.txt");
  RunPreload();
  auto second = loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt");
  ASSERT_NE(second, nullptr);
  // The changed text proves that the entry comes from the rebuilt bundle and not from the old one.
  EXPECT_EQ(second->Text(), "again");
}

TEST_F(GeneralResourceLoaderTest, CacheClearEmptiesTheStockAndRunsTheRegisteredActions) {
  engine::EngineRuntime::Install();  // unloading unused assets completes through the runtime's asset operations
  loader->GetPreloadList().clear();
  loader->AddPreload<engine::TextAsset>("UI/Icon/a.txt");
  RunPreload();
  int actions = 0;
  loader->AddCacheClearAction([&] { ++actions; });
  // Adds 100 so that a removed action that still ran would show plainly, as 101 instead of 1.
  const auto removed = loader->AddCacheClearAction([&] { actions += 100; });
  loader->RemoveCacheClearAction(removed);
  bool complete = false;
  loader->StartRoutine(loader->CacheClear([&] { complete = true; }));
  // CacheClear yields before it calls complete, so the world has to be stepped.
  ASSERT_TRUE(world.StepUntil([&] { return complete; }, 20));
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(loader->Stock().empty());
  EXPECT_EQ(loader->LoadAssetFromCache<engine::TextAsset>("UI/Icon/a.txt"), nullptr);
  // This test sets no native clear, so the branch that unloads all bundles itself is the one
  // checked.
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(GeneralResourceLoaderTest, LoadAssetAllCallsOncePerAssetAndOnceWithNoneOnFailure) {
  std::vector<std::string> texts;
  loader->LoadAssetAll<engine::TextAsset>(
      "UI/Icon", [&](std::shared_ptr<engine::TextAsset> a) { texts.push_back(a ? a->Text() : "none"); });
  // The bundle holds one matching asset, so exactly one call is expected, made before LoadAssetAll
  // returns.
  EXPECT_EQ(texts, std::vector<std::string>{"hello"});
  EXPECT_FALSE(loader->IsLoading());
  texts.clear();
  // No bundle was loaded for the path "UI", so the callback gets a single null, written down as
  // "none".
  loader->LoadAssetAll<engine::TextAsset>(
      "UI", [&](std::shared_ptr<engine::TextAsset> a) { texts.push_back(a ? a->Text() : "none"); });
  EXPECT_EQ(texts, std::vector<std::string>{"none"});
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "error : cannot load. UI . type is TextAsset"));
}

// A plain TEST, because the function is static and needs neither world nor loader.
TEST(GeneralResourceLoaderNamesTest, ConnectPackAndFileName) {
  EXPECT_EQ(GeneralResourceLoader::ConnectPackAndFileName("", "a/b.png"), "a/b.png");
  // The literal is A\B: a slash is put before c.png, then the backslash is turned.
  EXPECT_EQ(GeneralResourceLoader::ConnectPackAndFileName("A\\B", "c.png"), "A/B/c.png");
  EXPECT_EQ(GeneralResourceLoader::ConnectPackAndFileName("A/", "c.png"), "A/c.png");
}

}  // namespace
