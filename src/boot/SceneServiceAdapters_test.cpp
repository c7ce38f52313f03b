/*
 * Drives the resource and menu-state adapters inside a test world that advances only when stepped.
 * The loading tests start a routine on a host object, step frames, and read counters that the
 * load's callback writes. The menu-state tests change process-wide singletons or bind a service
 * first, then check what a state change or a cache clear did.
 */
#include "boot/SceneServiceAdapters.h"

#include <gtest/gtest.h>

#include "account/battle/CharacterResourceLoader.h"
#include "boot/BootTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "server/access/MicroMaintenance.h"

namespace {

class Host : public engine::Behaviour {};

// Counts callbacks apart from their result, since a false found could mean either no answer yet or
// a null template. The path is taken by value so the coroutine frame owns it across frames; both
// pointers must outlive the routine.
engine::Routine Load(ClientResourceService& service, int* calls, bool* found,
                     std::string path = "UI/Common/Common_LoadingCanvas") {
  co_yield service.LoadTemplateAsync(std::move(path), [calls, found](std::shared_ptr<engine::Template> t) {
    ++*calls;
    *found = t != nullptr;
  });
}

// The world member is built before the constructor body runs, so the objects created there already
// have a world to live in.
struct LoaderWorld {
  LoaderWorld() {
    engine::EngineRuntime::Install();
    boot_test::UseRepoResources();
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    host = engine::GameObject::Create("Host")->AddComponent<Host>();
  }
  engine::testing::World world;
  engine::Ref<GeneralResourceLoader> loader;
  engine::Ref<Host> host;
  ClientResourceService service;
};

TEST(ClientResourceService, ATemplateTheLoaderCannotGiveComesFromTheBuiltInResources) {
  // With or without the template's extension on its path.
  for (const char* path : {"UI/Common/Common_LoadingCanvas", "UI/Common/Common_LoadingCanvas.prefab"}) {
    LoaderWorld w;
    int calls = 0;
    bool found = false;
    w.host->StartRoutine(Load(w.service, &calls, &found, path));
    ASSERT_TRUE(w.world.StepUntil([&] { return calls > 0; }, 60)) << path;
    // StepUntil stops at the first callback; these extra frames give a wrongly repeated one time
    // to raise calls to 2.
    w.world.Step(5);
    EXPECT_EQ(calls, 1) << path;
    EXPECT_TRUE(found) << path;
  }
}

TEST(ClientResourceService, ALoadWhoseCallerStoppedNeverCallsBack) {
  LoaderWorld w;
  int calls = 0;
  bool found = false;
  w.host->StartRoutine(Load(w.service, &calls, &found));
  // Proves the load is still in flight before the host goes; otherwise a finished load would leave
  // nothing to test.
  ASSERT_TRUE(w.loader->IsLoading());
  engine::DestroyImmediate(w.host->gameObject());  // the caller's routine ends; the loader's load goes on
  ASSERT_TRUE(w.world.StepUntil([&] { return !w.loader->IsLoading(); }, 60));
  w.world.Step(3);
  EXPECT_EQ(calls, 0);
}

TEST(ClientMenuStateService, AChangeIntoAnAreaUnderPartialMaintenanceIsDropped) {
  engine::testing::World world;
  MicroMaintenance::Instance()->SetClosed({MicroMaintenance::Category::Quest}, {}, {});
  auto manager = std::make_shared<WindowStateManager>();
  int starts = 0;
  engine::rx::Disposable subscription = manager->Subject().Subscribe(
      [&starts](const WindowStateManager::Event& e) { starts += e == WindowStateManager::Event::StartChangeState; });
  // The menu-state changes ask the client's own check.
  ServiceLocator::Bind<IMenuStateService>(std::make_shared<ClientMenuStateService>());
  manager->ChangeState(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Quest));
  manager->ActFixedUpdate();
  world.Step(2);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(world.HasLog("server dialog: message 835"));
  // Same steps with an open area: starts goes from 0 to 1, so the Quest change was dropped for its
  // state and not because the manager never starts changes.
  manager->ChangeState(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Home));
  manager->ActFixedUpdate();
  world.Step(2);
  EXPECT_EQ(starts, 1);
}

}  // namespace

namespace {

TEST(ClientMenuStateService, AMenuChangeEmptiesTheCharacterResourceCache) {
  engine::testing::World world;
  const auto& loader = CharacterResourceLoader::Instance();
  loader->AddCache(7, CharacterResourceLoader::Type::Icon, CharacterType::DrawIllust::Normal,
                   engine::GameObject::Create("figure"));
  // Without one entry to begin with, the final check for 0 would pass on a cache that was never
  // filled.
  ASSERT_EQ(loader->CacheCount(), 1);
  ClientMenuStateService service;
  service.ClearCharacterResources();
  EXPECT_EQ(loader->CacheCount(), 0);
}

}  // namespace
