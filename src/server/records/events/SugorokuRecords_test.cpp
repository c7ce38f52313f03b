/*
 * Pins what the board-game requests put on the wire and how some of their data is read back.
 * Endpoint declarations are compared with a table, item names with their types, and serialized
 * bodies with literal JSON text. The parameterized suite at the end pairs a request factory with
 * the path, method, statuses and body expected from it. Since bodies are compared as text, a
 * renamed or reordered record field shows up here as a failure.
 */
#include "server/records/events/SugorokuRecords.h"

#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pav::api {
namespace {

// Repeats the declarations made with PAV_API_FAMILY, so a change to a path, method or status there
// has to be made here as well. The three Put endpoints list 404 in addition to the statuses of the
// Post ones.
TEST(SugorokuRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(StartSugorokuGame, "sugoroku/start", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(QuerySugorokuSuspendedSession, "sugoroku/session/query", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(ExecSugorokuIngameTurn, "sugoroku/ingame/turn/exec", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(SelectSugorokuItemInGame, "sugoroku/ingame/item/select", "Put", 2, true, {200, 400, 404, 503}),
      PAV_TEST_ENDPOINT(SaveSugorokuBattleDeck, "sugoroku/ingame/deck/save", "Put", 2, true, {200, 400, 404, 503}),
      PAV_TEST_ENDPOINT(EndSugorokuIngameBattle, "sugoroku/ingame/battle/end", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(EndSugorokuIngameTurn, "sugoroku/ingame/turn/end", "Put", 2, true, {200, 400, 404, 503}),
      PAV_TEST_ENDPOINT(EndSugorokuGame, "sugoroku/end", "Post", 2, true, {200, 400, 503}),
  });
}

// The enum values FixDice_1 to FixDice_6 must stay 1 to 6, because ItemTypeOf casts the digit:
// "fix_dice_3" gives '3' - '0' = 3. The None cases fail for different reasons: "fix_dice_10" is
// one character too long, 7 and 0 are outside the faces, and "Dice" differs in case.
TEST(SugorokuRecords, ItemNamesMapExactlyToTheirTypes) {
  const std::pair<const char*, eSugorokuItemType> cases[] = {{"fix_dice_1", eSugorokuItemType::FixDice_1},
                                                             {"fix_dice_2", eSugorokuItemType::FixDice_2},
                                                             {"fix_dice_3", eSugorokuItemType::FixDice_3},
                                                             {"fix_dice_4", eSugorokuItemType::FixDice_4},
                                                             {"fix_dice_5", eSugorokuItemType::FixDice_5},
                                                             {"fix_dice_6", eSugorokuItemType::FixDice_6},
                                                             {"dice", eSugorokuItemType::Dice},
                                                             {"fix_dice_7", eSugorokuItemType::None},
                                                             {"fix_dice_0", eSugorokuItemType::None},
                                                             {"fix_dice_10", eSugorokuItemType::None},
                                                             {"Dice", eSugorokuItemType::None},
                                                             {"", eSugorokuItemType::None}};
  for (const auto& [name, type] : cases) {
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    // The streamed name tells which case failed.
    EXPECT_EQ((SugorokuInvItem{name, 1}.ItemType()), type) << name;
  }
}

// An unset item has to be written as an explicit null, not left out of the body.
TEST(SugorokuRecords, RollSendsNullItemAndBattleEndWritesItsStatement) {
  PavExecSugorokuIngameTurnRequest roll(std::string("tx"), std::nullopt, 0);
  EXPECT_EQ(roll.SerializeBody(), R"({"txid":"tx","selected_item_for_roll":null,"select_branche":0})");
  // Result and rating are passed separately, so the caller keeps them in step: rating 0 goes with
  // "FAILURE".
  PavEndSugorokuIngameBattleRequest end(std::string("tx"), std::string("FAILURE"),
                                        EndSugorokuIngameBattleRequestStatement{0}, std::vector<std::int32_t>{5, 0});
  EXPECT_EQ(end.SerializeBody(), R"({"txid":"tx","result":"FAILURE","statement":{"rating":0},"used_unit_instances":[5,0]})");
}

// Ending a turn has a void data type, so an answer with just status and timesync must still decode
// to a record.
TEST(SugorokuRecords, TurnAnswerWithoutDataIsComplete) {
  PavEndSugorokuIngameTurnRequest request(std::string("tx"));
  auto decoded = request.ResponseTypes().at(200).decode(R"({"status":{"code":0},"timesync":5})");
  // Must be an ASSERT: the next check dereferences the record, and a failed decode prints its
  // error here.
  ASSERT_NE(decoded.record, nullptr) << decoded.error;
  EXPECT_EQ(decoded.record->SyncTime(), 5);
}

using engine::net::HttpMethod;
using testing::WireCase;

// GoogleTest constructs the fixture anew for each case, so world_ exists before the test body
// starts and is not shared between cases.
class SugorokuWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(SugorokuWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// Statuses of the Post requests in the cases below.
const std::vector<std::int32_t> kCommon{200, 400, 503};
// Statuses of the Put requests, whose declarations add 404.
const std::vector<std::int32_t> kNotFound{200, 400, 404, 503};

// Each case holds a lambda instead of a finished request, so the request can be built while the
// fixture's World exists. No name generator is given, so GoogleTest numbers the tests from 0 and a
// case inserted in the middle shifts the later numbers. The suspended-play query takes no
// arguments, yet its expected body is {"_z0":0} and not an empty object.
INSTANTIATE_TEST_SUITE_P(
    Board, SugorokuWire,
    ::testing::Values(
        WireCase{"NewPlay", [] { return std::make_shared<PavStartSugorokuGameRequest>(3, std::string("v12"), 1, 1001); },
                 "sugoroku/start", HttpMethod::Post, kCommon,
                 R"({"stage_id":3,"stage_file_ver":"v12","game_lv":1,"piece_chara_id":1001})"},
        WireCase{"SuspendedPlay", [] { return std::make_shared<PavQuerySugorokuSuspendedSessionRequest>(); },
                 "sugoroku/session/query", HttpMethod::Post, kCommon, R"({"_z0":0})"},
        WireCase{"FixedDieRollHasNoBranch",
                 [] {
                   // A chosen item travels as its name in a JSON string, in contrast to the null
                   // of a plain roll; the branch stays 0 because this is a roll and not an answer
                   // to a branch.
                   return std::make_shared<PavExecSugorokuIngameTurnRequest>(std::string("tx"),
                                                                             std::optional<std::string>("fix_dice_3"), 0);
                 },
                 "sugoroku/ingame/turn/exec", HttpMethod::Post, kCommon,
                 R"({"txid":"tx","selected_item_for_roll":"fix_dice_3","select_branche":0})"},
        WireCase{"ItemSelectIsPut",
                 [] { return std::make_shared<PavSelectSugorokuItemInGameRequest>(std::string("tx"), std::string("dice")); },
                 "sugoroku/ingame/item/select", HttpMethod::Put, kNotFound, R"({"txid":"tx","item_name":"dice"})"},
        WireCase{"DeckSaveIsPut",
                 [] {
                   // A slot is itself JSON text held in a string, so its quotes appear escaped in
                   // the expected body. The server receives a string there, not a nested object.
                   return std::make_shared<PavSaveSugorokuBattleDeckRequest>(
                       std::string("tx"), SugorokuBattleDeck{std::vector<std::string>{R"({"t":1,"sn":0,"iid":31})"}, ""});
                 },
                 "sugoroku/ingame/deck/save", HttpMethod::Put, kNotFound,
                 R"({"txid":"tx","deck":{"slots":["{\"t\":1,\"sn\":0,\"iid\":31}"],"exdata":""}})"},
        WireCase{"WonBattle",
                 [] {
                   // The winning counterpart of the failure above: rating 1 is above 0, so the
                   // result passed with it is "COMPLETE".
                   return std::make_shared<PavEndSugorokuIngameBattleRequest>(std::string("tx"), std::string("COMPLETE"),
                                                                              EndSugorokuIngameBattleRequestStatement{1},
                                                                              std::vector<std::int32_t>{31, 0});
                 },
                 "sugoroku/ingame/battle/end", HttpMethod::Post, kCommon,
                 R"({"txid":"tx","result":"COMPLETE","statement":{"rating":1},"used_unit_instances":[31,0]})"},
        WireCase{"TurnEndIsPut", [] { return std::make_shared<PavEndSugorokuIngameTurnRequest>(std::string("tx")); },
                 "sugoroku/ingame/turn/end", HttpMethod::Put, kNotFound, R"({"txid":"tx"})"},
        WireCase{"End", [] { return std::make_shared<PavEndSugorokuGameRequest>(std::string("tx")); }, "sugoroku/end",
                 HttpMethod::Post, kCommon, R"({"txid":"tx"})"}));

}  // namespace
}  // namespace pav::api
