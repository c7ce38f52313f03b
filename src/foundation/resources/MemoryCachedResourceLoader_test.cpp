/*
 * Checks the per-screen asset map against a real general loader and an in-memory bundle, then the
 * path building of AnnounceImageLoader. The fixture loads the bundle once per test, and its Load
 * helper both waits for the asset and tells whether the answer came without stepping the world.
 * That flag is how a map hit is told from a new load.
 */
#include "foundation/resources/MemoryCachedResourceLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/BundleBuilder.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/resources/AnnounceImageLoader.h"

namespace {

class MemoryCachedResourceLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("UI/Gallery"));
    std::string error;
    ASSERT_TRUE(builder.AddAsset("a.txt", "hello", &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    // The cache reaches the loader through GeneralResourceLoader::Instance() and the bundle by its
    // file name, so both must be in place before a test asks for a path.
    ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr);
  }

  // Loads and steps until the callback came; gives the asset.
  std::shared_ptr<engine::TextAsset> Load(const std::string& path, bool& immediate) {
    bool called = false;
    std::shared_ptr<engine::TextAsset> got;
    cache.LoadAssetAsync<engine::TextAsset>(path, [&](std::shared_ptr<engine::TextAsset> asset) {
      called = true;
      got = std::move(asset);
    });
    // Taken before the world is stepped: true means the callback ran inside LoadAssetAsync itself,
    // as it does for an asset found in the map.
    immediate = called;
    EXPECT_TRUE(world.StepUntil([&] { return called; }, 50));
    return got;
  }

  // Declared first, so it is built before the loader and the cache and destroyed after them.
  engine::testing::World world;
  engine::Ref<GeneralResourceLoader> loader;
  MemoryCachedResourceLoader cache;
};

TEST_F(MemoryCachedResourceLoaderTest, SecondLookupComesFromTheMapAtOnce) {
  bool immediate = false;
  auto first = Load("UI/Gallery/a.txt", immediate);
  ASSERT_NE(first, nullptr);
  auto second = Load("UI/Gallery/a.txt", immediate);
  EXPECT_TRUE(immediate);
  EXPECT_EQ(second, first);
  // The map is asked before the general loader's stock, so the asset kept by the first load comes
  // back.
  EXPECT_EQ(cache.LoadAssetFromCache<engine::TextAsset>("UI/Gallery/a.txt"), first);
}

TEST_F(MemoryCachedResourceLoaderTest, AFailedLoadIsKeptAsNoneAndLoadsAgain) {
  bool immediate = false;
  EXPECT_EQ(Load("UI/Gallery/missing.txt", immediate), nullptr);
  // The failed load wrote a null entry under its path, and CachedCount counts it.
  EXPECT_EQ(cache.CachedCount(), 1u);
  EXPECT_EQ(Load("UI/Gallery/missing.txt", immediate), nullptr) << "none in the map is not an answer";
  // Find gives null for that entry, so a new load ran and overwrote the same key; the count stays
  // 1.
  EXPECT_EQ(cache.CachedCount(), 1u);
}

TEST_F(MemoryCachedResourceLoaderTest, DisposedLoaderPassesThroughAndKeepsNothing) {
  cache.Dispose();
  EXPECT_TRUE(cache.IsDisposed());
  bool immediate = false;
  EXPECT_NE(Load("UI/Gallery/a.txt", immediate), nullptr);
  EXPECT_EQ(cache.CachedCount(), 0u);
  // Both calls must return early here, since the map they would clear no longer exists.
  cache.Clear();
  cache.Dispose();
}

TEST_F(MemoryCachedResourceLoaderTest, ALoadEndingAfterDisposeWritesNothing) {
  bool called = false;
  cache.LoadAssetAsync<engine::TextAsset>("UI/Gallery/a.txt", [&](std::shared_ptr<engine::TextAsset>) { called = true; });
  // The pending load shares ownership of the optional map. It finds the map gone, skips the write
  // and still runs the callback.
  cache.Dispose();
  ASSERT_TRUE(world.StepUntil([&] { return called; }, 50));
  EXPECT_EQ(cache.CachedCount(), 0u);
}

TEST(AnnounceImageLoaderTest, IdsArePaddedToFiveDigits) {
  engine::testing::World world;
  const auto announce = AnnounceImageLoader::Instance();
  EXPECT_EQ(announce->GetAssetPath(12), "AnnounceImage/Main/announce_00012.png");
  // Five digits is a minimum width: 12 gains three zeros, while the six digits of 123456 are kept
  // whole.
  EXPECT_EQ(announce->GetAssetPath(123456), "AnnounceImage/Main/announce_123456.png");
  EXPECT_EQ(announce->GetAssetPath(12), "AnnounceImage/Main/announce_00012.png");
  std::string key;
  std::string file;
  ASSERT_TRUE(AssetBundleLoadExecuter::TryGetAssetBundleName(announce->PathFormat(), key, file));
  EXPECT_EQ(key, "AnnounceImage/Main");
  announce->Clear();  // unloads the shared bundle; none is loaded here
  EXPECT_NE(AnnounceImageLoader::Instance(), announce) << "a fresh loader after clearing";
}

}  // namespace
