/*
 * Plays the board game's calls against a live test server, over sealed HTTP, on a small two-map
 * stage that the fixture writes to disk. SetUp saves an empty account, writes the stage and
 * start-row files, and registers the routes before the server starts. The tests then send requests
 * through Data, which checks the status and hands back the "data" part. Each game is carried from
 * call to call by the txid that sugoroku/start returns, so the calls within a test depend on their
 * order.
 */
#include "devserver/SugorokuApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "devserver/ApiTestSupport.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSgToken = "tok-sugoroku-api";
constexpr const char* kSgPassword = "pw-sugoroku-api";
constexpr const char* kSgAccount = "p1";

// Builds one cell row of stage_data.asset. Cells left without values still carry an empty array,
// and the order of connections matters: the first test expects the way to cell 6 at branches[1]
// because cell 3 lists {4, 6}.
Json SgCellOf(int id, int category, std::vector<int> connections, std::vector<int> values = {}, int flags = 0) {
  return Json{{"id", id}, {"category", category}, {"values", values}, {"connections", connections}, {"flags", flags}};
}

class SugorokuApiTest : public api_test::SealedApiTest {
 protected:
  SugorokuApiTest() : SealedApiTest("sugoroku_api", kSgToken, kSgPassword) {}
  void SetUp() override {
    MakeServer();
    // With an empty document the account has no game yet, so the first sugoroku/start of a test
    // has to create one.
    ASSERT_TRUE(server_->Accounts()->Save(kSgAccount, Json::object()));
    // Main map: 1 -> 2 (loop point) -> 3 (branch 4 | 6); 4 -> 5 (forced battle) -> 8; 6 -> 7 (step reward) -> 8;
    // 8 the boss goal. Bonus map: 1 -> 2 (goal).
    const Json main = Json::array({SgCellOf(1, 1, {2}), SgCellOf(2, 0, {3}, {}, 1), SgCellOf(3, 20004, {4, 6}),
                                   SgCellOf(4, 0, {5}), SgCellOf(5, 10100, {8}, {9102}), SgCellOf(6, 0, {7}),
                                   SgCellOf(7, 30100, {8}), SgCellOf(8, 2, {}, {9103})});
    // The bonus map's goal has no values, while the main map's goal, cell 8, carries 9103 and is
    // fought as the boss.
    const Json bonus = Json::array({SgCellOf(1, 1, {2}), SgCellOf(2, 2, {})});
    Write(
        "Sugoroku/Stage/Stage_1/stage_data.asset",
        Json{
            {"type", "SugorokuStageData"},
            {"data",
             {{"DataVersion", "1.0"},
              {"MapIds", {1, 2}},
              {"Data",
               {{"id", 1}, {"version", "1.0"}, {"maps", {{{"id", 1}, {"cells", main}}, {{"id", 2}, {"cells", bonus}}}}}}}}});
    // The tests draw on this row's numbers: 3 start dice, 2 more on the bonus map, and held dice
    // for the faces 6 and 2 but none for 5.
    Write("MdF_Output/Data/sugoroku_data.asset",
          Json{{"type", "cSugorokuTable"},
               {"data",
                {{"table",
                  {{{"stage_id", 1},
                    {"start_dice_count", 3},
                    {"bonus_dice_add", 2},
                    {"init_items",
                     {{{"m_walletCategory", "item"}, {"m_walletName", "fix_dice_6"}, {"m_count", 2}},
                      {{"m_walletCategory", "item"}, {"m_walletName", "fix_dice_2"}, {"m_count", 1}}}}}}}}}});
    api_ = std::make_unique<ApiHost>(server_->Routes());
    api_->SetAesPassword(kSgPassword);
    api_->SetExpectedToken(kSgToken);
    // Gets the same sample root that Write uses, so the stage files above are the ones it reads.
    sugoroku_ = std::make_unique<SugorokuApi>(*api_, *server_->Accounts(), kSgAccount, root_ / "sample");
    // Both games roll with fix_dice_6, so the walks checked below do not hang on this seed.
    sugoroku_->Seed(7);
    StartServer();
  }

  void Write(const std::string& relative, const Json& content) {
    const auto file = root_ / "sample" / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the next step.
    std::ofstream(file) << content.dump();
  }

  // The item, deck and turn-end calls are PUTs.
  api_test::SealedAnswer Send(const std::string& path, const Json& request) {
    // The comparison below is by content, since path is a std::string. A PUT route missing from
    // this list would go out through Call instead.
    static const char* const puts[] = {"sugoroku/ingame/item/select", "sugoroku/ingame/deck/save",
                                       "sugoroku/ingame/turn/end"};
    if (std::find(std::begin(puts), std::end(puts), path) == std::end(puts)) return Call(path, request);
    httplib::Headers headers{{"x-sl-protocol", "2"}, {"x-sl-token", kSgToken}};
    auto res =
        client_->Put("/api/" + path, headers, ApiHost::SealAes(request.dump(), kSgPassword), "application/octet-stream");
    if (!res) return {};
    api_test::SealedAnswer answer{res->status, Json()};
    std::string error;
    // A body that does not open leaves answer.body null, and one that is not JSON becomes a
    // discarded value; neither throws, and Data then returns null.
    if (auto opened = ApiHost::OpenAes(res->body, kSgPassword, &error)) answer.body = Json::parse(*opened, nullptr, false);
    return answer;
  }

  // Uses EXPECT because an ASSERT cannot be used in a function that returns a value; the test
  // therefore goes on after a wrong status. Refusals are checked by passing 400 and ignoring the
  // result.
  Json Data(const std::string& path, const Json& request, int status = 200) {
    const api_test::SealedAnswer answer = Send(path, request);
    EXPECT_EQ(answer.status, status) << path << " " << answer.body.dump();
    return answer.body.contains("data") ? answer.body["data"] : Json();
  }

  // Lists the cell ids walked in the turn, start cell first. The context must hold
  // turn_ctx.waypoints, as const operator[] does not check for a missing key.
  std::vector<int> Ways(const Json& context) {
    std::vector<int> out;
    for (const Json& w : context["turn_ctx"]["waypoints"]) out.push_back(w["id"].get<int>());
    return out;
  }

  // Declared in the derived fixture, so it is destroyed before the inherited server and ApiHost
  // that it was built on.
  std::unique_ptr<SugorokuApi> sugoroku_;
};

// Follows one game to its close: start, roll to the branch, lower way, boss, bonus map, end.
TEST_F(SugorokuApiTest, AGameIsKeptByItsTxidAndEndsWithItsSummaries) {
  const Json started =
      Data("sugoroku/start", {{"stage_id", 1}, {"stage_file_ver", "1.0"}, {"game_lv", 1}, {"piece_chara_id", 5}});
  const std::string txid = started["txid"];
  EXPECT_EQ(started["context"]["num_of_dice"], 3);
  EXPECT_EQ(Ways(started["context"]), (std::vector<int>{1}));
  EXPECT_EQ(Data("sugoroku/session/query", Json::object())["stage_id"], 1);
  EXPECT_EQ(Data("sugoroku/start", {{"stage_id", 1}})["txid"], txid) << "the open game comes back";
  Data("sugoroku/start", {{"stage_id", 2}}, 400);

  // A fixed six stops at the branch with three steps left; both ways are prepared.
  Json rolled =
      Data("sugoroku/ingame/turn/exec", {{"txid", txid}, {"selected_item_for_roll", "fix_dice_6"}, {"select_branche", 0}});
  EXPECT_EQ(rolled["context"]["turn_ctx"]["phase"], "WAIT_BRANCH");
  EXPECT_EQ(Ways(rolled["context"]), (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(rolled["context"]["turn_ctx"]["branches"].size(), 2u);
  // Each branch carries its finished turn context as JSON text inside a string, so it has to be
  // parsed before it can be compared.
  const Json prepared = Json::parse(rolled["context"]["turn_ctx"]["branches"][1]["turn_ctx_json"].get<std::string>());
  // While a branch waits, a new roll (0) is refused. The refusal must not disturb the turn, since
  // the next call still has to match the prepared way.
  Data("sugoroku/ingame/turn/exec", {{"txid", txid}, {"select_branche", 0}}, 400);

  const Json lower = Data("sugoroku/ingame/turn/exec", {{"txid", txid}, {"select_branche", 6}});
  EXPECT_EQ(Ways(lower["context"]), (std::vector<int>{1, 2, 3, 6, 7, 8}));
  EXPECT_EQ(lower["context"]["turn_ctx"], prepared) << "the answer is the prepared way";
  EXPECT_EQ(lower["context"]["turn_ctx"]["phase"], "WAIT_ARRIVAL_OR_BATTLE") << "the boss";
  // Step 4 is the place of cell 7 in the waypoints 1, 2, 3, 6, 7, 8, counted from 0 at the start
  // cell.
  EXPECT_EQ(lower["context"]["turn_ctx"]["rewards_in_turn"][0]["step"], 4) << "the step reward passed on cell 7";
  EXPECT_EQ(lower["context"]["map_ctx"]["laps"], 1);
  EXPECT_EQ(lower["context"]["map_ctx"]["flags"], 0);

  const Json won =
      Data("sugoroku/ingame/battle/end",
           {{"txid", txid}, {"result", "COMPLETE"}, {"statement", {{"rating", 3}}}, {"used_unit_instances", {11, 12}}});
  EXPECT_EQ(won["context"]["turn_ctx"]["inv_items_in_turn"][0]["cid"], 8);
  ASSERT_TRUE(won["next_stage_context"].is_object()) << "the boss opens the bonus map";
  EXPECT_EQ(won["next_stage_context"]["map_ctx"]["map_no"], 2);
  // 3 start dice, less 1 for the roll, plus 1 for the won battle, plus 2 for the bonus map makes
  // 5. Continuing from the branch was a second turn/exec but cost no die.
  EXPECT_EQ(won["next_stage_context"]["num_of_dice"], 3 - 1 + 1 + 2);
  Data("sugoroku/ingame/turn/end", {{"txid", txid}});

  const Json ended = Data("sugoroku/end", {{"txid", txid}});
  EXPECT_EQ(ended["map_summaries"].size(), 2u);
  // The stage counts as cleared because the game reached the bonus map, though no die was rolled
  // there.
  EXPECT_EQ(Data("sugoroku/session/query", Json::object())["stage_list"], Json::array({1}));
  EXPECT_EQ(Data("sugoroku/session/query", Json::object())["stage_id"], 0);
  EXPECT_EQ(Send("sugoroku/ingame/turn/end", {{"txid", txid}}).status, 404);
}

// Takes the upper way into cell 5. The stop has to come from the forced battle, because cell 5
// connects on to cell 8 and the six still has steps left.
TEST_F(SugorokuApiTest, AForcedBattleStopsTheWalkAndItsLossEndsTheGame) {
  const std::string txid = Data("sugoroku/start", {{"stage_id", 1}})["txid"];
  Data("sugoroku/ingame/item/select", {{"txid", txid}, {"item_name", "fix_dice_5"}}, 400);
  Data("sugoroku/ingame/item/select", {{"txid", txid}, {"item_name", "fix_dice_6"}});
  Data("sugoroku/ingame/turn/exec", {{"txid", txid}, {"selected_item_for_roll", "fix_dice_6"}, {"select_branche", 0}});
  const Json upper = Data("sugoroku/ingame/turn/exec", {{"txid", txid}, {"select_branche", 4}});
  EXPECT_EQ(Ways(upper["context"]), (std::vector<int>{1, 2, 3, 4, 5})) << "cut short on the forced battle";
  Data("sugoroku/ingame/deck/save", {{"txid", txid}, {"deck", {{"slots", {"{}"}}, {"exdata", ""}}}});
  const Json lost =
      Data("sugoroku/ingame/battle/end",
           {{"txid", txid}, {"result", "FAILURE"}, {"statement", {{"rating", 0}}}, {"used_unit_instances", Json::array()}});
  EXPECT_EQ(lost["context"]["turn_ctx"]["phase"], "ENDED_WITH_DEFEAT");
  EXPECT_TRUE(lost["next_stage_context"].is_null());
  // The lost game is still found by its txid, so a second battle result is refused with 400 and
  // not 404.
  Data("sugoroku/ingame/battle/end", {{"txid", txid}, {"result", "COMPLETE"}}, 400);
  EXPECT_EQ(Data("sugoroku/start", {{"stage_id", 1}})["saved_deck"]["slots"][0], "{}");
}

// Covers a path in place of a number, zero, and a number with no stage file; an unknown txid is a
// different case and gives 404.
TEST_F(SugorokuApiTest, StageIdsOnlyNameStageFilesAsIntegers) {
  Data("sugoroku/start", {{"stage_id", "../1"}}, 400);
  Data("sugoroku/start", {{"stage_id", 0}}, 400);
  Data("sugoroku/start", {{"stage_id", 9}}, 400);
  EXPECT_EQ(Call("sugoroku/ingame/turn/exec", {{"txid", "sg-none"}, {"select_branche", 0}}).status, 404);
}

}  // namespace
}  // namespace devserver
