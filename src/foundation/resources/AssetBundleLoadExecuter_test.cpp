/*
 * Tests of bundle naming, loading and unloading, run on bundles built in memory, so no host is
 * asked. The naming tests call the static functions alone; the others use a world with a loader in
 * it and the executer taken from that loader. Bundles put in memory by LoadBundle get the file
 * name the executer derives from their key, and that shared name is how the executer finds them
 * again. Tests of the keep list first have to bring that list into the loader's stock, since
 * unloading and ClearCache both consult it.
 */
#include "foundation/resources/AssetBundleLoadExecuter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "foundation/resources/DontClearABList.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

using Executer = AssetBundleLoadExecuter;

// Loads a bundle of the given key straight from memory, as a fetch would have left it.
std::shared_ptr<engine::AssetBundle> LoadBundle(const std::string& key, const std::string& asset,
                                                const std::string& content) {
  // The builder gets the derived file name, not the key, because lookups by key go through that
  // same derivation. No AssetBundleRef is made here; a test that needs a handle creates one
  // itself.
  engine::BundleBuilder builder(Executer::GetAssetBundleFileName(key));
  std::string error;
  EXPECT_TRUE(builder.AddAsset(asset, content, &error)) << error;
  auto bytes = builder.Build(&error);
  EXPECT_TRUE(bytes) << error;
  return engine::AssetBundle::LoadFromMemory(*bytes);
}

// Turns the prefixes into the serialized text of a keep list, ready to be packed by LoadBundle as
// the content of an asset.
std::string KeepListAsset(const std::vector<std::string>& prefixes) {
  DontClearABList list;
  list.m_dontRemoveAb = prefixes;
  return engine::ScriptableAsset::Serialize(list, "DontClearABList");
}

// One path with the expected return value and outputs; both outputs are expected empty when the
// path is rejected.
struct NameCase {
  std::string path;
  bool ok;
  std::string key;
  std::string file;
};

TEST(AssetBundleNamingTest, PathsNameTheirBundleByTopAndLastFolder) {
  // The second case drops the middle folder: UI/Other/Icon/a.png yields UI/Icon, so folders that
  // share top and last names share one bundle. Of the rejected paths, a/b.png has two parts only,
  // while a/b/ has three but an empty file name.
  const std::vector<NameCase> cases = {
      {"UI/Icon/a.png", true, "UI/Icon", "a.png"},
      {"UI/Other/Icon/a.png", true, "UI/Icon", "a.png"},
      {"pose/pose_1_2/pose_1_2.prefab", true, "pose/pose_1_2", "pose_1_2.prefab"},
      {"a/b.png", false, "", ""},
      {"a/b/", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    // Both start as "x", so a rejected path passes only if the function empties them itself rather
    // than leaving them alone.
    std::string key = "x", file = "x";
    EXPECT_EQ(Executer::TryGetAssetBundleName(c.path, key, file), c.ok) << c.path;
    EXPECT_EQ(key, c.key) << c.path;
    EXPECT_EQ(file, c.file) << c.path;
  }
}

// Keys that differ only in case must give one file name, otherwise the same bundle could be looked
// for under two names.
TEST(AssetBundleNamingTest, BundleFileNameIsTheDigestOfTheLowerCasedKey) {
  EXPECT_EQ(Executer::GetAssetBundleFileName("UI/Icon"), "d4ce62e7062429bac41470c09b70cae0.bytes");
  EXPECT_EQ(Executer::GetAssetBundleFileName("ui/icon"), "d4ce62e7062429bac41470c09b70cae0.bytes");
  // The same rule as the bundle builder uses for the host.
  EXPECT_EQ(Executer::GetAssetBundleFileName("MdF_Output/Data"), engine::BundleFileNameForKey("MdF_Output/Data"));
}

TEST(AssetBundleNamingTest, FolderPathsAndPathKinds) {
  std::string key;
  EXPECT_TRUE(Executer::TryGetAssetBundleFolderName("MdF_Output/UnitCard", key));
  EXPECT_EQ(key, "MdF_Output/UnitCard");
  // A/B/C has a middle part, which is dropped, leaving A/C; a single part has no last folder to
  // pair with the top one and fails.
  EXPECT_TRUE(Executer::TryGetAssetBundleFolderName("A/B/C", key));
  EXPECT_EQ(key, "A/C");
  EXPECT_FALSE(Executer::TryGetAssetBundleFolderName("A", key));

  EXPECT_TRUE(Executer::IsEncryptPath("X/MdF_Output/Data/a.asset"));
  EXPECT_FALSE(Executer::IsEncryptPath("UI/Icon/a.png"));
  // The whole first folder has to match, in any case, and a slash has to follow it: POSE/x counts,
  // while pose alone and poses/x do not.
  EXPECT_TRUE(Executer::IsRefCountedBundlePath("pose/pose_1/a.prefab"));
  EXPECT_TRUE(Executer::IsRefCountedBundlePath("POSE/x"));
  EXPECT_FALSE(Executer::IsRefCountedBundlePath("pose"));
  EXPECT_FALSE(Executer::IsRefCountedBundlePath("poses/x"));
  EXPECT_FALSE(Executer::IsRefCountedBundlePath(""));
}

class ExecuterWorldTest : public ::testing::Test {
 protected:
  // The executer is the loader's own, so state seen through either of them is the same. The cast
  // is unchecked and relies on the loader using this executer type.
  void SetUp() override {
    auto host = engine::GameObject::Create("Loader");
    loader = host->AddComponent<GeneralResourceLoader>();
    executer = std::static_pointer_cast<Executer>(loader->LoadExecuter());
  }
  // The keep list as the resident preload leaves it: loaded into the stock from its bundle.
  void StockKeepList(const std::vector<std::string>& prefixes) {
    // The bundle is in memory before the preload starts, so the list can be taken from it without
    // a fetch.
    LoadBundle("Font/FontDefine", "DontClearFonts.asset", KeepListAsset(prefixes));
    bool done = false;
    loader->PreLoadAsset<DontClearABList>(std::string(DontClearABList::kPath));
    // The preload may need some frames, so the world is stepped, up to the limit of 5, until the
    // cache hands out the list.
    world.StepUntil(
        [&] { return done = loader->LoadAssetFromCache<DontClearABList>(std::string(DontClearABList::kPath)) != nullptr; },
        5);
    ASSERT_TRUE(done);
  }

  // Declared first, so it is built before the loader and executer references and destroyed after
  // them.
  engine::testing::World world;
  engine::Ref<GeneralResourceLoader> loader;
  std::shared_ptr<Executer> executer;
};

// The path has two parts and names no bundle. The load must end before the file list is asked for
// or a download starts, yet still call back.
TEST_F(ExecuterWorldTest, AnInvalidPathLogsAndCallsBackWithNone) {
  bool called = false;
  // Starts non-null, so the null seen afterwards must have come from the callback.
  std::shared_ptr<engine::TextAsset> got = std::make_shared<engine::TextAsset>("x", "");
  loader->LoadAssetAsync<engine::TextAsset>("a/b.txt", [&](std::shared_ptr<engine::TextAsset> a) {
    called = true;
    got = a;
  });
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "error : cannot load. a/b.txt . type is TextAsset"));
  EXPECT_FALSE(executer->FileList().has_value());
  EXPECT_EQ(executer->DownloadingCount(), 0);
}

TEST_F(ExecuterWorldTest, ALoadedBundleCallsBackInTheSameFrame) {
  LoadBundle("UI/Icon", "a.txt", "hello");
  const int frame = engine::Time::frameCount();
  std::shared_ptr<engine::TextAsset> got;
  loader->LoadAssetAsync<engine::TextAsset>("UI/Icon/a.txt", [&](std::shared_ptr<engine::TextAsset> a) { got = a; });
  // No frame is stepped between the call and this check, so the callback has to run inside
  // LoadAssetAsync.
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->Text(), "hello");
  EXPECT_EQ(engine::Time::frameCount(), frame);
  // A bundle loaded for a path of its own becomes explicit and held once by the loader.
  auto handle = AssetBundleRef::FindByName(Executer::GetAssetBundleFileName("UI/Icon"));
  EXPECT_EQ(handle, nullptr);  // loaded behind the loader's back: no handle to attach
}

TEST_F(ExecuterWorldTest, AKeepListPrefixBlocksUnloading) {
  auto icon = LoadBundle("UI/Icon", "a.txt", "hello");
  // Keeps only the first six characters, d4ce62, of the bundle's file name; the entry must match
  // as a prefix of that name, not of the key or path.
  StockKeepList({Executer::GetAssetBundleFileName("UI/Icon").substr(0, 6)});
  Executer::UnloadAssetBundle("UI/Icon/a.txt", false);
  EXPECT_FALSE(icon->IsUnloaded());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "UnloadAssetBundle Fail. (Contains DontClearABList) path:UI/Icon/a.txt"));

  // A bundle whose file name does not begin with the entry is still unloaded, so the refusal above
  // comes from the match and not from the mere presence of a list.
  auto other = LoadBundle("UI/Other", "b.txt", "b");
  Executer::UnloadAssetBundle("UI/Other/b.txt", false);
  EXPECT_TRUE(other->IsUnloaded());
  EXPECT_TRUE(world.HasLog("UnloadAssetBundle path:UI/Other/b.txt"));
}

TEST_F(ExecuterWorldTest, UnloadOfAPathThatNamesNoBundleIsLogged) {
  Executer::UnloadAssetBundle("a/b.txt", false);
  EXPECT_TRUE(
      world.HasLog(engine::LogType::Error, "UnloadAssetBundle Fail. (tryGetAssetBundleName returns false) path:a/b.txt"));
}

// Unloading by path and ClearCache apply the same list differently: the icon bundle survives the
// first and goes with the second. The font bundle is listed by its full file name and is the one
// left, hence the logged count of 1.
TEST_F(ExecuterWorldTest, AnEmptyKeepListEntrySparesEveryBundleFromUnloadButNotFromClearCache) {
  auto icon = LoadBundle("UI/Icon", "a.txt", "hello");
  StockKeepList({"", Executer::GetAssetBundleFileName("Font/FontDefine")});
  Executer::UnloadAssetBundle("UI/Icon/a.txt", false);
  EXPECT_FALSE(icon->IsUnloaded());

  executer->ClearCache();
  EXPECT_TRUE(icon->IsUnloaded());
  EXPECT_NE(Executer::GetLoadedAssetBundle("Font/FontDefine"), nullptr);
  EXPECT_TRUE(world.HasLog("Loaded AB Count = 1"));
}

// The list is not stocked here, so ClearCache cannot tell which bundles to spare and leaves them
// all loaded.
TEST_F(ExecuterWorldTest, ClearCacheWithoutTheKeepListUnloadsNothing) {
  auto icon = LoadBundle("UI/Icon", "a.txt", "hello");
  executer->ClearCache();
  EXPECT_FALSE(icon->IsUnloaded());
}

TEST_F(ExecuterWorldTest, OnlyPosePathsHandOutTheirHandle) {
  auto icon = LoadBundle("UI/Icon", "a.txt", "hello");
  auto pose = LoadBundle("pose/pose_1_2", "pose_1_2.txt", "p");
  // Both bundles get a registered handle, so the null for the UI path is due to its top folder and
  // not to a missing handle.
  AssetBundleRef::Create(icon, true);
  AssetBundleRef::Create(pose, true);
  EXPECT_EQ(Executer::GetAssetBundleRef("UI/Icon/a.txt"), nullptr);
  EXPECT_NE(Executer::GetAssetBundleRef("pose/pose_1_2/pose_1_2.txt"), nullptr);
}

}  // namespace
