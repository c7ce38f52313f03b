// The board game's turn engine against the stand-in server's board game: the server rolls and
// walks the sample stage, the client replays its answers on the same board.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "FramePump.h"
#include "account/mirror/UserData.h"
#include "boardgame/core/SugorokuStageData.h"
#include "boardgame/core/SugorokuStageSelect.h"
#include "boardgame/core/cSugorokuGame.h"
#include "boardgame/core/cSugorokuUtl.h"
#include "boardgame/scene/SugorokuBoardTemplateTypes.h"
#include "boardgame/scene/SugorokuResultView.h"
#include "boardgame/scene/SugorokuScene.h"
#include "devserver/ApiHost.h"
#include "devserver/DevServer.h"
#include "devserver/SugorokuApi.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Plays the board game's client engine against a server in the same process and checks that both
// agree on the game. The fixture gives server and client the same sample assets, starts the server
// and connects the client's ServerAccessManager to it. One test rolls through several seeded games
// and compares positions after each turn, one resumes and then force-ends a game left open, and
// one starts a game from the stage select page. Scene play data and the databases are static or
// singleton state, so the tests reset them around their use.
constexpr const char* kBoardToken = "Tok-Board-Game-3";
constexpr const char* kBoardPassword = "board-game-aes-password-9";

// Takes the "data" part of a sample asset as a T. When the text does not parse, as with a missing
// file, the result is a default-built T and not an error, so a wrong path shows up later as an
// empty table or stage.
template <class T>
T BoardSampleData(const std::string& relative) {
  std::ifstream file(engine::testing::SourceRoot() / "data/sample/assets" / relative);
  std::stringstream text;
  text << file.rdbuf();
  auto parsed = engine::json::Parse(text.str());
  return parsed.ok() ? engine::json::ReadAs<T>((*parsed.value)["data"]) : T{};
}

// Destruction runs from the last member to the first, so board_ goes before api_ and server_, on
// which it was built. Tests drive the client through Pump(), which is what polls http_.
class BoardGameIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("board_game_it_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    devserver::DevServerOptions options;
    options.dataDir = root_;
    server_ = std::make_unique<devserver::DevServer>(options);
    api_ = std::make_unique<devserver::ApiHost>(server_->Routes());
    api_->SetAesPassword(kBoardPassword);
    api_->SetExpectedToken(kBoardToken);
    // The account starts as an empty document, so these tests lean on no stored player or wallet
    // data.
    ASSERT_TRUE(server_->Accounts()->Save("p1", nlohmann::ordered_json::object()));
    board_ = std::make_unique<devserver::SugorokuApi>(*api_, *server_->Accounts(), "p1",
                                                      engine::testing::SourceRoot() / "data/sample/assets");
    // A fixed seed makes the server's rolls repeatable. The turn test seeds again for each of its
    // games.
    board_->Seed(11);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;

    engine::Settings settings =
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
    // The URL is known once the server has started, and it replaces the one from the settings
    // file.
    settings.Overlay(engine::Settings::Parse(R"({"server":{"apiBaseUrl":")" + server_->BaseUrl() + R"("}})"));
    engine::Settings::SetCurrent(settings);
    auto transport = pav::api::TransportSettings::FromSettings(settings);
    auto sender = std::make_shared<pav::api::EngineHttpSender>(http_);
    auto client =
        std::make_shared<pav::api::PavServerRequestService>(sender, transport, std::make_shared<engine::di::MessageBus>());
    manager_ = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
    manager_->SetClient(client);
    manager_->SetURL(server_->BaseUrl());
    // The client must hold the same password and token that api_ was given above.
    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kBoardPassword));
    pav::api::Configuration::ApiKeyExtra()["x-sl-token"] = kBoardToken;

    auto stages = std::make_shared<cSugorokuTable>(BoardSampleData<cSugorokuTable>("MdF_Output/Data/sugoroku_data.asset"));
    auto infos = std::make_shared<cSugorokuCellInfoTable>(
        BoardSampleData<cSugorokuCellInfoTable>("MdF_Output/Data/sugoroku_cell_info_data.asset"));
    // Just the stage and cell info tables are supplied; the other two stay null.
    SugorokuDataBase::Instance()->SetTables(stages, nullptr, infos, nullptr);
    // The stage comes from the same asset directory that board_ was given, so client and server
    // walk the same cells.
    stage_ = BoardSampleData<SugorokuStageData>(SugorokuStageData::AssetPath(1));
    RegisterSugorokuBoardTemplateTypes();
  }

  void TearDown() override {
    // The singleton would otherwise carry this test's tables into the next one.
    SugorokuDataBase::Instance()->Clear();
    server_->Stop();
    std::filesystem::remove_all(root_);
  }

  // True once pred holds, false when the budget is spent. The default of 8000 frames waits at
  // least 80 seconds.
  bool Pump(const std::function<bool()>& pred, int maxFrames = 8000) {
    return frame_pump::PumpFrames(
        world_.world, [this] { http_.Poll(); }, pred, maxFrames);
  }

  uipages_test::PageWorld world_;
  engine::net::HttpClient http_;
  std::filesystem::path root_;
  std::unique_ptr<devserver::DevServer> server_;
  std::unique_ptr<devserver::ApiHost> api_;
  std::unique_ptr<devserver::SugorokuApi> board_;
  engine::Ref<ServerAccessManager> manager_;
  SugorokuStageData stage_;
};

TEST_F(BoardGameIntegration, TheClientWalksWhereTheServerWalkedTurnByTurn) {
  // Each seed gives another series of rolls and so another path over the board. The trace names
  // the seed in any failure inside the loop.
  for (const std::uint32_t seed : {11u, 3u, 5u, 8u, 21u}) {
    SCOPED_TRACE(seed);
    board_->Seed(seed);
    std::shared_ptr<ServerData::StartSugorokuGameResponseData> started;
    // The 7 is the piece to play with; the resume test below reads it back as charaId.
    auto start = manager_->StartSugorokuGame(
        1, stage_.DataVersion, 1, 7, [&](auto answer) { started = answer; }, nullptr);
    ASSERT_TRUE(start.has_value());
    ASSERT_TRUE(Pump([&] { return start->IsCompleted(); }));
    ASSERT_NE(started, nullptr);
    ASSERT_TRUE(started->txid.has_value() && started->context.has_value());

    auto context = std::make_shared<cSugorokuContext>(1, *started->txid, 7, *started->context, nullptr);
    // The cell list depends on the context's map id, so it can be set only after the context has
    // been built from the server's answer.
    context->SetCellDataList(stage_.CreateCellDataList(context->MapId()));
    auto game = std::make_shared<cSugorokuGame>(context);
    std::vector<eSugorokuGameEvent> kinds;
    // This function plays the part of the screen and the player. It records each event, takes the
    // first branch, rates a battle 3 and resolves at once. The results have to be written before
    // Resolve() is called.
    game->SetEventFunc([&](const std::shared_ptr<cSugorokuGameEvent>& event) {
      kinds.push_back(event->EventType());
      if (auto* branch = dynamic_cast<cSugorokuSelectBranchEvent*>(event.get())) branch->ResultIndex = 0;
      if (auto* battle = dynamic_cast<cSugorokuBattleEvent*>(event.get())) battle->ResultEvaluation = 3;
      return event->Resolve();
    });
    game->Start(started->context);
    ASSERT_TRUE(game->IsWaitCommand());
    int turns = 0;
    int rolls = 0;
    for (; turns < 8 && game->IsWaitCommand() && context->DiceCount() > 0; ++turns) {
      // Remembers how many events came before this roll, so that the wait below looks only at
      // newer ones and is not satisfied by the TurnEnd of an earlier turn.
      const std::size_t before = kinds.size();
      game->LotteryDice(true);
      ++rolls;
      // A turn is over at its TurnEnd event, or when the game has moved to its result or game over
      // and no such event needs to come.
      ASSERT_TRUE(Pump([&] {
        return std::find(kinds.begin() + static_cast<std::ptrdiff_t>(before), kinds.end(), eSugorokuGameEvent::TurnEnd) !=
                   kinds.end() ||
               game->Phase() == eSugorokuPhase::Result || game->Phase() == eSugorokuPhase::GameOver;
      })) << "turn "
          << turns;
      ASSERT_TRUE(game->ApiTurnContext().has_value() && game->ApiTurnContext()->waypoints.has_value());
      // The last waypoint of the server's answer is the cell where its walk ended.
      const int last = game->ApiTurnContext()->waypoints->back().id;
      EXPECT_EQ(context->CurrentCellData()->cell_number, last)
          << "turn " << turns << ": the client stands where the server walked";
      // Leaving here skips the loop's ++turns, so a roll that ends the game counts in rolls but
      // not in turns. If the third roll ends it, turns is 2 and rolls is 3.
      if (game->Phase() != eSugorokuPhase::WaitCommand) break;
      // The server takes the turn end before the next roll.
      Pump([&] { return !manager_->IsConnecting(); });
    }
    EXPECT_GE(turns, 1);
    EXPECT_EQ(context->DicePlayCount(), rolls) << "the server counted every roll";
    EXPECT_FALSE(world_.world.HasLog(engine::LogType::Error, "a turn flow failed"));
    // The Japanese texts report a wrong starting point of a move, a move that went too far and an
    // invalid branch point. Their absence shows that the replay fitted the board on the way, not
    // just at the last cell.
    EXPECT_FALSE(world_.world.HasLog("移動開始地点エラー"));
    EXPECT_FALSE(world_.world.HasLog("移動量オーバー"));
    EXPECT_FALSE(world_.world.HasLog("分岐点が不正"));
    // Giving up ends the game on the server, so the next seed starts a new one.
    if (game->Phase() != eSugorokuPhase::Result) game->Retire();
    // Waits for pending requests too, so the server has answered the end of this game before the
    // next seed starts another.
    ASSERT_TRUE(Pump([&] { return game->Phase() == eSugorokuPhase::Result && !manager_->IsConnecting(); }));
    game->Dispose();
  }
}

TEST_F(BoardGameIntegration, ASuspendedGameIsResumedWithItsTxidOrForceEndedOnTheServer) {
  std::shared_ptr<ServerData::StartSugorokuGameResponseData> started;
  // No cSugorokuGame is built for this start, so the server is left holding an open game, as after
  // an interrupted session.
  auto start = manager_->StartSugorokuGame(
      1, stage_.DataVersion, 1, 7, [&](auto answer) { started = answer; }, nullptr);
  ASSERT_TRUE(start.has_value());
  ASSERT_TRUE(Pump([&] { return start->IsCompleted(); }));
  ASSERT_NE(started, nullptr);
  // Asks the server which stage is still open. The value is the stage id, 0 when none is open, and
  // -1 when no answer arrived.
  auto suspendedStage = [&] {
    int stage = -1;
    auto query = manager_->QuerySugorokuSuspendedSession([&](auto answer) { stage = answer->stage_id; }, nullptr);
    EXPECT_TRUE(query.has_value() && Pump([&] { return query->IsCompleted(); }));
    return stage;
  };
  ASSERT_EQ(suspendedStage(), 1);

  // Play data is static. Clearing it proves that the values checked below were written by the
  // resume.
  SugorokuScene::GetPlayData() = SugorokuScene::PlayData{};
  // The arguments are the stage, the event id and whether to force the end; event 4 must turn up
  // again in the play data.
  engine::RoutineHandle resume = manager_->StartRoutine(cSugorokuUtl::coResumeWithStageData(1, 4, false, stage_));
  ASSERT_TRUE(Pump([&] { return !resume.IsRunning(); }));
  EXPECT_EQ(SugorokuScene::GetPlayData().txid, *started->txid) << "the scene resumes the server's game";
  EXPECT_EQ(SugorokuScene::GetPlayData().stageId, 1);
  EXPECT_EQ(SugorokuScene::GetPlayData().eventId, 4);
  EXPECT_EQ(SugorokuScene::GetPlayData().charaId, 7) << "the piece the game began with";
  EXPECT_EQ(suspendedStage(), 1) << "resuming keeps the game open";

  // The same routine with the flag set closes the game instead of resuming it.
  engine::RoutineHandle end = manager_->StartRoutine(cSugorokuUtl::coResumeWithStageData(1, 0, true, stage_));
  ASSERT_TRUE(Pump([&] { return !end.IsRunning(); }));
  engine::Ref<SugorokuResultView> result;
  // The condition stores the view it finds, so result is set as soon as the wait succeeds.
  ASSERT_TRUE(Pump([&] { return (result = engine::FindObjectOfType<SugorokuResultView>(true)) != nullptr; }))
      << "the ended game's result is shown";
  EXPECT_TRUE(result->IsNextButtonCloseOnly()) << "outside the board the result only closes";
  EXPECT_EQ(suspendedStage(), 0) << "the forced end closed the game on the server";
}

TEST_F(BoardGameIntegration, TheStageSelectStartsTheServersGameOfTheShownStage) {
  world_.LoadMessages({});
  // Starts from play id 0, so that the 1 expected at the end can come only from this start.
  UserData::Instance()->SugorokuState.SetPlayId(0);
  std::shared_ptr<CoroutineRunner> opening = cSugorokuUtl::OpenStageSelectPage(0);
  engine::Ref<SugorokuStageSelect> page;
  ASSERT_TRUE(Pump([&] { return (page = engine::FindObjectOfType<SugorokuStageSelect>(true)) != nullptr; }));
  ASSERT_NE(page->SelectedStage(), nullptr);
  EXPECT_EQ(page->SelectedStage()->stage_id, 1);
  // Passes when loading is over, or at once when stage 1 has no data, the case in which the stage
  // is handed over below.
  ASSERT_TRUE(Pump([&] { return !page->IsViewLoading() || page->GetStageData(1) == nullptr; }));
  // The test world has no asset loader: the stage file is handed over as the loader would.
  if (page->GetStageData(1) == nullptr) page->AddStageData(stage_);

  // An empty txid is needed here, because the next wait takes a filled one as the sign that the
  // game has started.
  SugorokuScene::GetPlayData() = SugorokuScene::PlayData{};
  page->OnSorieButton();
  ASSERT_TRUE(Pump([&] { return !SugorokuScene::GetPlayData().txid.empty(); }));
  const SugorokuScene::PlayData& play = SugorokuScene::GetPlayData();
  EXPECT_EQ(play.stageId, 1);
  EXPECT_EQ(play.difficulty, 0);
  EXPECT_EQ(play.eventId, 0);
  ASSERT_TRUE(play.serverContext.has_value());
  EXPECT_EQ(play.serverContext->game_lv, 1) << "difficulty 0 goes to the server as level 1";
  // The play id is waited for and not read at once, since it may be set in a later frame than the
  // txid.
  ASSERT_TRUE(Pump([&] { return UserData::Instance()->SugorokuState.PlayId() == 1; })) << "the start keeps the play id";
}

}  // namespace
