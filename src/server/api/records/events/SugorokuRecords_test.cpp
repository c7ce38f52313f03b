/*
 * Fixes what the sugoroku requests send and accept: their endpoint table, the mapping of item
 * names to types, the exact JSON of two bodies and the reading of a bare answer. Nothing is sent;
 * a request is built, then SerializeBody gives its text, or ResponseTypes gives the decoder for a
 * status.
 */
#include "server/api/records/events/SugorokuRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pav::api {
namespace {

// The three Put requests list 404 besides the common 200, 400 and 503; the Post requests do not.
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

// The whole name must match, with its case. A match on the start alone would take "fix_dice_10"
// for FixDice_1, and "Dice" is not "dice". Names outside the known ones, the empty one included,
// give None and no error.
TEST(SugorokuRecords, ItemNamesMapExactlyToTheirTypes) {
  const std::pair<const char*, eSugorokuItemType> cases[] = {
      {"fix_dice_1", eSugorokuItemType::FixDice_1}, {"fix_dice_2", eSugorokuItemType::FixDice_2},
      {"fix_dice_3", eSugorokuItemType::FixDice_3}, {"fix_dice_4", eSugorokuItemType::FixDice_4},
      {"fix_dice_5", eSugorokuItemType::FixDice_5}, {"fix_dice_6", eSugorokuItemType::FixDice_6},
      {"dice", eSugorokuItemType::Dice},            {"fix_dice_7", eSugorokuItemType::None},
      {"fix_dice_0", eSugorokuItemType::None},      {"fix_dice_10", eSugorokuItemType::None},
      {"Dice", eSugorokuItemType::None},            {"", eSugorokuItemType::None}};
  for (const auto& [name, type] : cases) {
    EXPECT_EQ((SugorokuInvItem{name, 1}.ItemType()), type) << name;
  }
}

TEST(SugorokuRecords, RollSendsNullItemAndBattleEndWritesItsStatement) {
  // A roll without a chosen item writes the key with null instead of leaving it out. The
  // comparison is on text, so the order of the fields counts too.
  PavExecSugorokuIngameTurnRequest roll(std::string("tx"), std::nullopt, 0);
  EXPECT_EQ(roll.SerializeBody(), R"({"txid":"tx","selected_item_for_roll":null,"select_branche":0})");
  // The statement is written as a nested object, and the 0 among the used units is kept in its
  // place in the list.
  PavEndSugorokuIngameBattleRequest end(std::string("tx"), std::string("FAILURE"),
                                        EndSugorokuIngameBattleRequestStatement{0}, std::vector<std::int32_t>{5, 0});
  EXPECT_EQ(end.SerializeBody(),
            R"({"txid":"tx","result":"FAILURE","statement":{"rating":0},"used_unit_instances":[5,0]})");
}

// The answer has a status and a time but no data, and must still give a record, with 5 as its sync
// time. The assertion comes before the record is used and prints the decoder's error if there is
// none.
TEST(SugorokuRecords, TurnAnswerWithoutDataIsComplete) {
  PavEndSugorokuIngameTurnRequest request(std::string("tx"));
  auto decoded = request.ResponseTypes().at(200).decode(R"({"status":{"code":0},"timesync":5})");
  ASSERT_NE(decoded.record, nullptr) << decoded.error;
  EXPECT_EQ(decoded.record->SyncTime(), 5);
}

}  // namespace
}  // namespace pav::api
