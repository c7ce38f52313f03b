#include "boot/sdk/NavigationDrawer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "boot/BootTestSupport.h"
#include "boot/sdk/NativeApi.h"
#include "boot/sdk/ZuvAndroidLibraryStandIn.h"
#include "boot/sdk/ZuvGamesStoreSdk.h"
#include "engine/assets/Caching.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/Browser.h"
#include "engine/settings/Settings.h"
#include "engine/ui/UiTemplateTypes.h"
#include "ui/input/PointerDragHandler.h"

using nlohmann::json;
using Zuv::Games::Store::NavigationDrawer;
using Zuv::Games::Store::ZuvGamesStoreSdk;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDrawerBridge = "test.drawer.Bridge";

class NavigationDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boot_test::UseRepoResources();
    engine::RegisterUiTemplateTypes();
    NavigationDrawer::RegisterTemplateType();
    engine::Settings settings = engine::Settings::LoadFile((boot_test::RepoRoot() / "data/settings/local.json").string());
    settings.Overlay(json{{"platform", {{"zuvLibrary", {{"bridgeClass", kDrawerBridge}}}}}});
    engine::Settings::SetCurrent(settings);
    engine::platform::AndroidBridge::SetHandler(kDrawerBridge, "execute", [this](const json& args) -> json {
      menus_.push_back(ZuvAndroidLibraryStandIn::ParseCommand(args.at(0).get<std::string>()).dump());
      return json(R"({"IsSuccess":false})");
    });
    auto tmpl = engine::Resources::Load<engine::Template>("Zuv/NavigationDrawer");
    ASSERT_NE(tmpl, nullptr);
    engine::Ref<engine::GameObject> root = tmpl->Instantiate();
    ASSERT_NE(root, nullptr);
    drawer_ = NavigationDrawer::Instance();
    drawer_->Init(sdk_, [this](bool ok) { inited_ = ok; });
    ASSERT_TRUE(inited_);
    world_.Step();
  }

  // Drags by the given horizontal moves, one a frame of the given length, then releases.
  void Drag(const std::vector<float>& moves, float frameSeconds = 1.f / 30.f) {
    engine::Ref<PointerDragHandler> drag = drawer_->draggableRect->gameObject()->GetComponent<PointerDragHandler>();
    ASSERT_NE(drag, nullptr);
    auto data = std::make_shared<engine::PointerEventData>();
    drag->OnBeginDrag(*data);
    for (float move : moves) {
      world_.Step(1, frameSeconds);
      data->delta = engine::Vector2{move, 0.f};
      drag->OnDrag(*data);
    }
    drag->OnEndDrag(*data);
  }
  void Settle() {
    world_.StepUntil([&] { return drawer_->Status() == NavigationDrawer::SlideStatus::Ready; }, 100);
  }
  void PlaceAt(float fractionOpen) {
    drawer_->UpdateMenuList(-drawer_->Width());
    drawer_->UpdateMenuList(drawer_->Width() * fractionOpen);
  }

  engine::testing::World world_;
  ZuvGamesStoreSdk sdk_;
  engine::Ref<NavigationDrawer> drawer_;
  bool inited_ = false;
  std::vector<std::string> menus_;
};

TEST_F(NavigationDrawerTest, AFlingDecidesByItsSpeedAndASlowReleaseByPosition) {
  const float w = drawer_->Width();
  ASSERT_GT(w, 0.f);
  EXPECT_FLOAT_EQ(drawer_->Position(), -w);
  struct Case {
    const char* what;
    float startOpen;
    std::vector<float> moves;
    bool open;
  };
  // At 30 frames a second a move of 17 is 510 units a second, one of 15 is 450.
  for (const Case& c :
       {Case{"fast to the right from shut", 0.f, {17.f}, true}, Case{"fast to the left from open", 1.f, {-17.f}, false},
        Case{"fast to the left while mostly open", 0.9f, {-17.f}, false},
        Case{"slow, released 60 % open", 0.6f - 15.f / w, {15.f}, true},
        Case{"slow, released 40 % open", 0.4f + 15.f / w, {-15.f}, false},
        Case{"no move, exactly half open", 0.5f, {}, true}}) {
    SCOPED_TRACE(c.what);
    PlaceAt(c.startOpen);
    Drag(c.moves);
    Settle();
    EXPECT_FLOAT_EQ(drawer_->Position(), c.open ? 0.f : -w);
    EXPECT_EQ(drawer_->hideButton->gameObject()->activeSelf(), c.open);
  }
}

TEST_F(NavigationDrawerTest, TheTabAlternatesAndATapDuringASlideIsIgnored) {
  // Short frames make the slide take several; a long one finishes it without overshooting.
  world_.Step(1, 1.f / 120.f);
  drawer_->menuButton->onClick().Invoke();
  EXPECT_EQ(drawer_->Status(), NavigationDrawer::SlideStatus::In);
  drawer_->menuButton->onClick().Invoke();
  EXPECT_EQ(drawer_->StatusPrev(), NavigationDrawer::SlideStatus::In);
  world_.Step(1, 0.2f);
  world_.Step(1, 0.2f);
  EXPECT_EQ(drawer_->Status(), NavigationDrawer::SlideStatus::Ready);
  EXPECT_FLOAT_EQ(drawer_->Position(), 0.f);
  // The catcher closes it.
  world_.Step(1, 1.f / 120.f);
  drawer_->hideButton->onClick().Invoke();
  EXPECT_EQ(drawer_->Status(), NavigationDrawer::SlideStatus::Out);
  EXPECT_FALSE(drawer_->hideButton->gameObject()->activeSelf());
  Settle();
  EXPECT_FLOAT_EQ(drawer_->Position(), -drawer_->Width());
}

TEST_F(NavigationDrawerTest, ADragDuringASlideDoesNotMoveThePanel) {
  world_.Step(1, 1.f / 120.f);
  drawer_->SlideIn();
  ASSERT_EQ(drawer_->Status(), NavigationDrawer::SlideStatus::In);
  const float before = drawer_->Position();
  engine::Ref<PointerDragHandler> drag = drawer_->draggableRect->gameObject()->GetComponent<PointerDragHandler>();
  auto data = std::make_shared<engine::PointerEventData>();
  data->delta = engine::Vector2{-300.f, 0.f};
  drag->OnDrag(*data);
  EXPECT_FLOAT_EQ(drawer_->Position(), before);
}

TEST_F(NavigationDrawerTest, EachDestinationAsksTheSdkForItsPageAndLogsTheResult) {
  const std::vector<std::pair<engine::Ref<engine::Button>, std::string>> cases{
      {drawer_->chargePointsButton, "POINT_CHARGE"},
      {drawer_->termsOfServiceButton, "TERM"},
      {drawer_->informationButton, "ANNOUNCEMENT"},
      {drawer_->updateButton, "APPLICATION_UPDATE"}};
  for (const auto& [button, text] : cases) {
    button->onClick().Invoke();
    ASSERT_FALSE(menus_.empty());
    EXPECT_NE(menus_.back().find("\"" + text + "\""), std::string::npos) << menus_.back();
  }
  EXPECT_TRUE(world_.HasLog("isSuccess : False"));
}

TEST(NavigationDrawer, WithoutAPanelInstanceRaisesAndWiringFailureReportsFalse) {
  engine::testing::World world;
  EXPECT_THROW(NavigationDrawer::Instance(), std::runtime_error);
  ZuvGamesStoreSdk sdk;
  bool called = false;
  NavigationDrawer::InitSideMenu(sdk, [&](bool) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(world.HasLog(NavigationDrawer::NotFoundMessage));
  engine::Ref<NavigationDrawer> bare = engine::GameObject::Create("Bare")->AddComponent<NavigationDrawer>();
  std::optional<bool> result;
  bare->Init(sdk, [&](bool ok) { result = ok; });
  EXPECT_EQ(result, std::optional<bool>(false));
}

class NativeApiTest : public ::testing::Test {
 protected:
  class CacheHost : public engine::Behaviour {};
  void SetUp() override {
    engine::Settings::SetCurrent(engine::Settings::LoadFile((boot_test::RepoRoot() / "data/settings/local.json").string()));
    data_ = world_.dataDir() / "app";
    fs::create_directories(data_ / "Cache");
    engine::Application::SetPersistentDataPath(data_.string());
    host_ = engine::GameObject::Create("Host")->AddComponent<CacheHost>();
  }
  // Frames until the clear ended.
  int Run() {
    engine::RoutineHandle handle = host_->StartRoutine(NativeApi::ClearCache());
    int frames = 0;
    while (handle.IsRunning() && frames < 100) {
      world_.Step();
      ++frames;
    }
    return frames;
  }
  engine::testing::World world_;
  fs::path data_;
  engine::Ref<CacheHost> host_;
};

TEST_F(NativeApiTest, TwentyFiveFoldersTakeThreeFramesAndALinkedFolderIsNotEntered) {
  const fs::path outside = world_.dataDir() / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "keep.txt") << "keep";
  for (int i = 0; i < 24; ++i) fs::create_directories(data_ / "Cache" / ("bundle_" + std::to_string(i)) / "0123");
  fs::create_directory_symlink(outside, data_ / "Cache" / "linked");
  engine::Caching::SetCacheFolder(data_ / "Cache");
  // The routine's first step runs when it starts; the pauses come after the 10th and the 20th.
  EXPECT_EQ(Run(), 2);
  EXPECT_TRUE(fs::is_empty(data_ / "Cache"));
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(NativeApiTest, AnUnsetOrOutsideCacheFolderIsRefusedUntouched) {
  const fs::path outside = world_.dataDir() / "outside";
  fs::create_directories(outside / "bundle");
  for (const fs::path& root : {fs::path(), outside}) {
    engine::Caching::SetCacheFolder(root);
    Run();
    EXPECT_TRUE(world_.HasLog("native cache clear refused"));
  }
  EXPECT_TRUE(fs::exists(outside / "bundle"));
}

TEST(NativeApi, OpensOnlyHttpsOnKnownHostsMailAndTheAppSchemes) {
  engine::testing::World world;
  engine::Settings::SetCurrent(engine::Settings::LoadFile((boot_test::RepoRoot() / "data/settings/local.json").string()));
  EXPECT_TRUE(NativeApi::OpenUrl("https://www.example.com/page"));
  EXPECT_TRUE(NativeApi::OpenUrl("mailto:support@example.com?subject=a"));
  EXPECT_TRUE(NativeApi::OpenUrl("zuvsdk-velcoraqz://open"));
  EXPECT_FALSE(NativeApi::OpenUrl("http://www.example.com/page"));
  EXPECT_FALSE(NativeApi::OpenUrl("https://elsewhere.example.org/"));
  EXPECT_FALSE(NativeApi::OpenUrl("javascript:alert(1)"));
  EXPECT_EQ(engine::platform::Browser::Opened().size(), 3u);
}

}  // namespace
