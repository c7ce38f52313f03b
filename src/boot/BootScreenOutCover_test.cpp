/*
 * Boots the client with local wiring and follows the screen-out cover from its creation in the
 * boot scene to the end of the first scene change. The test waits twice, first for the boot
 * routine and then for the changer, because the cover has to be ready at the first point and still
 * alive at the second.
 */
#include <gtest/gtest.h>

#include "boot/BootScenes.h"
#include "boot/BootTestSupport.h"
#include "boot/CanvasManager.h"
#include "boot/ClientWiring.h"
#include "boot/SceneChanger.h"
#include "engine/core/Scene.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "foundation/screen/ScreenOutCoverManager.h"

namespace {

// The boot scene makes the screen-out cover, the boot routine sets it up before the title, and
// every scene load points its canvas at the cover layer.
TEST(BootScreenOutCover, TheBootSceneMakesTheCoverAndSetsItUpBeforeTheTitle) {
  engine::testing::World world;
  engine::EngineRuntime::Install();
  ClientWiring::InstallLocal();
  boot_test::UseRepoResources();
  // Has to run before the load below, since it registers the "boot" scene and the sorting layers.
  BootScenes::Register();
  ASSERT_TRUE(engine::SceneManager::LoadScene("boot"));
  world.Step(1);
  engine::Ref<ScreenOutCoverManager> cover = ScreenOutCoverManager::Instance();
  ASSERT_NE(cover, nullptr);
  ASSERT_TRUE(world.StepUntil([] { return CanvasManager::Instance()->IsBootFinished(); }));
  // The boot routine waits for the cover's set-up before it sets its finished flag, so no further
  // stepping is needed here.
  EXPECT_TRUE(cover->IsLoaded());
  ASSERT_NE(cover->coverObject(), nullptr);
  EXPECT_TRUE(cover->coverObject()->activeSelf());
  EXPECT_FALSE(world.HasLog("Common_ScreenOutCover is not found"));

  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  ASSERT_NE(changer, nullptr);
  // A finished boot means only that the move was requested; the scene change itself can take many
  // more frames.
  ASSERT_TRUE(world.StepUntil([&] { return !changer->IsChanging(); }, 600));
  EXPECT_EQ(ScreenOutCoverManager::Instance(), cover) << "it outlives the boot scene";
  auto canvas = cover->coverObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingLayerName(), "ScreenCover");
  EXPECT_FALSE(world.HasLog("unknown sorting layer")) << "the project knows the cover's layer";
  EXPECT_EQ(canvas->sortingOrder(), ScreenOutCoverManager::DefaultOrderInLayer);
}

}  // namespace
