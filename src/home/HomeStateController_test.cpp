/*
 * Drives the home state through a real state manager and checks which server requests and entry
 * flows ran, in what order, and where a failure cuts them off. The pipeline tests share one
 * fixture: a command is entered, the world is stepped until the change has ended, and the call
 * lists recorded by the two doubles are compared. Further tests call hooks of the controller
 * directly, open the first-purchase window in a world with pages, or run the static period and
 * mission rules over small tables of cases.
 */
#include "home/HomeStateController.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/core/ServiceLocator.h"
#include "home/HomeTestSupport.h"
#include "home/cHomeUnitPlayer.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/MicroMaintenance.h"
#include "shop/stepup/ShopFirstPurchaseInductionWindow.h"
#include "shop/window/ShopPages.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using home_test::HomeWorld;

// A state manager with the Home controller and a plain Unit controller registered.
class HomePipeline : public ::testing::Test {
 protected:
  HomePipeline() {
    // The object is switched off before the component is added, so the controller starts out on an
    // inactive object. The Unit object below is made the same way.
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Home_Home");
    obj->SetActive(false);
    home = obj->AddComponent<HomeStateController>();
    manager->RegisterState(eHomeStateData::Home, home);
    engine::Ref<engine::GameObject> unitObj = engine::GameObject::Create("Home_Unit");
    unitObj->SetActive(false);
    // Unit gives the tests somewhere else to go, so that Home can be left and entered again.
    manager->RegisterState(eHomeStateData::Unit, unitObj->AddComponent<HomeStateController>());
  }

  // Runs one whole state change: the command is handed over, one fixed update lets the manager act
  // on it, and the world steps until the manager is idle. Two more frames pass before the caller
  // looks at the results. A failed ASSERT_TRUE leaves only this helper, not the test that called
  // it.
  void Enter(WindowStateManager::Cmd cmd) {
    manager->ChangeState(std::move(cmd));
    manager->ActFixedUpdate();
    ASSERT_TRUE(w.scenes.world.StepUntil([this] { return !manager->IsChanging(); }));
    w.scenes.world.Step(2);
  }
  void EnterHome() { Enter(std::make_shared<HomeStateController::StateCmd>()); }

  // Declared first, so the services are bound before the manager and the controllers are made.
  HomeWorld w;
  std::shared_ptr<WindowStateManager> manager = std::make_shared<WindowStateManager>();
  engine::Ref<HomeStateController> home;
};

TEST_F(HomePipeline, AsksTheServerInOrderAndEndsWithTheAfterEntryFlow) {
  EnterHome();
  // One follower page is the default of the scripted server, so the list ends with page 0.
  EXPECT_EQ(w.server->calls, (std::vector<std::string>{"visit", "maintenance", "favors", "presents", "followers 0"}));
  // The 0 in "present badge 0" is the scripted number of presents, passed on from the server's
  // answer to the badge.
  EXPECT_EQ(w.neighbours->calls,
            (std::vector<std::string>{"banners", "event banners", "tutorial step", "story badge", "special favour", "bingo",
                                      "unit shift", "board game", "popular vote", "ranch", "present badge 0",
                                      "battle-log badge", "after entry"}));
  EXPECT_FALSE(home->LoadingStopped());
  EXPECT_EQ(manager->GetNowState(), eHomeStateData::Home);
  // The loading cover was up for the change and is down again.
  EXPECT_EQ(w.scenes.services.covers->CoverCount(CoverType::LoadingUnit), 0);
}

TEST_F(HomePipeline, TheEntrySetsTheSalesButtonUpWhenTheScreenHasOne) {
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("ShopSalesPeriodButton", home->transform());
  home->m_shopSalesPeriodButton = obj->AddComponent<ShopSalesPeriodButton>();
  home->m_shopSalesPeriodButton->m_button = obj->AddComponent<engine::Button>();
  home->m_shopSalesPeriodButton->m_OffImage = engine::GameObject::Create("Off", obj->transform());
  // Starts inactive, so finding it active afterwards proves that the entry switched it on.
  home->m_shopSalesPeriodButton->m_OffImage->SetActive(false);
  EnterHome();
  // No sale runs: the button hides with its off image and cannot be pressed.
  EXPECT_FALSE(obj->activeSelf());
  // activeSelf reads the image's own flag, which can be true although its parent, the button, is
  // hidden.
  EXPECT_TRUE(home->m_shopSalesPeriodButton->m_OffImage->activeSelf());
  EXPECT_FALSE(home->m_shopSalesPeriodButton->m_button->interactable());
}

TEST_F(HomePipeline, AFailedStepStopsThePipelineThere) {
  struct Case {
    const char* failing;
    const char* lastDone;      // the last flow that ran
    const char* firstSkipped;  // a flow of a later step
  };
  // The failing request splits the flows in two. With "presents" failing, everything up to "ranch"
  // has run and the battle-log badge has not. No flow comes before the maintenance request, hence
  // the nullptr.
  const Case cases[] = {
      {"maintenance", nullptr, "banners"},
      {"favors", "story badge", "special favour"},
      {"presents", "ranch", "battle-log badge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    // The world lives through all three cases; without clearing, Called would find entries of the
    // case before.
    w.server->calls.clear();
    w.neighbours->calls.clear();
    w.server->failing = {c.failing};
    // Home is left first because a Home command given while Home is shown does not run the
    // pipeline again.
    Enter(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Unit));
    EnterHome();
    EXPECT_TRUE(home->LoadingStopped());
    if (c.lastDone != nullptr) {
      EXPECT_TRUE(w.neighbours->Called(c.lastDone));
    }
    EXPECT_FALSE(w.neighbours->Called(c.firstSkipped));
    EXPECT_FALSE(w.neighbours->Called("after entry"));
    // The follower list is the last request, so a failure at any of the three earlier ones must
    // keep it from being asked.
    EXPECT_EQ(w.server->Count("followers 0"), 0);
    // The state is entered all the same: the access manager shows its own dialogs.
    EXPECT_EQ(manager->GetNowState(), eHomeStateData::Home);
  }
}

TEST_F(HomePipeline, AHomeTutorialStepRunsNoAfterEntryFlow) {
  // Makes TutorialStepAction report that a step ran. The rest of the pipeline still goes on to the
  // battle-log badge; just the closing flow is left out.
  w.neighbours->tutorialStep = true;
  EnterHome();
  EXPECT_TRUE(w.neighbours->Called("tutorial step"));
  EXPECT_TRUE(w.neighbours->Called("battle-log badge"));
  EXPECT_FALSE(w.neighbours->Called("after entry"));
  EXPECT_FALSE(w.neighbours->Called("after day change"));
}

TEST_F(HomePipeline, TheFollowerListStopsOnAFailedPageAndIsFreshOnlyAfterAWholeList) {
  w.server->followerPages = 3;
  // Page 0 succeeds and names page 1 as the next; page 1 fails, so page 2 is not asked for and no
  // timestamp is written.
  w.server->failing = {"followers 1"};
  EnterHome();
  EXPECT_EQ(w.server->Count("followers 0"), 1);
  EXPECT_EQ(w.server->Count("followers 1"), 1);
  EXPECT_EQ(w.server->Count("followers 2"), 0);
  EXPECT_FALSE(ClientTime::TryGetTimestamp(HomeStateController::UpdateFollowersTimestampKey).has_value());

  // Next entry asks again, gets the whole list and keeps it fresh for five minutes.
  w.server->failing.clear();
  Enter(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Unit));
  EnterHome();
  // The call list was not cleared, so this single call belongs to the second entry.
  EXPECT_EQ(w.server->Count("followers 2"), 1);
  EXPECT_TRUE(ClientTime::TryGetTimestamp(HomeStateController::UpdateFollowersTimestampKey).has_value());
  Enter(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Unit));
  EnterHome();
  // Entries one and two each asked for page 0. The third finds the list still fresh, so the count
  // stays at 2.
  EXPECT_EQ(w.server->Count("followers 0"), 2);
}

TEST_F(HomePipeline, AnAddedActionOfHomeWhileHomeIsShownRunsWithoutThePipeline) {
  EnterHome();
  // An unchanged number of requests after the next command shows that the pipeline did not start
  // again.
  const std::size_t calls = w.server->calls.size();
  Enter(std::make_shared<HomeStateController::StateCmd>(HomeStateController::AddState::OpenFriendSearch));
  EXPECT_TRUE(w.neighbours->Called("friend search"));
  EXPECT_EQ(w.server->calls.size(), calls);
  // A plain jump command of Home carries its added action too.
  Enter(std::make_shared<HomeStateCmd>(HomeStateCmd::AddState::OpenProfile));
  EXPECT_TRUE(w.neighbours->Called("profile"));
}

TEST_F(HomePipeline, TheOneSecondTimerFiresOnceForALongFrameAndRestartsAtZero) {
  // The 0.7 s beyond the full second is dropped. Were it carried over, the next 0.5 s would make
  // 1.2 s and fire again; instead the timer stands at 0.5 and fires only when the second 0.5
  // brings it to exactly 1.
  home->UpdateSecondTimer(1.7f);
  EXPECT_EQ(std::count(w.neighbours->calls.begin(), w.neighbours->calls.end(), "battle-log badge"), 1);
  EXPECT_EQ(home->SecondTimer(), 0.f);
  home->UpdateSecondTimer(0.5f);
  EXPECT_EQ(std::count(w.neighbours->calls.begin(), w.neighbours->calls.end(), "battle-log badge"), 1);
  home->UpdateSecondTimer(0.5f);
  // The board-game look is refreshed by the same timer, so its 2 counts both firings: the long
  // frame and the two halves.
  EXPECT_EQ(std::count(w.neighbours->calls.begin(), w.neighbours->calls.end(), "board-game look"), 2);
}

TEST_F(HomePipeline, HidingTheInterfaceOverTheUnitDetailHidesTheHomeUnitToo) {
  EnterHome();
  engine::GameObject* unit = home->m_homeUnit->gameObject();
  // With no unit detail open, hiding the interface leaves the unit in view and offers the button
  // that brings the interface back.
  home->ActSetActiveUI(false);
  EXPECT_TRUE(unit->activeSelf());
  EXPECT_TRUE(home->m_showUiButton->activeSelf());
  w.neighbours->unitDetailOpen = true;
  home->ActSetActiveUI(false);
  EXPECT_FALSE(unit->activeSelf());
  EXPECT_FALSE(home->m_showUiButton->activeSelf());
  // Showing the interface again restores the unit too, and the show button stays hidden because it
  // is of use only while the interface is gone.
  home->ActSetActiveUI(true);
  EXPECT_TRUE(unit->activeSelf());
  EXPECT_FALSE(home->m_showUiButton->activeSelf());
}

class HomeFirstPurchase : public ::testing::Test {
 protected:
  HomeFirstPurchase() : player(masterdata_test::MasterDataPlayerFake::Install()) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    RegisterShopTemplateTypes();
    ServiceLocator::Bind<IShopPages>(std::make_shared<ShopPages>());
    w.LoadMessages({{eMessage::SHOP_FIRST_PURCHASE_INDUCTION, "first", "hello {0}"}});
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Home_Home");
    obj->SetActive(false);
    home = obj->AddComponent<HomeStateController>();
  }
  ~HomeFirstPurchase() override {
    // The closed categories live in a singleton, so they are emptied here to keep a closed stone
    // shop out of later tests.
    MicroMaintenance::Instance()->SetClosed({}, {}, {});
    ServiceLocator::Unbind<IShopPages>();
  }

  uipages_test::PageWorld w;
  std::shared_ptr<masterdata_test::MasterDataPlayerFake> player;
  engine::Ref<HomeStateController> home;
};

TEST_F(HomeFirstPurchase, TheInvitationOpensAtItsDefaultOrderUnlessTheStoneShopIsClosed) {
  // Only the stone shop is closed, through the sub-category list; the other two lists stay empty.
  MicroMaintenance::Instance()->SetClosed({}, {MicroMaintenance::SubCategory::StoneShop}, {});
  home->OnOpenShopFirstPurchaseWindow();
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<ShopFirstPurchaseInductionWindow>(), nullptr);
  EXPECT_NE(w.pages->FindPageType<WindowMessagePopup>(), nullptr) << "the maintenance dialog instead";

  MicroMaintenance::Instance()->SetClosed({}, {}, {});
  home->OnOpenShopFirstPurchaseWindow();
  w.Settle();
  engine::Ref<ShopFirstPurchaseInductionWindow> window = w.pages->FindPageType<ShopFirstPurchaseInductionWindow>();
  // ASSERT rather than EXPECT, since the lines below dereference the window.
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->BaseOrder(), ShopFirstPurchaseInductionWindow::DefaultOrder);
  EXPECT_EQ(window->ParentType(), WindowPageManager::ParentType::TopPopup);
}

TEST(HomePeriods, AnOpenPeriodHasNowInsideItsBounds) {
  engine::testing::World world;
  // Read once, so that all cases are built around the same moment; the margins of ten seconds
  // leave room for the clock moving on during the test.
  const int64_t now = ClientTime::ToUnixTimestamp(ClientTime::Now());
  struct Case {
    int64_t start, end;
    bool open;
  };
  // A bound of 0 leaves its side open: {0, 0} is open at any time, {now + 10, 0} has not begun and
  // {0, now - 10} is over.
  for (const Case& c : {Case{now - 10, now + 10, true}, Case{0, 0, true}, Case{now + 10, 0, false}, Case{0, now - 10, false},
                        Case{now - 10, 253402300799, true}}) {
    pav::api::PeriodInfo info;
    info.period = pav::api::Period{c.start, c.end};
    EXPECT_EQ(HomeStateController::IsOpenPeriod(info), c.open) << c.start << ".." << c.end;
  }
}

TEST(HomeBeginnerNotice, OnlyAnAchievedStartDashPanelMissionCounts) {
  engine::testing::World world;
  auto mission = [](int id, eMissionType category) {
    auto row = std::make_shared<cMissionData>();
    row->id = id;
    row->category = category;
    return row;
  };
  struct Case {
    eMissionType category;
    MissionStatus status;
    bool notice;
  };
  for (const Case& c : {Case{eMissionType::StartDashPanel, MissionStatus::Achieved, true},
                        Case{eMissionType::StartDashPanel, MissionStatus::Received, false},
                        Case{eMissionType::StartDashPanel, MissionStatus::InProgress, false},
                        Case{eMissionType::Daily, MissionStatus::Achieved, false}}) {
    // Mission 1 is achieved in each case but of the Normal category, so it must not raise the
    // notice by itself. Mission 2 alone decides: it needs both the StartDashPanel category and the
    // Achieved status, and a reward already received no longer counts.
    UserData::Instance()->MissionState =
        MissionState({std::make_shared<MissionItemState>(mission(1, eMissionType::Normal), MissionStatus::Achieved),
                      std::make_shared<MissionItemState>(mission(2, c.category), c.status)},
                     {});
    EXPECT_EQ(HomeStateController::CheckNoticeStartDashPanelMission(), c.notice) << static_cast<int>(c.category);
  }
  // An account without missions gives no notice. The reset also removes the last case from the
  // shared user data.
  UserData::Instance()->MissionState = MissionState();
  EXPECT_FALSE(HomeStateController::CheckNoticeStartDashPanelMission());
}

}  // namespace
