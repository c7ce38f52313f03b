/*
 * Checks how a bundle list is parsed, which of its entries still need a download, and which entry
 * paths and hash texts are accepted. The parsing and path cases work on literals alone. The
 * download case fills a list by hand and seeds a cache folder under the test world's data
 * directory, because the answer depends on both the entry and the cache.
 */
#include "foundation/resources/cAssetBundleData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Caching.h"
#include "engine/testing/World.h"

namespace {

constexpr const char* kHashA = "0123456789abcdef0123456789abcdef";
constexpr const char* kHashB = "fedcba9876543210fedcba9876543210";

TEST(cAssetBundleDataTest, ReadsTheObjectAndTheBareArrayForms) {
  std::string error;
  auto object = cAssetBundleData::Read(R"({"baseVersion": "7", "data": [{"path": "a.bytes", "size": 5, "x": 1}]})", &error);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->baseVersion, "7");
  ASSERT_EQ(object->data.size(), 1u);
  EXPECT_EQ(object->data[0].size, 5);

  auto bare = cAssetBundleData::Read(R"([{"path": "a.bytes"}, {"path": "b.bytes", "no_1st_dl": true}])", &error);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->baseVersion, "");
  EXPECT_EQ(bare->data.size(), 2u);

  // Reading fails both on text that is not JSON and on an object that lacks its data array.
  EXPECT_FALSE(cAssetBundleData::Read("not json", &error));
  EXPECT_FALSE(cAssetBundleData::Read(R"({"baseVersion": "7"})", &error));
}

TEST(cAssetBundleDataTest, NeedListSkipsNotFirstDownloadAndCachedVersions) {
  engine::testing::World world;
  engine::Caching::SetCacheFolder(world.dataDir() / "cache");
  cAssetBundleData list;
  // One entry per outcome: a is wanted, b is marked no_1st_dl, and c has its version cached below,
  // so one of three remains.
  list.data = {
      {"a.bytes", 0, 10, kHashA, false, {}}, {"b.bytes", 0, 20, kHashB, true, {}}, {"c.bytes", 0, 30, kHashB, false, {}}};
  // The store must use the name and hash of the entry itself, or c would count as missing.
  ASSERT_TRUE(engine::Caching::Store(cAssetBundleData::CacheName(list.data[2]), *engine::Hash128::Parse(kHashB), {1, 2}));
  const auto need = list.GetNeedDownloadBundleList();
  ASSERT_EQ(need.size(), 1u);
  EXPECT_EQ(need[0]->path, "a.bytes");
  // The cache name is the hash followed by the path without its extension.
  EXPECT_EQ(cAssetBundleData::CacheName(list.data[0]), std::string(kHashA) + "a");
}

TEST(cAssetBundleDataTest, EntryPathChecks) {
  for (const char* ok : {"a.bytes", "sub\\a.bytes", "sub/a.bytes"}) EXPECT_TRUE(cAssetBundleData::IsSafeEntryPath(ok)) << ok;
  for (const char* bad : {"", "..", "../a.bytes", "a\\..\\b", "/a", "a//b", "a\\", "a\nb", "."}) {
    EXPECT_FALSE(cAssetBundleData::IsSafeEntryPath(bad)) << bad;
  }
  EXPECT_TRUE(cAssetBundleData::ParseHash(kHashA));
  // This text is 32 characters long, so a length check alone would let it through; the characters
  // must be checked too.
  EXPECT_FALSE(cAssetBundleData::ParseHash("../../0123456789abcdef0123456789"));
  EXPECT_FALSE(cAssetBundleData::ParseHash(""));
  EXPECT_EQ(cAssetBundleData::UrlPath("sub\\a.bytes"), "sub/a.bytes");
}

}  // namespace
