// The user-data load and the quest road through the typed methods against the stand-in server's
// account store.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "account/states/Prefs.h"
#include "account/states/social/FriendState.h"
#include "devserver/ApiHost.h"
#include "devserver/DevServer.h"
#include "devserver/GameAccountApi.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/ServerRequestService.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"
#include "server/api/transport/HttpSender.h"
#include "server/records/client/GachaResponseData.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Token and password are handed to both the server and the client in SetUp; a mismatch would make
// the calls fail.
constexpr const char* kToken = "Tok-Account-Load-3";
constexpr const char* kPassword = "account-load-aes-password";
constexpr const char* kAccount = "player-one";

// The stored account that each test starts from. The expected values below come from here: 30
// stamina, units 11 and 12, one quest with one win in two tries, and 100 gold as its reward.
const char* kDocument = R"({
  "player": {"player_code": "P1", "nickname": "Rin", "tutorial": 4},
  "modules": {"stamina": [{"section": "basic", "amount": 30, "capacity": 50}],
              "experience": [{"section": "basic", "exp": 120, "level": 3}]},
  "units": [{"instance_id": 11, "card_id": 101, "gear_set": {}}, {"instance_id": 12, "card_id": 102, "gear_set": {}}],
  "compositions": [{"section": "unit_deck", "no": 1, "label": "A", "slots": [], "exdata": ""}],
  "wallets": [{"category": "money", "name": "gold", "val": 500}],
  "items": [{"id": "item.a", "val": 1}, {"id": "item.b", "val": 2}, {"id": "item.c", "val": 3}],
  "stories": [{"id": "story.1.main.1", "is_already_read": true}],
  "quests": [{"category": 1, "section": 1, "quest_id": 1001, "wins": 1, "tries": 2}],
  "quest_rewards": {"1001": {"rank_exp": 10, "gold": 100}},
  "zuv_premium": {"is_obtained": true, "benefits": {"year": 2026, "month": 5, "rewards": []}},
  "gacha_ids": ["gacha.a", "gacha.b"],
  "gacha_stamp_records": [{"id": "7", "step": 2, "cell_index": 1, "in_progress": true}]
})";

// Keeps what the preference and friend setters were given.
class KeepingTarget : public RecordingAccountSyncTarget {
 public:
  // The base class still records the call; the copy here is what the preference test compares with
  // what it wrote.
  void UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>& value) override {
    RecordingAccountSyncTarget::UpdatePrefs(value);
    prefs = value;
  }
  void UpdateFriendState(const FriendState& state) override {
    RecordingAccountSyncTarget::UpdateFriendState(state);
    // Keeps just the number of friends per call, so each page of a followed list adds one entry.
    friends.push_back(static_cast<int>(state.Friends().size()));
  }
  std::vector<std::shared_ptr<Prefs>> prefs;
  std::vector<int> friends;
};

// Runs the typed methods of the access manager against a server that keeps its accounts in a
// folder of its own. Answers land in target_, which stands in for the client's account state,
// while the server's side can be read back through its account store.
class AccountLoadIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock value gives each test a folder of its own, so no test sees what another has saved.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("account-load-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    server_ = std::make_unique<devserver::DevServer>(devserver::DevServerOptions{0, {}, "/assets", dataDir_});
    api_ = std::make_unique<devserver::ApiHost>(server_->Routes());
    // The account is stored before the game API is set up for it, so that the first request
    // already finds a document.
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, nlohmann::ordered_json::parse(kDocument)));
    game_ = std::make_unique<devserver::GameAccountApi>(*api_, *server_->Accounts(), kAccount);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    engine::Settings settings =
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
    // Laid over the file's settings after Start, and before the transport settings are taken from
    // them.
    settings.Overlay(engine::Settings::Parse(R"({"server":{"apiBaseUrl":")" + server_->BaseUrl() + R"("}})"));
    engine::Settings::SetCurrent(settings);
    api_->SetAesPassword(kPassword);
    api_->SetExpectedToken(kToken);
    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kPassword));
    pav::api::Configuration::ApiKeyExtra()["x-sl-token"] = kToken;
    auto sender = std::make_shared<pav::api::EngineHttpSender>(http_);
    client_ = std::make_shared<pav::api::PavServerRequestService>(
        sender, pav::api::TransportSettings::FromSettings(settings), std::make_shared<engine::di::MessageBus>());
    manager_ = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
    manager_->SetClient(client_);
    manager_->SetURL(server_->BaseUrl());
    ServiceLocator::Bind<IAccountSyncTarget>(target_);
  }
  void TearDown() override {
    // The server is stopped before its data folder goes, and the error code overload keeps a
    // failed removal from throwing out of TearDown.
    server_->Stop();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // Runs one typed call to its end; false when it failed or did not end.
  bool Run(const std::function<ServerAccessManager::Handle(ServerAccessManager::ErrorCallback)>& call) {
    bool failed = false;
    auto handle = call([&](std::exception_ptr e) {
      failed = true;
      ADD_FAILURE() << DescribeException(e);
    });
    // An empty handle means that the manager did not take the request on, so there is nothing to
    // wait for.
    if (!handle) return false;
    // Each round sleeps a millisecond, so a call has at least eight seconds to end.
    for (int i = 0; i < 8000 && !handle->IsCompleted(); ++i) {
      world_.world.Step(1);
      http_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A handle can be completed although the call failed, so the error flag is checked as well.
    return handle->IsCompleted() && !failed;
  }

  uipages_test::PageWorld world_;
  engine::net::HttpClient http_;
  std::filesystem::path dataDir_;
  // The API host is built from this server's routes and the game API from both, so these three
  // members must keep their order; they are destroyed in reverse.
  std::unique_ptr<devserver::DevServer> server_;
  std::unique_ptr<devserver::ApiHost> api_;
  std::unique_ptr<devserver::GameAccountApi> game_;
  std::shared_ptr<pav::api::PavServerRequestService> client_;
  engine::Ref<ServerAccessManager> manager_;
  std::shared_ptr<KeepingTarget> target_ = std::make_shared<KeepingTarget>();
};

TEST_F(AccountLoadIntegration, TheUserDataLoadFillsTheMirror) {
  // No success callback is needed: the manager passes the parsed answer to target_, and the checks
  // read it there. This one answer brings the player code, the tutorial step and the stamina.
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetPlayer(nullptr, onError); }));
  ASSERT_TRUE(target_->metaData);
  EXPECT_EQ(target_->OwnPlayerCode(), std::optional<std::string>("P1"));
  EXPECT_EQ(target_->metaData->TutorialProgress, 4);
  ASSERT_TRUE(target_->stamina);
  EXPECT_EQ(target_->stamina->stamina, 30);

  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetUnits(nullptr, onError); }));
  ASSERT_EQ(target_->units.size(), 2u);
  EXPECT_EQ(target_->units[1]->invId, 12);
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetTeams(nullptr, onError); }));
  EXPECT_EQ(target_->teams.size(), 1u);
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetWallets(nullptr, onError); }));
  ASSERT_EQ(target_->wallets.size(), 1u);
  // The id is put together from the stored category and name, money and gold.
  EXPECT_EQ(target_->wallets[0].rid, "wallet.money.gold");
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetItems(nullptr, onError); }));
  EXPECT_EQ(target_->items.size(), 3u);
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetStories(1, nullptr, onError); }));
  ASSERT_TRUE(target_->storyState);
  EXPECT_EQ(target_->storyState->Count(), 1u);

  std::vector<std::string> tokens;
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->GetQuests(
        0, 0, 50, [&](auto r) { tokens.push_back(r->seqToken.value_or("?")); }, onError);
  }));
  ASSERT_EQ(target_->quests.size(), 1u);
  EXPECT_EQ(target_->quests[0].questId, 1001);
  // One entry shows that the callback ran once, and its empty text that no further page follows.
  EXPECT_EQ(tokens, std::vector<std::string>{""});
}

TEST_F(AccountLoadIntegration, TheHomePreferencesWrittenAreReadBackThroughTheTypedMethods) {
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetPlayer(nullptr, onError); }));
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetPrefs(nullptr, onError); }));
  // The account document has no preferences, and that must arrive as an empty list and not as an
  // error.
  EXPECT_TRUE(target_->prefs.empty()) << "nothing is stored yet";
  HomePrefs home;
  // The values differ from the defaults, so a round trip that lost them would show in the
  // comparison below.
  ASSERT_TRUE(home.TryUpdate(R"({"fav_unit_card":102,"my_page_unit_cards":[102,101],"home_prefs_ver":2})"));
  ASSERT_TRUE(Run([&](auto onError) { return manager_->UpdatePrefs(home, nullptr, onError); }));
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetPrefs(nullptr, onError); }));
  ASSERT_EQ(target_->prefs.size(), 1u);
  ASSERT_NE(target_->prefs[0], nullptr);
  EXPECT_EQ(target_->prefs[0]->Category(), std::optional<std::string>("home_favorite"));
  // Comparing the whole JSON covers each field the record writes, without naming them one by one.
  EXPECT_EQ(target_->prefs[0]->ToJson(), home.ToJson());

  bool texted = false;
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->UpdateSocialUserText(
        "player.bio", "hello", [&](auto) { texted = true; }, onError);
  }));
  EXPECT_TRUE(texted);
  // The player is loaded again so that the text checked comes from the server and not from the
  // call that set it.
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetPlayer(nullptr, onError); }));
  // Both levels are optional, so they are checked before Bio is read.
  ASSERT_TRUE(target_->metaData && target_->metaData->PlayerText);
  EXPECT_EQ(target_->metaData->PlayerText->Bio, "hello");
}

TEST_F(AccountLoadIntegration, TheLotteryPremiumAndFollowAnswersParseAsTheirRecords) {
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetPlayer(nullptr, onError); }));
  // Optional so that a field missing from the answer fails the check instead of passing for false.
  std::optional<bool> obtained;
  int month = 0;
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->GetZuvPremiumBenefits(
        [&](auto r) {
          obtained = r->isObtained;
          month = r->month;
        },
        onError);
  }));
  EXPECT_EQ(obtained, true);
  EXPECT_EQ(month, 5);
  std::vector<std::string> ids;
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->GetGachaList([&](auto r) { ids = r->gachaIds.value_or(std::vector<std::string>{}); }, onError);
  }));
  EXPECT_EQ(ids, (std::vector<std::string>{"gacha.a", "gacha.b"}));
  std::vector<pav::api::GachaStampRecord> stamps;
  ASSERT_TRUE(Run([&](auto onError) {
    // Asks for 7 and 8 while only 7 is stored: an unknown id is left out of the answer and causes
    // no error. The ids go out as numbers and come back as text.
    return manager_->GetGachaStampRecordList(
        {7, 8}, [&](auto r) { stamps = r->records.value_or(std::vector<pav::api::GachaStampRecord>{}); }, onError);
  }));
  ASSERT_EQ(stamps.size(), 1u);
  EXPECT_EQ(stamps[0].id, "7");
  EXPECT_EQ(stamps[0].step, 2);
  EXPECT_TRUE(stamps[0].in_progress);

  // 30 followed players: a page of 25 and the rest after the token.
  auto stored = server_->Accounts()->Load(kAccount);
  ASSERT_EQ(stored.status, devserver::AccountLoadStatus::Ok);
  nlohmann::ordered_json follows = nlohmann::ordered_json::array();
  for (int i = 1; i <= 30; ++i) {
    follows.push_back({{"text", {{"name", "F" + std::to_string(i)}, {"bio", ""}}},
                       {"profile",
                        {{"format_ver", 1},
                         {"player_code", "F" + std::to_string(i)},
                         {"rank", 1},
                         {"fav_unit_card", 101},
                         {"fav_unit_skin", 0},
                         {"followers", 0},
                         {"login_at", 0}}},
                       {"rental_units", {{"format_ver", 1}}},
                       {"is_follower", false},
                       {"is_following", true},
                       {"linked_at", 0}});
  }
  stored.document["follows"] = follows;
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, stored.document));
  std::string token;
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->GetFollowFriends([&](auto r) { token = r->sequenceToken.value_or(""); }, onError);
  }));
  // With 30 players stored, the first page cannot hold them all, so a token for the next one must
  // come back.
  ASSERT_FALSE(token.empty());
  // Starts as "?" so that the empty token of the last page cannot be confused with a callback that
  // never ran.
  std::string last = "?";
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->GetFollowFriendsByToken(
        token, [&](auto r) { last = r->sequenceToken.value_or(""); }, onError);
  }));
  EXPECT_EQ(last, "");
  // Each page's players reach the mirror, which merges them.
  EXPECT_EQ(target_->friends, (std::vector<int>{25, 5}));
}

TEST_F(AccountLoadIntegration, QuestStartAndFinishRoundTripAndCountTheWin) {
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetPlayer(nullptr, onError); }));
  // The id given out at the start is what ties the finish call to this run.
  std::string txid;
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->StartQuest(
        1001, 1, std::nullopt, 0, [&](auto r) { txid = r->txid; }, onError);
  }));
  ASSERT_FALSE(txid.empty());
  std::optional<std::int64_t> gold;
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->FinishQuest(
        txid, "COMPLETE", 3, 0, {}, [&](auto r) { gold = r->gold; }, onError);
  }));
  // Comes from the quest_rewards entry for quest 1001.
  EXPECT_EQ(gold, 100);
  EXPECT_EQ(game_->FinishedRuns(), 1);
  auto saved = server_->Accounts()->Load(kAccount);
  ASSERT_EQ(saved.status, devserver::AccountLoadStatus::Ok);
  // Read from the server's store and not from the client: the document began with 1 win and 2
  // tries, and one finished run adds one to each.
  EXPECT_EQ(saved.document["quests"][0]["wins"], 2);
  EXPECT_EQ(saved.document["quests"][0]["tries"], 3);
}

TEST_F(AccountLoadIntegration, AFinishedQuestsBattleLogIsUploadedUnderItsTeamLogKey) {
  ASSERT_TRUE(Run([&](auto onError) { return manager_->GetPlayer(nullptr, onError); }));
  std::string txid;
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->StartQuest(
        1001, 1, std::nullopt, 0, [&](auto r) { txid = r->txid; }, onError);
  }));
  std::optional<std::string> teamLogKey;
  ASSERT_TRUE(Run([&](auto onError) {
    return manager_->FinishQuest(
        txid, "COMPLETE", 3, 0, {}, [&](auto r) { teamLogKey = r->team_log_key; }, onError);
  }));
  // Stops the test here if no key came back, because the upload below reads the value without
  // another check.
  ASSERT_TRUE(teamLogKey);
  std::optional<std::string> logFileName;
  ASSERT_TRUE(Run([&](auto onError) {
    // The upload is filed under the key of the run just finished, so finishing has to come first.
    return manager_->PutBattleLog(
        1001, "COMPLETE", 3, 12, 12, R"({"frames":[]})", *teamLogKey, [&](auto r) { logFileName = r->logFileName; },
        onError);
  }));
  // The data folder is new for each test, so this is the first log and gets number 1.
  EXPECT_EQ(logFileName, std::optional<std::string>("log-1"));
  EXPECT_EQ(game_->StoredLogs(), 1);
}

}  // namespace
