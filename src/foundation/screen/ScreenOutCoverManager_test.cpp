/*
 * Runs the cover manager against real resource folders: the shipped one, where the template is
 * found, and an empty one, where it is not. Each test builds a CoverWorld, may ask for a
 * visibility first, steps the world until Setup ends and then looks at the cover object and its
 * orders. Setup is a routine, so nothing is loaded until RunSetup has driven it.
 */
#include "foundation/screen/ScreenOutCoverManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

std::filesystem::path ShippedResources() { return engine::testing::SourceRoot() / "data" / "resources"; }

// The resource root is set and the template types are registered in the constructor, ahead of any
// load.
struct CoverWorld {
  explicit CoverWorld(const std::filesystem::path& root) {
    engine::Resources::SetRoot(root);
    engine::EngineRuntime::Install();
    engine::RegisterUiTemplateTypes();
    manager = engine::GameObject::Create("ScreenOutCoverManager")->AddComponent<ScreenOutCoverManager>();
  }
  void RunSetup() {
    auto runner = CoroutineRunner::Run(manager->Setup());
    // The limit of 100 steps keeps a routine that never ends from hanging the test; the caller's
    // checks on the manager then show the failure.
    world.StepUntil([&] { return runner == nullptr || !runner->IsRunning(); }, 100);
  }
  // Declared before the manager handle, so it is destroyed after it.
  engine::testing::World world;
  engine::Ref<ScreenOutCoverManager> manager;
};

TEST(ScreenOutCoverManagerTest, AVisibilityAskedBeforeTheCoverLoadedIsAppliedWhenItArrives) {
  // Both wishes are tried, because true is also the initial value and would pass even if the early
  // call were ignored.
  for (bool wanted : {true, false}) {
    SCOPED_TRACE(wanted);
    CoverWorld w(ShippedResources());
    w.manager->SetActive(wanted, 3000);
    EXPECT_FALSE(w.manager->IsLoaded());
    w.RunSetup();
    ASSERT_TRUE(w.manager->IsLoaded());
    EXPECT_EQ(w.manager->coverObject()->activeSelf(), wanted);
    EXPECT_EQ(w.manager->coverObject()->GetComponent<engine::Canvas>()->sortingOrder(), 3000);
  }
}

TEST(ScreenOutCoverManagerTest, SetActiveAfterLoadingSwitchesTheCoverAndTheOrder) {
  CoverWorld w(ShippedResources());
  w.RunSetup();
  ASSERT_TRUE(w.manager->IsLoaded());
  EXPECT_TRUE(w.manager->coverObject()->activeSelf());  // wanted visible from creation
  w.manager->SetActive(false);
  EXPECT_FALSE(w.manager->coverObject()->activeSelf());
  w.manager->SetActive(true, 3100);
  EXPECT_TRUE(w.manager->coverObject()->activeSelf());
  // The order is read from the manager's own canvas, which is the one SetActive changes.
  EXPECT_EQ(w.manager->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 3100);
}

TEST(ScreenOutCoverManagerTest, AMissingTemplateIsLoggedAndOnlyTheWishIsKept) {
  // A folder without any template makes the load come back empty, which is the path that logs and
  // ends Setup.
  const auto empty = std::filesystem::temp_directory_path() / "screen_out_cover_missing";
  std::filesystem::create_directories(empty);
  CoverWorld w(empty);
  w.RunSetup();
  EXPECT_FALSE(w.manager->IsLoaded());
  EXPECT_TRUE(w.world.HasLog("the screen-out cover stays absent"));
  w.manager->SetActive(false);
  // The wish is recorded even though there is no cover to switch.
  EXPECT_FALSE(w.manager->IsEnabled());
  std::filesystem::remove(empty);
}

}  // namespace
