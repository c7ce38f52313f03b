// The Home screen's banner carousel, badges, timers and buttons against a loaded account.

#include "home/hub/HomeHubNeighbours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/carousel/Carousel.h"
#include "home/HomeTestSupport.h"
#include "home/hub/HomeButtons.h"
#include "home/hub/HomeHubScreen.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "masterdata/tables/GalleryDataBase.h"
#include "masterdata/tables/MovieLinkDataBase.h"
#include "quest/stories/StoryDataBaseTables.h"

namespace {

using home_test::HomeWorld;

// Banners served from memory, answered at once.
class MemoryBannerRepository : public IBannerDataRepository {
 public:
  // The callbacks run before this call returns, and one call runs only one of the two, so a test
  // can check the carousel right after asking for it, with no frames stepped.
  void UpdateAsync(std::function<void(IBannerDataRepository&)> onComplete,
                   std::function<void(std::exception_ptr)> onError) override {
    if (fail) {
      if (onError) onError(std::make_exception_ptr(std::runtime_error("no banners")));
      return;
    }
    if (onComplete) onComplete(*this);
  }
  // Hands back the list exactly as the test set it, other locations included, so leaving those out
  // is up to the code under test.
  std::vector<BannerData> GetTermBannerDataList() override { return banners; }

  std::vector<BannerData> banners;
  bool fail = false;
};

BannerData HubBanner(int id, BannerLocation location = BannerLocation::HomeTopRight, std::string image = "") {
  cBannerData row;
  row.id = id;
  row.location = location;
  row.imagePath = std::move(image);
  return BannerData(row);
}

// The cap of 999 leaves room for the largest amount used here, 500.
cWalletTemplate HubWallet(int id, const char* category, const char* name) {
  cWalletTemplate t;
  t.id = id;
  t.category = category;
  t.name = name;
  t.val_cap = 999;
  return t;
}

// Must be made current before a test asks about a picture address, because the allowed hosts are
// read from these settings. Only one host is listed.
nlohmann::json HubSettings() {
  const int stream[8] = {5, 3, 7, 11, 3, 5, 11, 7};
  // Turns text into numbers: each character code is multiplied by the stream entry for its index,
  // which repeats every 8 characters, and then 1 is added. A character with code 65 at index 0
  // becomes 65 * 5 + 1 = 326, and at index 9 it becomes 65 * 3 + 1 = 196.
  const auto table = [&stream](const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size(); ++i) out.push_back(static_cast<unsigned char>(text[i]) * stream[i % 8] + 1);
    return out;
  };
  return {{"platform", {{"openUrl", {{"allowedHosts", {"banners.example.com"}}}}}},
          {"secrets",
           {{"save",
             {{"keyTable", table("HubKey456789abcdefghijklmnopqrst")},
              {"ivTable", table("HubIV!#$%&*+-=?@^_~ABCDEFGHIJKLM")},
              {"divisors", {3, 7, 5, 11}}}}}}};
}

// Builds a Home screen by hand, with the badges, carousel and fields these tests touch, and swaps
// the two static banner hooks for ones answered from memory.
class HomeHub : public ::testing::Test {
 protected:
  HomeHub() {
    // Taken before the hook is replaced below, so that the destructor can put the real fetcher
    // back.
    savedFetcher = HomeHubNeighbours::BannerPictureFetcher();
    engine::Settings::SetCurrent(engine::Settings(HubSettings()));
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Home_Home");
    home = obj->AddComponent<HomeStateController>();
    screen = HomeHubScreen::Of(*home);
    // Badges start hidden, so one that shows later was lit by the call under test. A test that
    // needs the opposite start has to switch its badge on first.
    auto badge = [&obj](const char* name) {
      engine::Ref<engine::GameObject> b = engine::GameObject::Create(name, obj->transform());
      b->SetActive(false);
      return b;
    };
    screen->NoticeNumber = badge("NoticeNumber");
    screen->StoryNumber = badge("StoryNumber");
    screen->SubMenuNumber = badge("SubMenuNumber");
    screen->BeginnerNumber = badge("BeginnerNumber");
    screen->m_ranchBadge = badge("RanchBadge");
    home->m_presentNumber = badge("PresentNumber");
    home->m_battleLogUnreadBadge = badge("BattleLogUnreadBadge");
    home->m_beginnerPanelMissionButton = badge("BeginnerPanelMissionButton");
    engine::Ref<engine::GameObject> banner = engine::GameObject::Create("Banner", obj->transform());
    screen->m_bannerCarousel = banner->AddComponent<Carousel>();
    screen->m_bannerSource = engine::GameObject::Create("Item", banner->transform());
    screen->m_bannerSource->AddComponent<engine::Button>();
    // Reads the member at each call through the captured fixture, so changes a test makes to the
    // repository apply to the next carousel build.
    HomeHubNeighbours::BannerRepositoryFactory() = [this] { return repository; };
    // Answers at once and records the address before deciding the outcome, so failed fetches are
    // listed in fetched as well. An address containing "missing" fails; others give a 64 by 32
    // picture.
    HomeHubNeighbours::BannerPictureFetcher() = [this](const std::string& url, HomeHubNeighbours::PictureDone done) {
      fetched.push_back(url);
      if (url.find("missing") != std::string::npos) {
        done(std::nullopt, "status 404");
      } else {
        done(engine::TextureMetadata{64, 32, {}, {}}, "");
      }
    };
    wallets = engine::GameObject::Create("Wallets")->AddComponent<cWalletManager>();
  }
  // Both hooks are static and outlive the fixture they captured, so they must be replaced here or
  // a later call would use a destroyed object. The gallery and movie tables are shared instances
  // too, and rows left in them could light the sub-menu badge in the next test.
  ~HomeHub() override {
    HomeHubNeighbours::BannerRepositoryFactory() = nullptr;
    HomeHubNeighbours::BannerPictureFetcher() = savedFetcher;
    GalleryDataBase::Instance()->Clear();
    MovieLinkDataBase::Instance()->Clear();
  }

  // Replaces the whole banner list instead of adding to it, and leaves the fail flag as it was.
  void ShowBanners(std::vector<BannerData> banners) {
    repository->banners = std::move(banners);
    hub.ShowBanners(*home);
  }
  bool CarouselShown() const { return screen->m_bannerCarousel->gameObject()->activeSelf(); }

  // Declared first, so it is built before the other members and destroyed after them; the
  // constructor body can already create objects in its world.
  HomeWorld w;
  HomeHubNeighbours hub;
  engine::Ref<HomeStateController> home;
  engine::Ref<HomeHubScreen> screen;
  engine::Ref<cWalletManager> wallets;
  std::shared_ptr<MemoryBannerRepository> repository = std::make_shared<MemoryBannerRepository>();
  std::vector<std::string> fetched;
  HomeHubNeighbours::PictureFetcher savedFetcher;
};

TEST_F(HomeHub, TheCarouselDoublesExactlyTwoBannersAndShowsOnlyItsLocation) {
  struct Case {
    int banners;
    int slides;
    bool dummy;
  };
  for (const Case& c : {Case{1, 1, false}, Case{2, 4, true}, Case{3, 3, false}}) {
    std::vector<BannerData> list;
    // Ids differ between cases (100, then 200 and 201, then 300 to 302), so no case can pass by
    // keeping the slides of the one before.
    for (int i = 0; i < c.banners; ++i) list.push_back(HubBanner(100 * c.banners + i));
    // Another location is never shown here.
    list.push_back(HubBanner(99, BannerLocation::News));
    // The list holds one banner more than the case counts. With one Home banner it has two
    // entries, yet one slide is expected, which shows that the location filter comes before the
    // doubling.
    ShowBanners(list);
    EXPECT_TRUE(CarouselShown()) << c.banners;
    EXPECT_EQ(screen->m_bannerCarousel->ContentCount(), c.slides) << c.banners;
    EXPECT_EQ(screen->m_bannerCarousel->UseDummy(), c.dummy) << c.banners;
    EXPECT_FALSE(screen->m_bannerSource->activeSelf());
  }
}

TEST_F(HomeHub, TheSameIdsInOrderKeepTheSlidesAnotherOrderRebuildsAndNoneHides) {
  ShowBanners({HubBanner(1), HubBanner(2), HubBanner(3)});
  // A copy of the references, so the later comparisons are about the identity of the slide objects
  // and not just their number.
  const std::vector<engine::Ref<engine::GameObject>> first = screen->m_bannerItems;
  ShowBanners({HubBanner(1), HubBanner(2), HubBanner(3)});
  EXPECT_EQ(screen->m_bannerItems, first) << "an unchanged list keeps its slides";
  ShowBanners({HubBanner(2), HubBanner(1), HubBanner(3)});
  ASSERT_EQ(screen->m_bannerItems.size(), 3u);
  EXPECT_NE(screen->m_bannerItems[0], first[0]) << "another order is rebuilt";
  ShowBanners({});
  EXPECT_FALSE(CarouselShown());
  EXPECT_EQ(screen->m_bannerCarousel->ContentCount(), 0);
  // A failed update leaves the carousel hidden too.
  ShowBanners({HubBanner(1)});
  // The carousel has to be showing here, or the hidden state checked after the failure would prove
  // nothing.
  ASSERT_TRUE(CarouselShown());
  repository->fail = true;
  // Calls the hub directly, so the repository still holds banner 1. The carousel therefore hides
  // because of the error and not because the list is empty.
  hub.ShowBanners(*home);
  EXPECT_FALSE(CarouselShown());
}

TEST_F(HomeHub, OnlyHttpsBannerPicturesOfAnAllowedHostAreFetchedAndARefusalIsAnEmptySlide) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The upper-case host passes, so case does not matter when hosts are compared. The last address
  // has the right scheme but no host at all.
  for (const Case& c : {Case{"https://banners.example.com/a.png", true}, Case{"https://BANNERS.example.com/a.png", true},
                        Case{"http://banners.example.com/a.png", false}, Case{"https://evil.example.net/a.png", false},
                        Case{"https://user@banners.example.com/a.png", false},
                        Case{"ftp://banners.example.com/a.png", false}, Case{"https://", false}}) {
    EXPECT_EQ(HomeHubNeighbours::BannerPictureRefusal(c.url).empty(), c.allowed) << c.url;
  }
  ShowBanners({HubBanner(1, BannerLocation::HomeTopRight, "https://banners.example.com/ok.png"),
               HubBanner(2, BannerLocation::HomeTopRight, "http://banners.example.com/plain.png"),
               HubBanner(3, BannerLocation::HomeTopRight, "https://banners.example.com/missing.png")});
  // The plain http address never reaches the fetcher, while the missing one does and fails there.
  EXPECT_EQ(fetched,
            (std::vector<std::string>{"https://banners.example.com/ok.png", "https://banners.example.com/missing.png"}));
  ASSERT_EQ(screen->m_bannerItems.size(), 3u);
  std::vector<bool> shown;
  for (const auto& slide : screen->m_bannerItems) {
    engine::Ref<engine::RawImage> raw = slide->GetComponentInChildren<engine::RawImage>(true);
    ASSERT_NE(raw, nullptr);
    shown.push_back(raw->enabled());
  }
  // Refused and failed pictures end the same way: the slide keeps its place in the carousel, with
  // its image component disabled.
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
}

TEST_F(HomeHub, TheSubMenuBadgeFollowsUnviewedPicturesFirstAndThenBoxesInAnyWallet) {
  ShowBanners({});
  EXPECT_FALSE(HomeHubNeighbours::ShowSubMenuNumOf(*home));
  EXPECT_FALSE(screen->SubMenuNumber->activeSelf());
  // A box in one wallet; a notice naming only another wallet keeps the badge.
  wallets->UpdateWallet({std::make_shared<const cWalletData>(HubWallet(71, "lootbox", "box_a"), 1)});
  // Names wallet 72 only. The badge must stay lit by wallet 71, so an update has to merge into the
  // held wallets and not replace them.
  wallets->UpdateWallet({std::make_shared<const cWalletData>(HubWallet(72, "point", "gold"), 500)});
  hub.ShowSubMenuNum(*home);
  EXPECT_TRUE(screen->SubMenuNumber->activeSelf());
  // The box count drops to 0 while wallet 72 still holds 500, so the badge going out also shows
  // that a point wallet does not count.
  wallets->UpdateWallet({std::make_shared<const cWalletData>(HubWallet(71, "lootbox", "box_a"), 0)});
  hub.ShowSubMenuNum(*home);
  EXPECT_FALSE(screen->SubMenuNumber->activeSelf());
  // An unviewed gallery picture lights it whatever the wallets hold.
  auto table = std::make_shared<cGalleryDataTable>();
  cGalleryData row;
  row.id = 5;
  row.date = "2024/05/01 00:00:00";
  table->table.push_back(row);
  GalleryDataBase::Instance()->SetTable(table);
  // The box wallet is at 0 by now, so both the returned true and the lit badge come from the
  // gallery row alone.
  EXPECT_TRUE(HomeHubNeighbours::ShowSubMenuNumOf(*home));
  EXPECT_TRUE(screen->SubMenuNumber->activeSelf());
}

TEST_F(HomeHub, BadgesFollowTheLoadedAccount) {
  UserData& user = *UserData::Instance();
  // Presents.
  hub.ShowPresentBox(*home, 3);
  EXPECT_TRUE(home->m_presentNumber->activeSelf());
  // The badge only tells zero from non-zero; the log line is where the count itself can be
  // checked.
  EXPECT_TRUE(w.scenes.world.HasLog("プレゼント数設定 = 3"));
  hub.ShowPresentBox(*home, 0);
  EXPECT_FALSE(home->m_presentNumber->activeSelf());
  // Stories: an unlocked unread unit story lights the badge, a read one does not.
  StoryDataBaseTables::Tables tables;
  auto units = std::make_shared<UnitStoryDataTable>();
  UnitStoryData row;
  row.id = 11;
  units->table.push_back(row);
  tables.unit = units;
  StoryDataBaseTables::Instance()->SetTables(tables);
  // Id 11 matches the unit row set above, which pairs the account's story state with its master
  // data.
  auto story = std::make_shared<Story>(static_cast<int>(StoryState::StoryCategory::Unit), 11, "unit_11");
  story->isUnlock = true;
  user.StoryState.Update({story});
  hub.ShowStoryNum(*home);
  EXPECT_TRUE(screen->StoryNumber->activeSelf());
  // The account state shares this same story object, so the change counts without another Update
  // call.
  story->IsAlreadyRead = true;
  hub.ShowStoryNum(*home);
  EXPECT_FALSE(screen->StoryNumber->activeSelf());
  // The beginner badge: an achieved start-dash panel mission.
  auto mission = std::make_shared<cMissionData>();
  mission->id = 2;
  mission->category = eMissionType::StartDashPanel;
  user.MissionState = MissionState({std::make_shared<MissionItemState>(mission, MissionStatus::Achieved)}, {});
  HomeHubNeighbours::ShowBeginnerNotice(*home);
  EXPECT_TRUE(screen->BeginnerNumber->activeSelf());
  // An empty state replaces the achieved mission, so the next call has to switch the badge off and
  // not merely leave it alone.
  user.MissionState = MissionState();
  HomeHubNeighbours::ShowBeginnerNotice(*home);
  EXPECT_FALSE(screen->BeginnerNumber->activeSelf());
  // No battle-log revision and nothing unread.
  hub.UpdateBattleLogUnreadBadge(*home);
  EXPECT_FALSE(home->m_battleLogUnreadBadge->activeSelf());
}

TEST_F(HomeHub, TheRanchBadgeKeepsItsTemplateStateForTheFirstSecondThenFollowsTheRanch) {
  // The fixture hides this badge. Showing it first makes an untouched badge distinguishable from
  // one updated by a tick, which would hide it.
  screen->m_ranchBadge->SetActive(true);
  ServerData::FarmingModule ranch;
  ranch.start_time = ClientTime::Now();
  ranch.RanchMaxTimeSpan = engine::TimeSpan::FromHours(1);
  UserData::Instance()->SetFarming(ranch);
  hub.StartRanchBadgeTimer(*home);
  // Starting again while the timer runs must not disturb the timing checked below.
  hub.StartRanchBadgeTimer(*home);
  w.scenes.world.StepSeconds(0.8f);
  EXPECT_TRUE(screen->m_ranchBadge->activeSelf()) << "the template's state within the first second";
  // Brings the total to 0.8 + 0.4 = 1.2 seconds, just past the first tick. The ranch began moments
  // ago with a one-hour term, so that tick hides the badge.
  w.scenes.world.StepSeconds(0.4f);
  EXPECT_FALSE(screen->m_ranchBadge->activeSelf()) << "the ranch is not over its term";
  // Two hours into a one-hour term, the ranch is over, and the next tick should light the badge.
  ranch.start_time = ClientTime::Now() - engine::TimeSpan::FromHours(2);
  UserData::Instance()->SetFarming(ranch);
  w.scenes.world.StepSeconds(1.1f);
  EXPECT_TRUE(screen->m_ranchBadge->activeSelf());
  // The timer ends with the controller.
  engine::Destroy(home->gameObject());
  // Nothing is checked afterwards: the step covers more than one tick interval, and the test
  // passes if no tick trips over the destroyed controller.
  w.scenes.world.StepSeconds(1.1f);
}

TEST_F(HomeHub, StateButtonsChangeNothingWithoutTheHomeSceneOrForANumberThatIsNoState) {
  auto manager = std::make_shared<WindowStateManager>();
  manager->RegisterState(eHomeStateData::Home, home);
  // The numbers 7 to 10 are tried without the Home scene, while -1 and 99 lie outside the states.
  for (int state : {7, 8, 9, 10, -1, 99}) {
    HomeButtons::OnStateChangeButton(*home, state);
    EXPECT_FALSE(manager->IsChanging()) << state;
  }
}

TEST_F(HomeHub, TwoQuickBeginnerPressesStartOneFlow) {
  auto source = std::make_shared<masterdata_test::MemorySource>();
  PanelMissionFrameDataTable frames;
  PanelMissionFrameData frame;
  frame.id = 1;
  frame.mission_category = eMissionType::StartDashPanel;
  frame.get_period_key = "start_dash";
  // The two dates span the present, so the frame itself counts as current and the outcome depends
  // on the server's answer about the period.
  frame.startDate = "2020/01/01 00:00:00";
  frame.endDate = "2099/01/01 00:00:00";
  frames.table.push_back(frame);
  source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_MISSION_PANEL_FRAME), frames);
  pav::database::DataBaseManager::SetSource(source);
  engine::Ref<pav::database::DataBaseManager> db =
      engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
  auto load = CoroutineRunner::Run(db->LoadAsync<PanelMissionFrameDataTable>(
      std::string(pav::database::DataBaseManager::FILE_NAME_MISSION_PANEL_FRAME), nullptr));
  // The frame table must be loaded before the first press. A null routine counts as finished.
  ASSERT_TRUE(w.scenes.world.StepUntil([&] { return load == nullptr || !load->IsRunning(); }));

  HomeButtons::OnBeginnerPanelMissionButton(*home);
  // Pressed with no step in between, while the first flow still has its open flag set, so this
  // press must be ignored.
  HomeButtons::OnBeginnerPanelMissionButton(*home);
  // The flag going back to false marks the end of the flow; 200 limits the wait so a stuck flow
  // fails the test.
  ASSERT_TRUE(w.scenes.world.StepUntil([this] { return !screen->m_isOpenPanelMission; }, 200));
  EXPECT_EQ(w.server->Count("period start_dash 0"), 1);
  // No open period: the button hides and a later press may start the flow again.
  EXPECT_FALSE(home->m_beginnerPanelMissionButton->activeSelf());
  HomeButtons::OnBeginnerPanelMissionButton(*home);
  ASSERT_TRUE(w.scenes.world.StepUntil([this] { return !screen->m_isOpenPanelMission; }, 200));
  // The server's count keeps adding up: 1 from the first flow plus 1 from this press. A flag left
  // set would have kept it at 1.
  EXPECT_EQ(w.server->Count("period start_dash 0"), 2);
  // The source is static, so it is cleared to keep this test's table away from later tests.
  pav::database::DataBaseManager::SetSource(nullptr);
}

}  // namespace
