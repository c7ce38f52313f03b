/*
 * Checks how loaders that share one Storage retain, evict and unload bundles. Most tests hand fake
 * handles straight to OnLoaded, so the retain count and unload flag can be read after each step
 * without a real load. The test keeps its own pointer to each handle and can still inspect one
 * after the storage has dropped it. The last test goes through Load instead, with a bundle built
 * in memory and a stepped world.
 */
#include "foundation/resources/LimitedResourceLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/BundleBuilder.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

// A bundle handle whose retain count and unload the test can see.
class CountedRef : public IAssetBundleRef {
 public:
  bool IsUnloaded() const override { return unloaded; }
  void RetainRef() override { ++count; }
  void ReleaseRef() override {
    // The count stops at zero, so a test here cannot tell a surplus release from none.
    if (count > 0) --count;
  }
  // Refuses while retained and leaves the flag alone, so unloaded turns true only through a call
  // made at count zero. The argument plays no part.
  bool TryUnload(bool) override {
    if (count > 0) return false;
    unloaded = true;
    return true;
  }
  int count = 0;
  bool unloaded = false;
};

using Storage = LimitedResourceLoader::Storage;

std::vector<std::shared_ptr<CountedRef>> Refs(int n) {
  std::vector<std::shared_ptr<CountedRef>> out;
  for (int i = 0; i < n; ++i) out.push_back(std::make_shared<CountedRef>());
  return out;
}

TEST(LimitedResourceLoaderTest, SamePoseTwiceRetainsOnceAndSwitchingReleases) {
  auto storage = std::make_shared<Storage>(7, false);
  LimitedResourceLoader loader(storage);
  EXPECT_EQ(storage->UseCount, 1);
  auto refs = Refs(2);
  loader.OnLoaded(refs[0]);
  // The same handle again must not add a second retain: one switch away releases once, and a count
  // of 2 would then stay at 1 and block eviction.
  loader.OnLoaded(refs[0]);
  EXPECT_EQ(refs[0]->count, 1);
  loader.OnLoaded(refs[1]);
  EXPECT_EQ(refs[0]->count, 0);
  EXPECT_EQ(refs[1]->count, 1);
  loader.OnLoaded(nullptr);  // a path outside the counted folders holds nothing
  EXPECT_EQ(refs[1]->count, 0);
  EXPECT_EQ(loader.CurrentRef(), nullptr);
}

TEST(LimitedResourceLoaderTest, EighthBundleEvictsTheOldestNobodyRetains) {
  auto storage = std::make_shared<Storage>(7, false);
  LimitedResourceLoader keeper(storage);
  LimitedResourceLoader walker(storage);
  auto refs = Refs(8);
  keeper.OnLoaded(refs[0]);  // the oldest stays retained
  // Each step releases the walker's previous handle, so at the end only refs[0] (keeper) and
  // refs[7] (walker) are retained. The eighth handle exceeds the limit of 7; refs[0] is older but
  // refuses, so refs[1] goes.
  for (int i = 1; i < 8; ++i) walker.OnLoaded(refs[static_cast<std::size_t>(i)]);
  EXPECT_FALSE(refs[0]->unloaded) << "retained by keeper";
  EXPECT_TRUE(refs[1]->unloaded) << "oldest unretained";
  for (int i = 2; i < 8; ++i) EXPECT_FALSE(refs[static_cast<std::size_t>(i)]->unloaded) << i;
  EXPECT_EQ(storage->LoadedRefs().size(), 7u);
}

TEST(LimitedResourceLoaderTest, AllRetainedLetsTheStorageGrowUntilTheNextAdd) {
  auto storage = std::make_shared<Storage>(1, false);
  LimitedResourceLoader a(storage);
  LimitedResourceLoader b(storage);
  auto refs = Refs(3);
  a.OnLoaded(refs[0]);
  // Both handles are retained, so none can be evicted and the storage holds 2 against a limit of
  // 1.
  b.OnLoaded(refs[1]);
  EXPECT_EQ(storage->LoadedRefs().size(), 2u);
  b.OnLoaded(refs[2]);  // refs[1] is free now
  EXPECT_TRUE(refs[1]->unloaded);
  // Three handles less the evicted refs[1] leave 2, still over the limit, because a holds refs[0]
  // and b holds refs[2].
  EXPECT_EQ(storage->LoadedRefs().size(), 2u);
}

TEST(LimitedResourceLoaderTest, DisposeReleasesAndALateLoadUnloads) {
  auto storage = std::make_shared<Storage>(7, true);
  auto refs = Refs(2);
  LimitedResourceLoader loader(storage);
  loader.OnLoaded(refs[0]);
  loader.Dispose();
  EXPECT_EQ(refs[0]->count, 0);
  EXPECT_TRUE(refs[0]->unloaded) << "the last user left a storage that unloads when unused";
  EXPECT_TRUE(storage->LoadedRefs().empty());
  EXPECT_EQ(storage->UseCount, 0);
  // After Dispose the loader retains nothing, so the handle arrives with count 0 and its unload
  // succeeds.
  loader.OnLoaded(refs[1]);
  EXPECT_TRUE(refs[1]->unloaded) << "nobody will hold a bundle that came after Dispose";
  // A second Dispose must not count the loader out again, or UseCount would fall to -1.
  loader.Dispose();
  EXPECT_EQ(storage->UseCount, 0);
}

TEST(LimitedResourceLoaderTest, LoadThroughTheLoaderHoldsNothingOutsidePoseBundles) {
  engine::testing::World world;
  engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("UI/Misc"));
  std::string error;
  ASSERT_TRUE(builder.AddAsset("a.txt", "hello", &error)) << error;
  auto bytes = builder.Build(&error);
  ASSERT_TRUE(bytes) << error;
  ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr);
  auto storage = std::make_shared<Storage>(7, false);
  LimitedResourceLoader loader(storage);
  std::shared_ptr<engine::TextAsset> got;
  bool called = false;
  // The callback writes to locals by reference, so the test has to step until it has run before
  // they go out of scope.
  loader.Load<engine::TextAsset>("UI/Misc/a.txt", [&](std::shared_ptr<engine::TextAsset> asset) {
    called = true;
    got = std::move(asset);
  });
  ASSERT_TRUE(world.StepUntil([&] { return called; }, 50));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(loader.CurrentRef(), nullptr);
  EXPECT_TRUE(storage->LoadedRefs().empty());
}

}  // namespace
