// The home screen's buttons against the stand-in server, pressed as a player would press them:
// each opens its page or state, which is then closed again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "boardgame/core/SugorokuStageSelect.h"
#include "boot/BootScenes.h"
#include "boot/BootTestSupport.h"
#include "boot/ClientWiring.h"
#include "boot/title/TitleScene.h"
#include "boot/title/pages/OtherOptionPage.h"
#include "devserver/DevServer.h"
#include "devserver/FeedsApi.h"
#include "devserver/PlatformStore.h"
#include "devserver/SampleBundles.h"
#include "devserver/SugorokuApi.h"
#include "devserver/TitleRoad.h"
#include "devserver/TitleRoadHost.h"
#include "devserver/VotesApi.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "events/bingo/BingoPage.h"
#include "feeds/announce/WindowAnnounceImagePopup.h"
#include "feeds/battlelog/HomeWindowPageBattleLog.h"
#include "feeds/news/HomeWindowPageNews.h"
#include "feeds/vote/PopularVoteView.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "home/friends/OtherFriendsPage.h"
#include "home/hub/HomeHubNeighbours.h"
#include "home/profile/MyProfilePage.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "home/stone/WindowPageExpiredItemViewPopup.h"
#include "missions/loginbonus/WindowLoginBonusPage.h"
#include "missions/present/HomeWindowPagePresent.h"
#include "shop/ranch/RanchView.h"
#include "shop/stepup/ShopFirstPurchaseInductionWindow.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/pages/WindowPage.h"
#include "unit/pick/HomeWindowPageMyPageUnitSelect.h"

namespace {

// Brings up a complete client and a local server in one process, walks from the title to the home
// scene, then presses the home buttons by name and checks which page or state each one brings up.
// SetUp prepares the data, the server and the client, and asks for the boot scene; nothing moves
// after that until Pump steps the world. RunToHome, ExpectPageOf and ExpectStateOf are all built
// on Pump, so each waits by frames for a condition. The page and state helpers end back on the
// home screen, because the next press starts from there.
class HomeButtonsIntegration : public ::testing::Test {
 protected:
  // The order matters: bundles and news are written to the host folder the server is given, the
  // server starts before its address is read, and the settings are current before the client
  // wiring is installed. A failed ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    std::string error;
    const std::string settingsFile = (engine::testing::SourceRoot() / "data/settings/local.json").string();
    const auto built = devserver::BuildSampleBundles(engine::testing::SourceRoot() / "data/sample/assets", dir_ / "host",
                                                     "1", settingsFile);
    ASSERT_TRUE(built.ok) << (built.errors.empty() ? "" : built.errors.front());
    ASSERT_TRUE(devserver::FeedsApi::PublishNews(engine::testing::SourceRoot() / "data/sample/news", dir_ / "host", &error))
        << error;
    ASSERT_TRUE(server_.Start(&error)) << error;
    engine::Settings settings = engine::Settings::LoadFile(settingsFile);
    // The server's address is read only after Start, so it is laid over the local file's values
    // here. All three base URLs lead to the same server; the assets one ends in "/assets/" to
    // match the "/assets" prefix given to server_.
    settings.Overlay(nlohmann::json{{"server", {{"apiBaseUrl", server_.BaseUrl()}}},
                                    {"platform", {{"storeBaseUrl", server_.BaseUrl()}}},
                                    {"assets", {{"baseUrl", server_.BaseUrl() + "/assets/"}}}});
    engine::Settings::SetCurrent(settings);
    // Built before the board and the votes, which both register on the Api() it offers.
    host_ = std::make_unique<devserver::TitleRoadHost>(server_.Routes(), *server_.Accounts(),
                                                       settings.GetString("server.secrets.rsaSigningSecret"));
    ASSERT_TRUE(host_->Ready());
    board_ =
        std::make_unique<devserver::SugorokuApi>(host_->Api(), *server_.Accounts(), devserver::TitleRoad::SampleAccountId,
                                                 engine::testing::SourceRoot() / "data/sample/assets");
    store_ = std::make_unique<devserver::PlatformStore>(server_.Routes());
    // The campaign goes into the sample account before the client starts, so that it is already
    // there when the home screen first asks for it.
    ASSERT_TRUE(devserver::VotesApi::SeedCampaign(*server_.Accounts(), devserver::TitleRoad::SampleAccountId,
                                                  engine::testing::SourceRoot() / "data/sample/popular_vote.json", &error))
        << error;
    votes_ = std::make_unique<devserver::VotesApi>(host_->Api(), *server_.Accounts(), devserver::TitleRoad::SampleAccountId);
    store_->SetNickname(settings.GetString("platform.zuvLibrary.standIn.nickname"));
    engine::EngineRuntime::Install();
    boot_test::UseRepoResources();
    engine::Application::SetPersistentDataPath(dir_.string());
    ASSERT_TRUE(wiring_.Install(settings));
    BootScenes::Register();
    // Comes last: the runtime, the resources, the data path, the wiring and the scene
    // registrations must be in place when the boot scene is loaded.
    ASSERT_TRUE(engine::SceneManager::LoadScene("boot"));
  }
  // The server is stopped before its folder is deleted. The captured log is printed only for a
  // failed test, and the error_code overload keeps a failed removal from throwing out of the
  // teardown.
  void TearDown() override {
    server_.Stop();
    if (HasFailure()) {
      for (const auto& l : world_.Logs()) std::printf("log: %s\n", l.message.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Checks the condition before the first step and once more after the last, so a condition
  // already met costs no frame and one met by the final step still counts. Each frame also sleeps
  // 1 ms, which gives the server's answers real time to arrive: 3000 frames last at least 3
  // seconds. A condition that is never true makes it a plain wait of maxFrames frames, with the
  // result ignored.
  bool Pump(const std::function<bool()>& pred, int maxFrames = 8000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      world_.Step(1);
      wiring_.Poll();
      if (closeArrivalPopups_) CloseArrivalPopups();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  // The popups of the arrival, closed as the player closes them.
  static void CloseArrivalPopups() {
    for (const auto& page : engine::FindObjectsOfType<WindowPage>()) {
      // Pages still opening are left for a later frame, and pages already on their way out are not
      // closed a second time.
      if (page == nullptr || !page->gameObject()->activeInHierarchy() || page->IsOpening() || page->IsStartClosing() ||
          page->IsClosing()) {
        continue;
      }
      // The login bonus is moved on with OnSkip instead of Close. Nothing records that it was
      // handled, so it is skipped again on a later frame if it is still active and not yet
      // closing.
      if (auto bonus = engine::RefCast<WindowLoginBonusPage>(page)) {
        bonus->OnSkip();
        continue;
      }
      if (engine::RefCast<WindowPageExpiredItemViewPopup>(page) != nullptr ||
          engine::RefCast<WindowPageRewardItemViewBase>(page) != nullptr ||
          engine::RefCast<WindowAnnounceImagePopup>(page) != nullptr) {
        page->Close();
      }
    }
  }
  bool RunToHome() {
    bool shown = false;
    // The listener holds a reference to the local flag, so it has to be removed before this
    // function returns.
    HomeScene::SetShownListener([&shown](const std::string&) { shown = true; });
    const bool home = Pump([&shown] {
      if (shown) return true;
      engine::Ref<TitleScene> title = TitleScene::Current();
      // Touches the title with whatever it is waiting for at the moment, so the steps of the title
      // need not be listed here. This stops once the home scene has arrived, and the loop then
      // only waits for the shown signal.
      if (!HomeScene::Arrived() && title != nullptr && !title->WaitingFor().empty()) title->Touch(title->WaitingFor());
      return false;
    });
    HomeScene::SetShownListener(nullptr);
    return home;
  }
  // A page that is inactive, still opening or starting to close does not count, so waiting for a
  // non-null result waits until the opening is over. Returns null when no page qualifies.
  template <class T>
  static engine::Ref<T> OpenPage() {
    for (const auto& page : engine::FindObjectsOfType<T>()) {
      if (page != nullptr && page->gameObject()->activeInHierarchy() && !page->IsOpening() && !page->IsStartClosing())
        return page;
    }
    return nullptr;
  }
  // Looks under the controller's own "Buttons" child. Null means that either the object or its
  // Button component is missing; callers must check before use.
  static engine::Ref<engine::Button> HomeButton(const engine::Ref<HomeStateController>& home, const std::string& name) {
    engine::Transform* found = home->transform()->Find("Buttons/" + name);
    return found != nullptr ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
  }
  // Presses the button and waits for the page T to be open; closes it and waits until it is gone.
  template <class T>
  void ExpectPageOf(const engine::Ref<HomeStateController>& home, const std::string& name) {
    engine::Ref<engine::Button> button = HomeButton(home, name);
    ASSERT_NE(button, nullptr) << name;
    // Raises the click event directly, with no pointer input involved.
    button->onClick().Invoke();
    ASSERT_TRUE(Pump([] { return OpenPage<T>() != nullptr; }, 3000)) << name << " opened no " << typeid(T).name();
    OpenPage<T>()->Close();
    // A closed page may be destroyed or merely kept inactive; either one passes.
    ASSERT_TRUE(Pump([] { return engine::FindObjectOfType<T>() == nullptr || OpenPage<T>() == nullptr; }, 3000)) << name;
    // Thirty more frames let the closing settle before the next button is pressed.
    Pump([] { return false; }, 30);
  }
  // Here the button must lead to a state of the home scene instead of a page. The way back is
  // asked of the scene directly, since the home button under test is not part of the other state's
  // screen.
  void ExpectStateOf(const engine::Ref<HomeStateController>& home, const std::string& name, eHomeStateData state) {
    engine::Ref<HomeScene> scene = HomeScene::Current();
    engine::Ref<engine::Button> button = HomeButton(home, name);
    ASSERT_NE(button, nullptr) << name;
    button->onClick().Invoke();
    // The state may already be the new one while the change is still running, so both are checked;
    // asking for Home in the middle of a change would test something else.
    ASSERT_TRUE(Pump(
        [&] { return scene->GetStateManager()->GetNowState() == state && !scene->GetStateManager()->IsChanging(); }, 3000))
        << name;
    scene->ChangeState(eHomeStateData::Home);
    ASSERT_TRUE(Pump(
        [&] {
          return scene->GetStateManager()->GetNowState() == eHomeStateData::Home && !scene->GetStateManager()->IsChanging();
        },
        3000));
    Pump([] { return false; }, 200);
  }

  // Declaration order is relied on. dir_ comes before server_, whose options are made from it, and
  // the APIs come after server_, so they are destroyed before the routes and accounts they were
  // given. The process id in the folder name keeps parallel runs apart.
  engine::testing::World world_;
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("home-buttons-" + std::to_string(::getpid()));
  devserver::DevServer server_{devserver::DevServerOptions{0, dir_ / "host", "/assets", dir_ / "devserver"}};
  std::unique_ptr<devserver::TitleRoadHost> host_;
  std::unique_ptr<devserver::PlatformStore> store_;
  std::unique_ptr<devserver::SugorokuApi> board_;
  std::unique_ptr<devserver::VotesApi> votes_;
  ClientWiring wiring_;
  // True only for the arrival; the test turns it off before it opens pages of its own.
  bool closeArrivalPopups_ = true;
};

TEST_F(HomeButtonsIntegration, EveryButtonOfTheHomeScreenOpensItsScreen) {
  ASSERT_TRUE(RunToHome());
  // The arrival's popups come and go first.
  Pump([] { return false; }, 1500);
  engine::Ref<HomeScene> scene = HomeScene::Current();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->GetStateManager()->GetNowState(), eHomeStateData::Home);
  // The cast gives null if the current state has another controller. The same reference is used to
  // the end, also after visits to other states, so the test depends on the home controller and its
  // buttons outliving a state change.
  engine::Ref<HomeStateController> home =
      engine::RefCast<HomeStateController>(scene->GetStateManager()->NowStateController());
  ASSERT_NE(home, nullptr);
  // The sample's two home banners make four slides.
  const std::string line = DescribeHomeButtons(*home);
  EXPECT_NE(line.find("banners 4"), std::string::npos) << line;
  // From here on Pump closes nothing by itself, so a page stays up until the test has seen it and
  // closes it.
  closeArrivalPopups_ = false;

  // The state handler takes only states the home scene changes to: the mission button's binding
  // with other arguments.
  const engine::EventHandler change = engine::TemplateHandlers::Find("Home.Home.OnStateChangeButton");
  ASSERT_TRUE(static_cast<bool>(change));
  // The event needs a sender, and the mission button serves as one; its own click is not raised
  // here.
  const engine::Ref<engine::Component> sender(HomeButton(home, "MissionButton").get());
  ASSERT_NE(sender, nullptr);
  for (const char* state : {"7", "8", "x"}) {
    // A refused argument gives no signal to wait for, so 60 frames are run and the state must
    // still be Home with no change under way.
    change(engine::EventCall{sender, nullptr, state, {}});
    Pump([] { return false; }, 60);
    EXPECT_EQ(scene->GetStateManager()->GetNowState(), eHomeStateData::Home) << state;
    EXPECT_FALSE(scene->GetStateManager()->IsChanging()) << state;
  }
  // The counterpart of the refused values: the same handler and sender with "11" do reach Mission,
  // so the refusals above do not come from a handler that ignores everything.
  change(engine::EventCall{sender, nullptr, "11", {}});
  EXPECT_TRUE(Pump([&] { return scene->GetStateManager()->GetNowState() == eHomeStateData::Mission; }, 3000));
  scene->ChangeState(eHomeStateData::Home);
  ASSERT_TRUE(Pump(
      [&] {
        return scene->GetStateManager()->GetNowState() == eHomeStateData::Home && !scene->GetStateManager()->IsChanging();
      },
      3000));
  Pump([] { return false; }, 200);

  // An ASSERT inside these helpers leaves only the helper, so the remaining buttons are still
  // tried after a failure, and a page left open by one may then disturb the next.
  ExpectPageOf<HomeWindowPageNews>(home, "NoticeButton");
  ExpectPageOf<HomeWindowPagePresent>(home, "PresentButton");
  ExpectPageOf<HomeWindowPageBattleLog>(home, "BattleLogButton");
  ExpectPageOf<OtherFriendsPage>(home, "FriendButton");
  ExpectPageOf<MyProfilePage>(home, "ProfileButton");
  ExpectPageOf<WindowPurchaseBase>(home, "ShopButton");
  ExpectPageOf<ShopFirstPurchaseInductionWindow>(home, "FirstPurchaseButton");
  ExpectPageOf<HomeWindowPageMyPageUnitSelect>(home, "UnitSelectButton");
  ExpectPageOf<OtherOptionPage>(home, "OptionButton");
  // The sample's running events show their buttons.
  ExpectPageOf<BingoPage>(home, "BingoCampaignButton");
  ExpectPageOf<SugorokuStageSelect>(home, "SugorokuEventButton");
  ExpectPageOf<PopularVoteView>(home, "PopularVoteButton");
  ExpectPageOf<pav::ui::ranch::RanchView>(home, "RanchButton");
  ExpectStateOf(home, "MissionButton", eHomeStateData::Mission);
  ExpectStateOf(home, "StoryButton", eHomeStateData::Story);
  ExpectStateOf(home, "MenuButton", eHomeStateData::Menu);
  // Back from the Menu state, a state button still changes the state.
  ExpectStateOf(home, "MissionButton", eHomeStateData::Mission);
}

}  // namespace
