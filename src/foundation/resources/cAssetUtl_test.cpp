/*
 * Checks that releasing a sprite also releases its texture, while releasing a text asset or a
 * texture leaves the others alone. Each test loads its assets from a small bundle that the fixture
 * builds in memory, then looks at IsDestroyed on the pointers it still holds.
 */
#include "foundation/resources/cAssetUtl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/testing/World.h"

namespace {

class cAssetUtlTest : public ::testing::Test {
 protected:
  // Fatal assertions here keep the test body from running, so the tests can use the bundle without
  // checking it.
  void SetUp() override {
    engine::BundleBuilder builder("pictures");
    std::string error;
    ASSERT_TRUE(builder.AddAsset("face.png", R"({"width": 8, "height": 8})", &error)) << error;
    ASSERT_TRUE(builder.AddAsset("note.txt", "text", &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    bundle = engine::AssetBundle::LoadFromMemory(*bytes);
    ASSERT_NE(bundle, nullptr);
  }
  // Declared before the bundle, so the world is created first and outlives it.
  engine::testing::World world;
  std::shared_ptr<engine::AssetBundle> bundle;
};

TEST_F(cAssetUtlTest, ASpriteIsReleasedWithItsTextureAndOtherAssetsAlone) {
  auto sprite = bundle->LoadAsset<engine::Sprite>("face.png");
  auto texture = bundle->LoadAsset<engine::Texture2D>("face.png");
  auto note = bundle->LoadAsset<engine::TextAsset>("note.txt");
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(note, nullptr);

  cAssetUtl::UnloadAssets(std::vector<std::shared_ptr<engine::Asset>>{});
  EXPECT_FALSE(sprite->IsDestroyed());

  cAssetUtl::UnloadAsset(note);
  EXPECT_TRUE(note->IsDestroyed());
  EXPECT_FALSE(sprite->IsDestroyed());
  EXPECT_FALSE(texture->IsDestroyed());

  // The null element is skipped, so a list may have gaps.
  cAssetUtl::UnloadAssets(std::vector<std::shared_ptr<engine::Sprite>>{sprite, nullptr});
  EXPECT_TRUE(sprite->IsDestroyed());
  // The held pointer keeps the destroyed sprite's object in memory, so its texture can still be
  // asked for.
  EXPECT_TRUE(sprite->Texture()->IsDestroyed());

  // Released assets load afresh from their bundle.
  auto again = bundle->LoadAsset<engine::Sprite>("face.png");
  ASSERT_NE(again, nullptr);
  // The old sprite is still held, so its address cannot be reused and different pointers prove a
  // fresh load.
  EXPECT_NE(again, sprite);
  EXPECT_FALSE(again->IsDestroyed());
}

TEST_F(cAssetUtlTest, ATextureAloneLeavesTheSpritesMadeFromIt) {
  auto sprite = bundle->LoadAsset<engine::Sprite>("face.png");
  auto texture = bundle->LoadAsset<engine::Texture2D>("face.png");
  ASSERT_NE(sprite, nullptr);
  cAssetUtl::UnloadAsset(texture);
  EXPECT_TRUE(texture->IsDestroyed());
  EXPECT_FALSE(sprite->IsDestroyed());
}

}  // namespace
