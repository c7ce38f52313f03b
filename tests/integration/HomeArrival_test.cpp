// Arriving on the home screen against the stand-in server: the day-change road and the usual road
// with the popups they open, in order, each closed by the player as it comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <typeinfo>
#include <vector>

#include "LocalClientFixture.h"
#include "account/mirror/UserData.h"
#include "boot/BootScenes.h"
#include "boot/BootTestSupport.h"
#include "boot/ClientWiring.h"
#include "boot/title/TitleScene.h"
#include "devserver/DevServer.h"
#include "devserver/HomeItemApi.h"
#include "devserver/PlatformStore.h"
#include "devserver/SampleBundles.h"
#include "devserver/SugorokuApi.h"
#include "devserver/TitleRoad.h"
#include "devserver/TitleRoadHost.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "feeds/announce/WindowAnnounceImagePopup.h"
#include "home/HomeScene.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "home/stone/WindowPageExpiredItemViewPopup.h"
#include "missions/loginbonus/WindowLoginBonusPage.h"
#include "ui/pages/WindowPage.h"

namespace {

class HomeArrivalIntegration : public LocalClientFixture {
 protected:
  HomeArrivalIntegration() : LocalClientFixture("home-arrival", true) {}
  void SetUp() override {
    StartServer();
    if (HasFatalFailure()) return;
    devserver::AccountLoad account = server_.Accounts()->Load(devserver::TitleRoad::SampleAccountId);
    ASSERT_EQ(account.status, devserver::AccountLoadStatus::Ok);
    devserver::HomeItemApi::AddExpiringLots(account.document, static_cast<std::int64_t>(std::time(nullptr)));
    ASSERT_TRUE(server_.Accounts()->Save(devserver::TitleRoad::SampleAccountId, account.document));
    // The board game's session query of the day-change road.
    board_ =
        std::make_unique<devserver::SugorokuApi>(host_->Api(), *server_.Accounts(), devserver::TitleRoad::SampleAccountId,
                                                 engine::testing::SourceRoot() / "data/sample/assets");
    StartClient();
  }
  // Steps the world; every page that has finished opening is noted once and closed, as the
  // player would close it.
  void AfterStep() override {
    wiring_.Poll();
    CloseOpenPopups();
  }
  void CloseOpenPopups() {
    if (!closing_) return;
    for (const auto& page : engine::FindObjectsOfType<WindowPage>()) {
      if (page == nullptr || !page->gameObject()->activeInHierarchy() || page->IsOpening() || page->IsStartClosing() ||
          page->IsClosing()) {
        continue;
      }
      // The login bonus of the day comes first; skipped as the road skips it.
      if (auto bonus = engine::RefCast<WindowLoginBonusPage>(page)) {
        if (seen_.count(page.get()) > 0) continue;
        seen_.insert(page.get());
        popups_.push_back("login bonus");
        bonus->OnSkip();
        continue;
      }
      const bool expired = engine::RefCast<WindowPageExpiredItemViewPopup>(page) != nullptr;
      const bool reward = engine::RefCast<WindowPageRewardItemViewBase>(page) != nullptr;
      const bool announce = engine::RefCast<WindowAnnounceImagePopup>(page) != nullptr;
      if (!expired && !reward && !announce) continue;
      popups_.push_back(expired    ? "expiring lots"
                        : announce ? "announcement images"
                                   : "reward " + page->gameObject()->name());
      page->Close();
    }
  }

  std::unique_ptr<devserver::SugorokuApi> board_;
  bool closing_ = true;
  std::set<const void*> seen_;
  std::vector<std::string> popups_;
};

TEST_F(HomeArrivalIntegration, TheDayChangeRoadShowsItsPopupsInOrderAndTheUsualRoadNoneOfTheDaysOnes) {
  ASSERT_TRUE(RunToHome());
  // The day-change road: the login bonus, the shared-defeat rewards, the lots expiring within
  // seven days (the sample's two), the announcement images not yet seen, then the flagged enhance
  // reward, checked off on the server.
  ASSERT_TRUE(Pump([this] { return Count("/api/reminder/flag/checkoff") == 1 && popups_.size() >= 5; }, 6000));
  ASSERT_GE(popups_.size(), 5u);
  EXPECT_EQ(popups_[0], "login bonus");
  // The shared-defeat event's rewards of the day, confirmed with the login scene.
  EXPECT_EQ(popups_[1], "reward RewardItemViewPopup(Clone)");
  EXPECT_EQ(Count("/api/event/subdue_raid/confirm"), 1);
  EXPECT_EQ(popups_[2], "expiring lots");
  EXPECT_EQ(popups_[3], "announcement images");
  EXPECT_NE(popups_[4].find("Event_CharacterEnhanceRewardItemsViewPopup"), std::string::npos) << popups_[4];
  EXPECT_EQ(Count("/api/purchase/vcr/record/list"), 1);
  EXPECT_TRUE(Pump([] { return UserData::Instance()->FlaggedReminderState.Reminders().empty(); }, 600));
  const devserver::AccountLoad stored = server_.Accounts()->Load(devserver::TitleRoad::SampleAccountId);
  EXPECT_TRUE(stored.document.value("flag_reminders", nlohmann::ordered_json::array()).empty());

  // The usual road: back to Home from another state lists no lots and shows no reward again.
  engine::Ref<HomeScene> scene = HomeScene::Current();
  ASSERT_NE(scene, nullptr);
  const std::size_t before = popups_.size();
  scene->ChangeState(eHomeStateData::Unit);
  ASSERT_TRUE(Pump([&] { return scene->GetStateManager()->GetNowState() == eHomeStateData::Unit; }, 3000));
  scene->ChangeState(eHomeStateData::Home);
  ASSERT_TRUE(Pump([&] { return scene->GetStateManager()->GetNowState() == eHomeStateData::Home; }, 3000));
  frame_pump::RunFrames(
      world_, [this] { AfterStep(); }, 300);
  EXPECT_EQ(popups_.size(), before);
  EXPECT_EQ(Count("/api/purchase/vcr/record/list"), 1);
  EXPECT_EQ(Count("/api/reminder/flag/checkoff"), 1);
}

}  // namespace
