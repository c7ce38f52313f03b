#include "boot/BootScenes.h"

#include <gtest/gtest.h>

#include "account/states/TemporaryData.h"
#include "boot/BaseScene.h"
#include "boot/BootTestSupport.h"
#include "boot/CanvasManager.h"
#include "boot/ClientWiring.h"
#include "boot/SceneChanger.h"
#include "engine/core/Scene.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/World.h"
#include "engine/ui/ButtonPress.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

// The real boot scene with the client's own managers, as the wiring binds them without a server.
TEST(BootScenes, TheBootSceneHoldsTheResourceLoaderAndBootsIntoTheTitle) {
  engine::testing::World world;
  engine::EngineRuntime::Install();
  ClientWiring::InstallLocal();
  boot_test::UseRepoResources();
  BootScenes::Register();
  ASSERT_TRUE(engine::SceneManager::LoadScene("boot"));
  world.Step(1);
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  ASSERT_NE(loader, nullptr);
  ASSERT_NE(CanvasManager::Instance(), nullptr);

  ASSERT_TRUE(world.StepUntil([] { return CanvasManager::Instance()->IsBootFinished(); }));
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  ASSERT_NE(changer, nullptr);
  ASSERT_TRUE(world.StepUntil([&] { return !changer->IsChanging(); }, 600));
  // No bundle host here: the loading canvas came from the built-in resources.
  EXPECT_TRUE(world.HasLog("loaded UI/Common/Common_LoadingCanvas from the built-in resources instead"));
  world.Step(2);

  engine::Ref<BaseScene> title = changer->GetNowScene();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetSceneType(), SceneType::Title);
  EXPECT_TRUE(title->IsFinishStartLoad());
  // The loader outlived the boot scene and ran the title's preload.
  EXPECT_EQ(GeneralResourceLoader::Instance(), loader);
  // So did the scratch data that a battle's start leaves for the screens after it.
  EXPECT_NE(TemporaryData::Instance(), nullptr);
  EXPECT_TRUE(loader->GetPreloadList().empty());
  // The title's first page holds the plain cover only while it opens; no cover of the boot stays.
  EXPECT_TRUE(world.StepUntil([] { return !CanvasCoverManager::Instance()->IsAnyCoverCalled(); }, 60));

  // A page opened with a back button shows one, and the back button closes it.
  engine::Ref<WindowPopupPage> popup;
  WindowPageManager::CreateWindowAsync<WindowPopupPage>(WindowPopupPage::PrefabPath,
                                                        [&popup](engine::Ref<WindowPopupPage> p) { popup = p; });
  ASSERT_TRUE(world.StepUntil([&] { return popup != nullptr; }, 60));
  WindowPageManager::Instance()->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::DialogPattern,
                                          WindowPageManager::ParentType::Main);
  ASSERT_TRUE(world.StepUntil([&] { return WindowPageManager::Instance()->IsOpened<WindowPopupPage>(); }, 120));
  ASSERT_TRUE(world.StepUntil([] { return engine::ButtonPress::Find("BackButton") != nullptr; }, 120));
  EXPECT_TRUE(engine::ButtonPress::Press("BackButton"));
  EXPECT_TRUE(world.StepUntil([] { return !WindowPageManager::Instance()->IsOpened<WindowPopupPage>(); }, 120));
}

}  // namespace
