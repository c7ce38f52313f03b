/*
 * Checks the bingo endpoints through sealed calls to a running server, comparing answers, refusal
 * reasons and the wallets found in the store afterwards. The fixture saves a partly opened card
 * with a few tickets and duplicate points, then builds the API with a draw function that takes
 * cells from draws_. A test queues its cells before it calls the lottery, and edits the stored
 * document when it needs another starting state.
 */
#include "devserver/BingoApi.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <deque>
#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kBingoToken = "tok-bingo-api";
constexpr const char* kBingoPassword = "pw-bingo-api";
constexpr const char* kBingoAccount = "p1";

// Draws come from a queue the test fills, so every answer is known.
class BingoApiTest : public api_test::SealedApiTest {
 protected:
  BingoApiTest() : SealedApiTest("bingo_api", kBingoToken, kBingoPassword) {}
  void SetUp() override {
    MakeServer();
    Json card = BingoApi::SampleBingo()[0];
    // Row 5 and column 0 miss only the bottom-left cell 30, which also ends the Slash diagonal.
    for (int i : {0, 6, 12, 18, 24, 31, 32, 33, 34, 35, 25, 20, 15, 10, 5}) card["open_indexes"].push_back(i);
    // Three tickets pay for exactly three draws at the sample price of 1, and two duplicate points
    // are one short of the 3 that a chosen cell costs.
    ASSERT_TRUE(server_->Accounts()->Save(
        kBingoAccount, Json{{"player", {{"player_code", "P-1"}}},
                            {"wallets", Json::array({Json{{"category", "bingo"}, {"name", "ticket_9801"}, {"val", 3}},
                                                     Json{{"category", "bingo"}, {"name", "dupli_9801"}, {"val", 2}}})},
                            {"bingo", Json::array({card})}}));
    // Taking from an empty deque is undefined, so a test must queue at least as many cells as the
    // lottery will draw.
    bingo_ = std::make_unique<BingoApi>(*api_, *server_->Accounts(), kBingoAccount, [this] {
      const int cell = draws_.front();
      draws_.pop_front();
      return cell;
    });
    StartServer();
  }

  // Reads the account back from the store, so the tests see what was really saved and not just
  // what was answered.
  Json Stored() { return server_->Accounts()->Load(kBingoAccount).document; }
  std::int64_t Held(const std::string& name) {
    const Json doc = Stored();
    for (const Json& wallet : doc["wallets"]) {
      if (wallet["name"] == name) return wallet["val"].get<std::int64_t>();
    }
    // Tells a missing wallet apart from one that holds 0.
    return -1;
  }

  std::deque<int> draws_;
  std::unique_ptr<BingoApi> bingo_;
};

TEST_F(BingoApiTest, ALotteryOpensDrawnCellsPaysDuplicatesAndCompletesLines) {
  const api_test::SealedAnswer all = Call("bingo/record/all", Json::object());
  ASSERT_EQ(all.status, 200);
  ASSERT_EQ(all.body["data"]["bingo_records"].size(), 1u);
  EXPECT_EQ(all.body["data"]["bingo_records"][0]["bingo_id"], 9801);
  // The price stays in the document and must not show up in the record.
  EXPECT_FALSE(all.body["data"]["bingo_records"][0].contains("ticket"));

  // Cell 0 is already open and pays a duplicate point, 30 finishes three lines at once, and 1 is
  // new without finishing any. As the last draw, cell 1 makes is_new_index true.
  draws_ = {0, 30, 1};
  const api_test::SealedAnswer drawn = Call("bingo/lottery", Json{{"bingo_id", 9801}, {"exec_num", 3}});
  ASSERT_EQ(drawn.status, 200);
  const Json& data = drawn.body["data"];
  EXPECT_EQ(data["open_indexes"], (Json{0, 30, 1}));
  EXPECT_EQ(data["complete_lines"],
            (Json{Json{{"line_type", "Row"}, {"line_index", 5}}, Json{{"line_type", "Col"}, {"line_index", 0}},
                  Json{{"line_type", "Slash"}, {"line_index", 0}}}));
  EXPECT_TRUE(data["is_new_index"]);
  EXPECT_FALSE(data["is_complete_bingo"]);
  EXPECT_EQ(data["updated_record"]["line_statuses"].size(), 3u);
  EXPECT_EQ(data["updated_record"]["line_statuses"][0]["line_status"], "complete");
  EXPECT_EQ(Held("ticket_9801"), 0);
  EXPECT_EQ(Held("dupli_9801"), 3);  // cell 0 was open already
  // The two changed wallets are the tickets, down from 3 to 0, and the duplicate points, up from 2
  // to 3.
  EXPECT_EQ(drawn.body["sync"]["wallet"][0]["data"].size(), 2u);

  const api_test::SealedAnswer broke = Call("bingo/lottery", Json{{"bingo_id", 9801}, {"exec_num", 1}});
  EXPECT_EQ(broke.status, 422);
  EXPECT_EQ(broke.body["data"]["rejected_reason"], "NOT_ENOUGH_COST");
  // No tickets are left, yet the reason is OVER_EXECUTE, because the draw limit is checked before
  // the price.
  EXPECT_EQ(Call("bingo/lottery", Json{{"bingo_id", 9801}, {"exec_num", 11}}).body["data"]["rejected_reason"],
            "OVER_EXECUTE");
  EXPECT_EQ(Call("bingo/lottery", Json{{"bingo_id", 1}, {"exec_num", 1}}).body["data"]["rejected_reason"], "INVALID_BINGO");
  // An id sent as a string is a malformed request with status 400, unlike an unknown integer id,
  // which is rejected with a reason.
  EXPECT_EQ(Call("bingo/lottery", Json{{"bingo_id", "9801"}, {"exec_num", 1}}).status, 400);
}

TEST_F(BingoApiTest, ChosenCellsCostDuplicatePointsAndLinesAndTheCardPayOnce) {
  EXPECT_EQ(Call("bingo/open", Json{{"bingo_id", 9801}, {"target_index", 0}}).body["data"]["rejected_reason"],
            "ALREADY_OPEN_INDEX");
  // Cells run from 0 to 35, so 36 is the first index out of range.
  EXPECT_EQ(Call("bingo/open", Json{{"bingo_id", 9801}, {"target_index", 36}}).status, 422);
  EXPECT_EQ(Call("bingo/open", Json{{"bingo_id", 9801}, {"target_index", 30}}).body["data"]["rejected_reason"],
            "NOT_ENOUGH_COST");
  EXPECT_EQ(Held("dupli_9801"), 2);

  // Raises the duplicate points, the second wallet in the list, to the exact price of 3, so that
  // opening cell 30 leaves 0.
  Json doc = Stored();
  doc["wallets"][1]["val"] = 3;
  ASSERT_TRUE(server_->Accounts()->Save(kBingoAccount, doc));
  const api_test::SealedAnswer opened = Call("bingo/open", Json{{"bingo_id", 9801}, {"target_index", 30}});
  ASSERT_EQ(opened.status, 200);
  EXPECT_EQ(opened.body["data"]["open_index"], 30);
  EXPECT_EQ(opened.body["data"]["complete_lines"].size(), 3u);
  EXPECT_EQ(Held("dupli_9801"), 0);

  // Of row 0 only cells 0 and 5 are open, so the line is valid but has no status entry yet.
  EXPECT_EQ(Call("bingo/line/receive", Json{{"bingo_id", 9801}, {"line_type", "Row"}, {"index", 0}})
                .body["data"]["rejected_reason"],
            "NOT_COMPLETE");
  EXPECT_EQ(Call("bingo/line/receive", Json{{"bingo_id", 9801}, {"line_type", "Diag"}, {"index", 0}})
                .body["data"]["rejected_reason"],
            "INVALID_BINGO_LINE");
  const api_test::SealedAnswer line =
      Call("bingo/line/receive", Json{{"bingo_id", 9801}, {"line_type", "Slash"}, {"index", 0}});
  ASSERT_EQ(line.status, 200);
  // Slash has position 2 because opening cell 30 added Row 5 and Col 0 before it.
  EXPECT_EQ(line.body["data"]["updated_record"]["line_statuses"][2]["line_status"], "received");
  EXPECT_EQ(Held("gold"), 1000);
  EXPECT_EQ(Call("bingo/line/receive", Json{{"bingo_id", 9801}, {"line_type", "Slash"}, {"index", 0}})
                .body["data"]["rejected_reason"],
            "ALREADY_RECEIVED");
  EXPECT_EQ(Held("gold"), 1000);
  // Only 16 of the 36 cells are open by now, so the card itself is still in progress.
  EXPECT_EQ(Call("bingo/complete/receive", Json{{"bingo_id", 9801}}).body["data"]["rejected_reason"], "NOT_COMPLETE");
}

TEST_F(BingoApiTest, DrawingStopsWhenTheCardIsCompleteAndItPaysOnce) {
  Json doc = Stored();
  // Leaves cell 35 as the only closed one, so the first queued draw fills the card and the queued
  // 2 and 3 must stay undrawn.
  doc["bingo"][0]["open_indexes"] = Json::array();
  for (int i = 0; i < 35; ++i) doc["bingo"][0]["open_indexes"].push_back(i);
  ASSERT_TRUE(server_->Accounts()->Save(kBingoAccount, doc));
  draws_ = {35, 2, 3};
  const api_test::SealedAnswer drawn = Call("bingo/lottery", Json{{"bingo_id", 9801}, {"exec_num", 3}});
  ASSERT_EQ(drawn.status, 200);
  EXPECT_EQ(drawn.body["data"]["open_indexes"], (Json{35}));
  EXPECT_TRUE(drawn.body["data"]["is_complete_bingo"]);
  EXPECT_EQ(drawn.body["data"]["updated_record"]["bingo_status"], "complete");
  EXPECT_EQ(Held("ticket_9801"), 2);  // one draw made, one paid

  ASSERT_EQ(Call("bingo/complete/receive", Json{{"bingo_id", 9801}}).status, 200);
  EXPECT_EQ(Held("stone"), 300);
  EXPECT_EQ(Stored()["bingo"][0]["bingo_status"], "received");
  EXPECT_EQ(Call("bingo/complete/receive", Json{{"bingo_id", 9801}}).body["data"]["rejected_reason"], "ALREADY_RECEIVED");
}

}  // namespace
}  // namespace devserver
