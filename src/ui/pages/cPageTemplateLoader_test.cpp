// Screen templates by path: the client's own from the built-in resources, an event's own from the
// downloaded assets.
#include "ui/pages/cPageTemplateLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

// One bundle serves both halves of the test: a template it holds and a name it lacks.
TEST(PageTemplateLoaderDownloaded, AnEventsOwnTemplateComesFromTheDownloadedAssetsAndAMissingOneIsNamed) {
  engine::testing::World world;
  engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  // The bundle takes its file name from the folder part of the path, "Event/portal_x", and the
  // asset inside is named by the last part, "event_portal.prefab".
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("Event/portal_x"));
  std::string error;
  ASSERT_TRUE(builder.AddAsset("event_portal.prefab", R"({"name": "event_portal"})", &error)) << error;
  auto bytes = builder.Build(&error);
  ASSERT_TRUE(bytes) << error;
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(*bytes);
  ASSERT_NE(bundle, nullptr);

  const std::string path = "Event/portal_x/event_portal.prefab";
  ASSERT_TRUE(cPageTemplateLoader::IsDownloadedPath(path));
  EXPECT_FALSE(cPageTemplateLoader::IsDownloadedPath("UI/Quest/Quest_Event.prefab"));
  bool delivered = false;
  std::shared_ptr<const engine::Template> got;
  CoroutineRunner::Run(cPageTemplateLoader::Load(path, [&](std::shared_ptr<const engine::Template> t) {
    delivered = true;
    got = std::move(t);
  }));
  // Delivery may take several frames, so the loop steps until the callback has run. The limit of
  // 60 turns a delivery that never comes into a failed assertion instead of a hang.
  for (int i = 0; i < 60 && !delivered; ++i) world.Step(1);
  ASSERT_TRUE(delivered);
  ASSERT_NE(got, nullptr);
  // Load also leaves the template in the stock: the same object comes back, not an equal copy.
  EXPECT_EQ(cPageTemplateLoader::FromStock(path), got);

  // Both values still hold the first load's result. Without the reset the loop would not step at
  // all and the checks below would read old data.
  delivered = false;
  got = nullptr;
  CoroutineRunner::Run(
      cPageTemplateLoader::Load("Event/portal_x/missing.prefab", [&](std::shared_ptr<const engine::Template> t) {
        delivered = true;
        got = std::move(t);
      }));
  for (int i = 0; i < 60 && !delivered; ++i) world.Step(1);
  // A missing template still runs the callback, with null, so a waiting caller is released.
  EXPECT_TRUE(delivered);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Event/portal_x/missing.prefab is not found."));
}

}  // namespace
