/*
 * Checks the canvas set-up, the tall-screen shifts, the boot routine and the dialog cover guard,
 * each test in an engine world of its own. The boot tests add a CanvasManager to the prepared boot
 * object and step the world until the routine reports its end, so a service that a test replaces
 * has to be bound before the component is added. The cover tests read the counts both inside and
 * after the guard's scope, because its destructor is part of what they check.
 */
#include "boot/CanvasManager.h"

#include <gtest/gtest.h>

#include "boot/BootTestSupport.h"
#include "boot/SceneServiceAdapters.h"
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"

using namespace boot_test;

namespace {

struct ScreenCase {
  int width, height;
  // scale is canvas units per screen pixel: 1440 pixels at 0.5 make 720 units. tallOffset is the
  // rise expected of a top bar; a bottom bar must sink by the same amount.
  float scale, tallOffset;
};

class Screens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Screens, CanvasScaleAndTallScreenAdjustments) {
  engine::testing::World world;
  engine::Screen::SetResolution(GetParam().width, GetParam().height);
  EXPECT_FLOAT_EQ(CanvasLayout::ScreenToCanvasScale(), GetParam().scale);
  // Both objects are taken to start at y 0, so the position read afterwards is the shift itself.
  engine::Ref<engine::GameObject> top = engine::GameObject::Create("Top");
  engine::Ref<engine::GameObject> bottom = engine::GameObject::Create("Bottom");
  CanvasManager::AdjustTopUi(engine::Ref<engine::Transform>(top->transform()));
  CanvasManager::AdjustBottomUi(engine::Ref<engine::Transform>(bottom->transform()));
  EXPECT_FLOAT_EQ(top->transform()->localPosition().y, GetParam().tallOffset);
  EXPECT_FLOAT_EQ(bottom->transform()->localPosition().y, -GetParam().tallOffset);
}

// 1280x960 is the tall case: 16:9 at that width is 720 high, 240 are left over and half of that is
// 120; the scale is 720 / 960 = 0.75. 1600x720 is wider than 16:9 and must give no shift, not a
// negative one.
INSTANTIATE_TEST_SUITE_P(Sizes, Screens,
                         ::testing::Values(ScreenCase{1280, 720, 1.f, 0.f}, ScreenCase{2560, 1440, 0.5f, 0.f},
                                           ScreenCase{1280, 960, 0.75f, 120.f}, ScreenCase{1920, 1080, 720.f / 1080.f, 0.f},
                                           ScreenCase{1600, 720, 1.f, 0.f}));

TEST(CanvasManager, SetupMovesChildrenUnderTheContentNodeOnceAndUpdatesOnASecondCall) {
  engine::testing::World world;
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Panel");
  engine::GameObject::Create("A", obj->transform());
  engine::GameObject::Create("B", obj->transform());
  engine::Ref<engine::Canvas> canvas = CanvasManager::SetupCanvas(obj, 5);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder(), 5);
  EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
  EXPECT_FLOAT_EQ(canvas->planeDistance(), 200.f);
  auto scaler = obj->GetComponent<engine::CanvasScaler>();
  EXPECT_EQ(scaler->uiScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->screenMatchMode(), engine::CanvasScaler::ScreenMatchMode::Expand);
  ASSERT_EQ(obj->transform()->childCount(), 1);
  engine::Transform* content = obj->transform()->GetChild(0);
  EXPECT_EQ(content->gameObject()->name(), "CanvasManagerContent");
  ASSERT_EQ(content->childCount(), 2);
  EXPECT_EQ(content->GetChild(0)->gameObject()->name(), "A");
  EXPECT_EQ(content->GetChild(1)->gameObject()->name(), "B");

  // C arrives when the content node exists already, so the second call must not gather children
  // again: the two direct children are then the content node and C.
  engine::GameObject::Create("C", obj->transform());
  CanvasManager::SetupCanvas(obj, 9);
  // Read through the reference from the first call, so 9 shows that the same component was
  // updated.
  EXPECT_EQ(canvas->sortingOrder(), 9);
  EXPECT_EQ(obj->transform()->childCount(), 2);  // C stays where it is
  EXPECT_EQ(obj->GetComponents<engine::Canvas>().size(), 1u);
}

TEST(CanvasManager, TheBootRoutineSetsUpTheClientAndMovesToTheTitle) {
  SceneWorld w;
  engine::Ref<CanvasManager> boot = w.boot->AddComponent<CanvasManager>();
  ASSERT_TRUE(w.world.StepUntil([&] { return boot->IsBootFinished(); }));
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(w.services.access->VersionRequests(), 1);
  EXPECT_EQ(w.services.platform->InitializeCount(), 1);
  EXPECT_TRUE(w.services.covers->IsScreenOutSetup());
  // mStartCanvasType keeps its default here, which is why the move goes to the title.
  EXPECT_TRUE(w.world.HasLog("Move:Title"));
  // The end of the boot routine only promises that the move was asked for; the scene is looked up
  // after the move has settled.
  ASSERT_TRUE(w.SettleMove());
  EXPECT_NE(FindScene("Title"), nullptr);
}

TEST(CanvasManager, ABundleVersionAnswerIsStored) {
  struct Answering : AccessServiceStandIn {
    engine::Routine GetAssetBundleVersion(std::function<void(const std::string&)> onSuccess) override {
      // Yielding once before the answer makes the boot routine wait for it over a step; an answer
      // given at once would not test that.
      co_yield nullptr;
      onSuccess("12345");
    }
  };
  SceneWorld w;
  // Bound after SceneWorld has set up its services and before the boot object gets its component,
  // so the boot routine asks this service.
  ServiceLocator::Bind<IAccessService>(std::make_shared<Answering>());
  engine::Ref<CanvasManager> boot = w.boot->AddComponent<CanvasManager>();
  ASSERT_TRUE(w.world.StepUntil([&] { return boot->IsBootFinished(); }));
  EXPECT_EQ(w.services.foundation->AbVer(), "12345");
}

TEST(CanvasCoverWhileLoadingDialog, RaisesAndLowersTheInputCoverOnlyWhenNoCoverWasUp) {
  engine::testing::World world;
  Services services;
  {
    CanvasCoverWhileLoadingDialog guard;
    EXPECT_FALSE(guard.IsCoveredAtBegin());
    EXPECT_EQ(services.covers->CoverCount(CoverType::CanvasCover), 1);
    guard.Dispose();
    // A second Dispose must change nothing, as the guard raised the cover only once.
    guard.Dispose();
    EXPECT_EQ(services.covers->CoverCount(CoverType::CanvasCover), 0);
  }
  // The connecting cover also counts as one request for the input cover, so the next guard finds
  // it up, logs an error and adds nothing.
  services.covers->SetActiveCover(CoverType::Connecting, true);
  {
    CanvasCoverWhileLoadingDialog guard;
    EXPECT_TRUE(guard.IsCoveredAtBegin());
    EXPECT_TRUE(world.HasLog(engine::LogType::Error,
                             "CanvasCoverWhileLoadingDialog: CanvasCover is active already, leave it active on Dispose"));
  }
  EXPECT_EQ(services.covers->CoverCount(CoverType::CanvasCover), 1);  // still the connecting cover's
}

}  // namespace

namespace {

TEST(CanvasCoverWhileLoadingDialog, UsesTheClientsCoverManagerWhenItIsAlive) {
  engine::testing::World world;
  // The guard reaches covers through the bound service, so this test binds the client's adapter
  // and reads the counts from the manager component itself.
  ServiceLocator::Bind<ICoverService>(std::make_shared<ClientCoverService>());
  engine::Ref<CanvasCoverManager> covers = engine::GameObject::Create("Covers")->AddComponent<CanvasCoverManager>();
  {
    CanvasCoverWhileLoadingDialog guard;
    EXPECT_EQ(covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 1);
  }
  // No Dispose was called in the block, so the destructor alone must have brought the count from 1
  // back to 0.
  EXPECT_EQ(covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 0);
}

}  // namespace
