// The bingo page against the stand-in server: the server draws and pays,
// the client's sheet, receipts and wallet follow its answers.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

#include "FramePump.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "boot/CanvasManager.h"
#include "devserver/ApiHost.h"
#include "devserver/BingoApi.h"
#include "devserver/DevServer.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "events/bingo/BingoPage.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/shop/cWalletTemplateTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/ServerAccessManager.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "ui/icons/IconTemplateTypes.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Drives the bingo page through one paid draw with client and server in the same process. The
// fixture saves an account whose sheet is one cell short of three lines, starts the server, then
// builds the client's transport, managers and tables against its address. Pump() steps the world
// and polls the HTTP client in turn, so answers reach the page while a test waits. The test queues
// the cell to draw in draws_, works the page's buttons, and compares the client's sheet with the
// account document the server stored.
constexpr const char* kEventsToken = "Tok-Bingo-Pass-5";
constexpr const char* kEventsPassword = "bingo-pass-aes-password-5";
using EventsJson = nlohmann::ordered_json;

// Reads one sample asset file into a shared table of type T. Parsing runs with exceptions off, so
// a missing file, which reads as empty text, and broken JSON both end as nullptr instead of a
// throw. The same nullptr comes back when the asset cannot be read as T.
template <class T>
std::shared_ptr<T> EventsSampleTable(const std::string& name) {
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data" / name);
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return nullptr;
  std::vector<std::string> errors;
  auto table = engine::ScriptableAsset(name, doc["type"].get<std::string>(), doc["data"]).As<T>(&errors);
  return table != nullptr ? std::make_shared<T>(*table) : nullptr;
}

// The members are destroyed in reverse order: bingo_ goes before the api_ it was built on, and
// api_ before the server_ whose routes it took. Keep that order when adding members.
class BingoIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's data, and the
    // remove_all below clears what an earlier run with the same id may have left.
    root_ = std::filesystem::temp_directory_path() / ("bingo_it_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    devserver::DevServerOptions options;
    options.dataDir = root_;
    server_ = std::make_unique<devserver::DevServer>(options);
    api_ = std::make_unique<devserver::ApiHost>(server_->Routes());
    api_->SetAesPassword(kEventsPassword);
    api_->SetExpectedToken(kEventsToken);
    // The sheet has six cells a row, so a cell's index is row * 6 + column: cell 30 is row 5,
    // column 0. The diagonal steps by -5 from there: 30, 25, 20, 15, 10, 5.
    EventsJson card = devserver::BingoApi::SampleBingo()[0];
    // Row 5 and column 0 miss only the bottom-left cell 30, which also ends the Slash diagonal.
    for (int i : {0, 6, 12, 18, 24, 31, 32, 33, 34, 35, 25, 20, 15, 10, 5}) card["open_indexes"].push_back(i);
    // Three tickets and zero gold are the starting point for the balances checked at the end of
    // the test.
    ASSERT_TRUE(server_->Accounts()->Save(
        "p1",
        EventsJson{{"player", {{"player_code", "P-1"}}},
                   {"wallets", EventsJson::array({EventsJson{{"category", "bingo"}, {"name", "ticket_9801"}, {"val", 3}},
                                                  EventsJson{{"category", "bingo"}, {"name", "dupli_9801"}, {"val", 0}},
                                                  EventsJson{{"category", "point"}, {"name", "gold"}, {"val", 0}}})},
                   {"bingo", EventsJson::array({card})}}));
    // The server asks this function for the drawn cell. Queued draws are used up front first, and
    // an empty queue gives cell 1, so a test must fill draws_ before it presses the button.
    bingo_ = std::make_unique<devserver::BingoApi>(*api_, *server_->Accounts(), "p1", [this] {
      const int cell = draws_.empty() ? 1 : draws_.front();
      if (!draws_.empty()) draws_.pop_front();
      return cell;
    });
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;

    engine::Settings settings =
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
    // The server's base URL is read after Start() has succeeded and laid over the file's settings,
    // so the client talks to this server and not to the address in local.json.
    settings.Overlay(engine::Settings::Parse(R"({"server":{"apiBaseUrl":")" + server_->BaseUrl() + R"("}})"));
    engine::Settings::SetCurrent(settings);
    // A fixed game clock keeps whatever depends on the game's date from changing with the day of
    // the run.
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    auto transport = pav::api::TransportSettings::FromSettings(settings);
    auto sender = std::make_shared<pav::api::EngineHttpSender>(http_);
    auto client =
        std::make_shared<pav::api::PavServerRequestService>(sender, transport, std::make_shared<engine::di::MessageBus>());
    manager_ = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
    manager_->SetClient(client);
    manager_->SetURL(server_->BaseUrl());
    // Password and token must equal those given to api_ above, since the two ends share them for
    // the same requests.
    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kEventsPassword));
    pav::api::Configuration::ApiKeyExtra()["x-sl-token"] = kEventsToken;

    RegisterUiPageTemplateTypes();
    RegisterWidgetTemplateTypes();
    RegisterIconTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    RegisterBingoTemplateTypes();
    engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    auto source = std::make_shared<masterdata_test::MemorySource>();
    if (auto wallets = EventsSampleTable<cWalletTemplateTable>("wallet_template.asset"))
      source->AddTable("wallet_template.asset", *wallets);
    pav::database::DataBaseManager::SetSource(source);
    auto data = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
    auto preload = CoroutineRunner::Run(data->Preload());
    // The tables come from the memory source, so the world is stepped here without polling http_.
    world_.world.StepUntil([&] { return !preload->IsRunning(); }, 2000);
    wallet_ = engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>();
    wallet_->Init();
    BingoDataBase::Instance()->SetTables(EventsSampleTable<cBingoTable>("bingo_data.asset"),
                                         EventsSampleTable<cBingoLineTable>("bingo_line_data.asset"),
                                         EventsSampleTable<cBingoSheetTable>("bingo_sheet.asset"));
  }

  void TearDown() override {
    // The database singleton outlives the fixture, so its tables are taken out before the next
    // test. The server is stopped before its data directory is deleted.
    BingoDataBase::Instance()->SetTables(nullptr, nullptr, nullptr);
    server_->Stop();
    std::filesystem::remove_all(root_);
  }

  // Returns true as soon as pred holds. With the default 8000 frames a failing wait lasts at least
  // 80 seconds, at 10 ms a frame.
  bool Pump(const std::function<bool()>& pred, int maxFrames = 8000) {
    return frame_pump::PumpFrames(
        world_.world, [this] { http_.Poll(); }, pred, maxFrames);
  }

  // Gives the first T found, or nullptr when there is none, so it can serve directly as a wait
  // condition.
  template <class T>
  static engine::Ref<T> Shown() {
    auto found = engine::FindObjectsOfType<T>(false);
    return found.empty() ? nullptr : found.front();
  }

  // Reads the account back from the server's store, which makes the checks independent of the
  // client's mirror.
  EventsJson Stored() { return server_->Accounts()->Load("p1").document; }

  uipages_test::PageWorld world_;
  engine::net::HttpClient http_;
  std::filesystem::path root_;
  std::unique_ptr<devserver::DevServer> server_;
  std::unique_ptr<devserver::ApiHost> api_;
  std::unique_ptr<devserver::BingoApi> bingo_;
  std::deque<int> draws_;
  engine::Ref<ServerAccessManager> manager_;
  engine::Ref<cWalletManager> wallet_;
};

TEST_F(BingoIntegration, ADrawOfCellThirtyReceivesSlashRowFiveAndColumnZeroFromTheServer) {
  engine::Ref<BingoPage> page;
  BingoUtil::OpenPage(BingoDataBase::Instance()->GetBingoData(9801), 500, [&page](engine::Ref<BingoPage> p) { page = p; });
  // The page reference arrives through the callback, and the sheet is read only after the manager
  // has no request under way.
  ASSERT_TRUE(Pump([&] { return page != nullptr && !manager_->IsConnecting(); }));
  EXPECT_TRUE(page->SheetData()->GetCell(0).IsOpen);
  EXPECT_FALSE(page->SheetData()->GetCell(30).IsOpen);

  // The page's counts come from the wallet; the wallet came with no sync yet, so it is set here
  // as the account load would have.
  ServerData::PlayerWallet tickets;
  // The id is built as wallet, category and name, matching the seeded ticket row.
  tickets.rid = "wallet.bingo.ticket_9801";
  tickets.count = 3;
  wallet_->UpdateWalletData({tickets});
  page->Setup();

  draws_ = {30};
  page->OnLottelyButton();
  ASSERT_TRUE(Pump([] { return Shown<BingoLotteryConfirmWindow>() != nullptr; }));
  Shown<BingoLotteryConfirmWindow>()->OnDecisionButton();
  // Each receipt's reward dialog is closed as it comes; the flow goes on after each.
  int dialogs = 0;
  // This condition also acts: it closes each reward dialog once its animation is over and counts
  // it. The wait ends when cell 30 is open, the page's flow is done and no request is pending.
  ASSERT_TRUE(Pump([&] {
    if (auto view = Shown<WindowPageRewardItemViewBase>(); view != nullptr && !view->IsAnimating()) {
      view->Close();
      ++dialogs;
    }
    return page->SheetData()->GetCell(30).IsOpen && !page->IsPlayingFlow() && !manager_->IsConnecting();
  }));
  EXPECT_EQ(dialogs, 3);
  std::vector<std::string> received;
  // Each entry is the line type as a number, then the line index: 0/5 is row 5, and the other two
  // are column 0 and the diagonal. The order is that of LineList.
  for (const BingoLineData& line : page->SheetData()->LineList) {
    if (line.IsRewardReceived)
      received.push_back(std::to_string(static_cast<int>(line.LineType)) + "/" + std::to_string(line.LineIndex));
  }
  EXPECT_EQ(received, (std::vector<std::string>{"0/5", "1/0", "2/0"}));
  const EventsJson stored = Stored();
  std::vector<std::string> serverLines;
  for (const auto& line : stored["bingo"][0]["line_statuses"]) {
    if (line["line_status"] == "received")
      serverLines.push_back(line["line_type"].get<std::string>() + "/" + std::to_string(line["line_index"].get<int>()));
  }
  // Sorting makes the comparison independent of the order in which the server stores the lines.
  std::sort(serverLines.begin(), serverLines.end());
  EXPECT_EQ(serverLines, (std::vector<std::string>{"Col/0", "Row/5", "Slash/0"}));
  // Reading a missing name from this map yields 0, so a lost wallet row fails both checks below.
  std::map<std::string, std::int64_t> held;
  for (const auto& w : stored["wallets"]) held[w["name"].get<std::string>()] = w["val"].get<std::int64_t>();
  EXPECT_EQ(held["ticket_9801"], 2) << "one draw was paid";
  EXPECT_GT(held["gold"], 0) << "the line rewards were credited";
  EXPECT_TRUE(UserData::Instance()->BingoState->IsClear(5, 0));
}

}  // namespace
