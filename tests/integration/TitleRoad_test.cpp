// The title road against the stand-in server: platform login, player initialisation, the master
// data and the user-data requests through the access manager, to the home stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>
#include <thread>

#include "LocalClientFixture.h"
#include "account/mirror/UserData.h"
#include "boot/BootScenes.h"
#include "boot/BootTestSupport.h"
#include "boot/ClientWiring.h"
#include "boot/title/TitleAccountSummary.h"
#include "boot/title/TitleScene.h"
#include "devserver/DevServer.h"
#include "devserver/PlatformStore.h"
#include "devserver/TitleRoad.h"
#include "devserver/TitleRoadHost.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "foundation/core/cConstData.h"
#include "home/HomeScene.h"
#include "masterdata/quest/QuestDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"

namespace {

class TitleRoadIntegration : public LocalClientFixture {
 protected:
  TitleRoadIntegration() : LocalClientFixture("title-road", false) {}
  void SetUp() override {
    StartServer();
    if (HasFatalFailure()) return;
    StartClient([this] {
      engine::Application::SetVersion("2.4.1");
      TitleScene::SetStageListener([this](const std::string& s) { stages_.push_back(s); });
    });
  }
  void PrintOnFailure() override {
    for (const auto& s : stages_) std::printf("stage: %s\n", s.c_str());
    for (const auto& c : wiring_.Link().Services()->Calls) std::printf("call: %s\n", c.c_str());
  }
  // Taps every target the title waits for, as a player would.
  bool RunToArrival() {
    return Pump([] {
      if (HomeScene::Arrived()) return true;
      engine::Ref<TitleScene> title = TitleScene::Current();
      if (title != nullptr && !title->WaitingFor().empty()) title->Touch(title->WaitingFor());
      return false;
    });
  }

  std::vector<std::string> stages_;
};

TEST_F(TitleRoadIntegration, TheRoadLogsInLoadsTheAccountPageByPageAndReachesHome) {
  ASSERT_TRUE(RunToArrival());
  EXPECT_EQ(host_->Login().Logins(), 1);
  EXPECT_EQ(host_->Road().Initializations(), 1);
  const std::vector<std::string> paths = Paths();
  auto at = [&](const std::string& p) { return std::find(paths.begin(), paths.end(), p) - paths.begin(); };
  ASSERT_NE(at("/api/player/get"), static_cast<long>(paths.size()));
  EXPECT_LT(at("/api/player/init"), at("/api/player/get"));
  EXPECT_LT(at("/api/player/get"), at("/api/unit/all"));
  EXPECT_LT(at("/api/unit/all"), at("/api/wallet/all"));
  // 150 items in pages of 100: the first page and one follow-up.
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/item/list"), 1);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/item/list/continue"), 1);

  // The lists with a request service go to the server: three counter ranges, the sale periods,
  // the lent units and the skins; the bundle version is asked for before the login, by the boot
  // and again by the title after its logo.
  struct Count {
    const char* path;
    long times;
  };
  for (const Count& c :
       {Count{"/api/asset_bundle/version", 2}, Count{"/api/social/rental_units", 1}, Count{"/api/limit/list/seq_start", 3},
        Count{"/api/period/list/seq_start", 1}, Count{"/api/skin/all", 1}}) {
    EXPECT_EQ(std::count(paths.begin(), paths.end(), c.path), c.times) << c.path;
  }
  EXPECT_LT(at("/api/asset_bundle/version"), at("/api/player/init"));
  EXPECT_LT(at("/api/wallet/all"), at("/api/limit/list/seq_start"));
  EXPECT_LT(at("/api/limit/list/seq_start"), at("/api/period/list/seq_start"));
  EXPECT_LT(at("/api/quest/record/list"), at("/api/skin/all"));

  // The premium benefits, the preferences, the lottery list and the followed players (30 in
  // pages of 25) come from the server; the home preferences are repaired once and the unnamed
  // player gets a name and a bio. No lottery has a stamp card, so no stamp records are asked for.
  for (const Count& c : {Count{"/api/vip/zuv_premium/benefits", 1}, Count{"/api/prefs/list", 1}, Count{"/api/prefs/set", 1},
                         Count{"/api/gacha/list", 1}, Count{"/api/social/follow/list", 1},
                         Count{"/api/social/follow/list/continue", 1}, Count{"/api/social/user_text/update", 2},
                         Count{"/api/gacha/stamp_record/list", 0}, Count{"/api/sales/sp_favor/list", 1}}) {
    EXPECT_EQ(std::count(paths.begin(), paths.end(), c.path), c.times) << c.path;
  }
  EXPECT_LT(at("/api/player/get"), at("/api/vip/zuv_premium/benefits"));
  EXPECT_LT(at("/api/vip/zuv_premium/benefits"), at("/api/prefs/list"));
  EXPECT_LT(at("/api/prefs/list"), at("/api/unit/all"));
  EXPECT_LT(at("/api/period/list/seq_start"), at("/api/sales/sp_favor/list"));
  EXPECT_LT(at("/api/sales/sp_favor/list"), at("/api/gacha/list"));
  EXPECT_LT(at("/api/quest/record/list"), at("/api/social/follow/list"));
  EXPECT_LT(at("/api/social/follow/list/continue"), at("/api/skin/all"));
  // What the server now holds: the repaired home preferences keep the favourite, and the texts.
  auto stored = server_.Accounts()->Load(devserver::TitleRoad::SampleAccountId);
  ASSERT_EQ(stored.status, devserver::AccountLoadStatus::Ok);
  const auto home = nlohmann::ordered_json::parse(stored.document["prefs"]["home_favorite"].get<std::string>());
  EXPECT_EQ(home["fav_unit_card"], 1001);
  EXPECT_EQ(home["my_page_unit_cards"], nlohmann::ordered_json::array({1001}));
  EXPECT_EQ(home["home_prefs_ver"], 2);
  EXPECT_EQ(stored.document["player_text"]["bio"], "よろしくお願いします");

  // The versions the client sends: the application's version with each bundle-version request;
  // with the platform login its identification text, that version and the bundle version it holds.
  EXPECT_EQ(host_->Road().AskedBy(), (std::vector<std::string>{"2.4.1", "2.4.1"}));
  const devserver::PlatformLogin::Versions login = host_->Login().LastLogin();
  EXPECT_EQ(login.cv, ServerAccessManager::ZuvLoginClientText);
  EXPECT_EQ(login.cvr, "2.4.1");
  EXPECT_EQ(login.ab, host_->Road().BundleVersion());

  TitleAccount& account = wiring_.Link().Services()->Account();
  EXPECT_EQ(account.UnitCount, 3);
  EXPECT_EQ(account.DeckCount, 2);
  EXPECT_EQ(account.TutorialProgress, 9999);
  // An unnamed player takes the platform nickname and the default bio.
  EXPECT_EQ(account.Name, engine::Settings::Current().GetString("platform.zuvLibrary.standIn.nickname"));
  EXPECT_EQ(account.Bio, "よろしくお願いします");
  ASSERT_FALSE(account.Wallets.empty());
  EXPECT_NE(std::find_if(account.Wallets.begin(), account.Wallets.end(), [](const auto& w) { return w.second == 1500; }),
            account.Wallets.end());
}

TEST_F(TitleRoadIntegration, AnAccountWithItsTextsAndHomeCardsIsNotWrittenAgain) {
  auto stored = server_.Accounts()->Load(devserver::TitleRoad::SampleAccountId);
  ASSERT_EQ(stored.status, devserver::AccountLoadStatus::Ok);
  stored.document["prefs"]["home_favorite"] = R"({"fav_unit_card":1002,"my_page_unit_cards":[1002,1003]})";
  stored.document["player_text"] = {{"name", "Rin"}, {"bio", "hello"}};
  ASSERT_TRUE(server_.Accounts()->Save(devserver::TitleRoad::SampleAccountId, stored.document));

  ASSERT_TRUE(RunToArrival());
  const std::vector<std::string> paths = Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/prefs/list"), 1);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/prefs/set"), 0);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/social/user_text/update"), 0);
  TitleAccount& account = wiring_.Link().Services()->Account();
  EXPECT_EQ(account.Name, "Rin");
  EXPECT_EQ(account.Bio, "hello");
  EXPECT_EQ(account.MyPageUnitCardIds, (std::vector<int>{1002, 1003}));
  EXPECT_EQ(account.FavoriteUnitCardId, 1002);
}

TEST_F(TitleRoadIntegration, AFailedBootVersionRequestLeavesNoDialogAndKeepsTheStoredVersion) {
  cConstData::AbVer() = "0";
  server_.Faults().Add("/api/asset_bundle/version", devserver::Fault::Status(500).Once());
  ASSERT_TRUE(Pump([] { return TitleScene::Current() != nullptr && TitleScene::Current()->WaitingFor() == "logo"; }));
  EXPECT_EQ(cConstData::AbVer(), "0");
  EXPECT_TRUE(engine::FindObjectsOfType<WindowConnectionErrorPopupPage>(true).empty());
  ASSERT_TRUE(RunToArrival());
  EXPECT_TRUE(engine::FindObjectsOfType<WindowConnectionErrorPopupPage>(true).empty());
  // The title asked again and the home was reached with the version it was told.
  const std::vector<std::string> paths = Paths();
  EXPECT_GE(std::count(paths.begin(), paths.end(), "/api/asset_bundle/version"), 2);
  EXPECT_NE(cConstData::AbVer(), "0");
  // The name the title sent is the mirror's name.
  ASSERT_NE(UserData::Instance()->MetaData, nullptr);
  ASSERT_TRUE(UserData::Instance()->MetaData->PlayerText.has_value());
  EXPECT_EQ(UserData::Instance()->MetaData->PlayerText->Name, wiring_.Link().Services()->Account().Name);
  EXPECT_FALSE(UserData::Instance()->MetaData->PlayerText->Name.empty());
}

TEST_F(TitleRoadIntegration, TheQuestRecordsAreLoadedPageByPageFollowingTheQuestListsToken) {
  // 250 records in pages of 100: the first page and two follow-ups, each named by the last answer's token.
  auto stored = server_.Accounts()->Load(devserver::TitleRoad::SampleAccountId);
  ASSERT_EQ(stored.status, devserver::AccountLoadStatus::Ok);
  nlohmann::ordered_json quests = nlohmann::ordered_json::array();
  for (int i = 0; i < 250; ++i)
    quests.push_back({{"category", 1}, {"section", 1}, {"quest_id", 2001 + i}, {"wins", i % 3}, {"tries", 3}});
  stored.document["quests"] = quests;
  ASSERT_TRUE(server_.Accounts()->Save(devserver::TitleRoad::SampleAccountId, stored.document));

  ASSERT_TRUE(RunToArrival());
  const std::vector<std::string> paths = Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/quest/record/list"), 1);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/quest/record/list/continue"), 2);
  for (int id : {2001, 2100, 2101, 2201, 2250}) {
    auto record = QuestDataBase::Instance()->GetPlayerQuest(id);
    ASSERT_NE(record, nullptr) << id;
    EXPECT_EQ(record->wins, (id - 2001) % 3) << id;
  }
}

}  // namespace
