/*
 * Checks the gacha records in both directions. The GachaWire cases build a request and compare
 * what would be sent with literal text, while the GachaAnswers tests feed a JSON answer to a
 * request through AnswerAs and read the typed result. The remaining tests need no World, since
 * they only call the small lookups on records filled by hand.
 */
#include "server/records/game/GachaEndpoints.h"

#include "engine/testing/World.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

class GachaWire : public ::testing::TestWithParam<WireCase> {
  // Lives as long as the fixture, so it exists before the test body builds the request and goes
  // after it.
  engine::testing::World world_;
};

TEST_P(GachaWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// The statuses of the requests that use CommonStatusTable; kDraw is for those with the 404 and 422
// table.
const std::vector<std::int32_t> kCommon{200, 400, 503};
const std::vector<std::int32_t> kDraw{200, 400, 404, 422, 503};

// Each case holds a function that makes the request and not the request itself, so nothing is
// built while the cases are being registered, when no World exists yet. The bodies are compared as
// text, so the key order matters as well as the values.
INSTANTIATE_TEST_SUITE_P(
    Gacha, GachaWire,
    ::testing::Values(
        WireCase{"List", [] { return std::make_shared<PavGetGachaListRequest>(); }, "gacha/list", HttpMethod::Post, kCommon,
                 R"({"_z0":0})"},
        WireCase{"Probabilities", [] { return std::make_shared<PavGetGachaProbabilitiesRequest>("g1", true, false); },
                 "gacha/probabilities", HttpMethod::Post, kDraw,
                 R"({"gacha_id":"g1","needs_rarity_table":true,"needs_alt_table":false})"},
        WireCase{"Draw", [] { return std::make_shared<PavDrawGachaRequest>("g1", 10); }, "gacha/draw", HttpMethod::Post,
                 kDraw, R"({"gacha_id":"g1","exec_num":10})"},
        WireCase{"DrawByPayment", [] { return std::make_shared<PavDrawGachaByPaymentRequest>("pay-1"); },
                 "gacha/draw/payment", HttpMethod::Post, kDraw, R"({"payment_id":"pay-1"})"},
        WireCase{"LootBoxFromInbox", [] { return std::make_shared<PavOpenLootBoxRequest>("inbox", "item.box.1", 42, 1); },
                 "gacha/lootbox/open", HttpMethod::Post, kDraw,
                 R"({"source":"inbox","resource_id":"item.box.1","message_no":42,"exec_num":1})"},
        WireCase{"History", [] { return std::make_shared<PavGetGachaHistoryRequest>(); }, "gacha/history", HttpMethod::Post,
                 kCommon, R"({"_z0":0})"},
        WireCase{"StampRecords",
                 [] {
                   // The vector type is spelled out because make_shared cannot deduce an argument
                   // from a bare braced list.
                   return std::make_shared<PavGetGachaStampRecordListRequest>(std::vector<std::int32_t>{3, 8});
                 },
                 "gacha/stamp_record/list", HttpMethod::Post, kCommon, R"({"stamp_ids":[3,8]})"},
        WireCase{"BoxRecords",
                 [] { return std::make_shared<PavGetBoxGachaRecordListRequest>(std::vector<std::string>{"b1"}); },
                 "gacha/box_record/list", HttpMethod::Post, kCommon, R"({"gacha_ids":["b1"]})"}));

// The same text stands for 6 in the draw table, 2 in the rates table and 9 in the loot box table,
// so a number means nothing without the record it came from. The doubled S in the text is what the
// tables hold and has to be kept.
TEST(GachaEnumerations, EachTableMapsItsOwnNumbersAndCaseMatters) {
  DrawGachaResponse422Data draw;
  draw.rejected_reason = "MISSMATCH_TO_PLATFORM";
  EXPECT_EQ(draw.RejectedReasonIs(), 6);
  GetGachaProbabilitiesResponse422Data rates;
  rates.rejected_reason = "MISSMATCH_TO_PLATFORM";
  EXPECT_EQ(rates.RejectedReasonIs(), 2);
  OpenLootBoxResponse422Data box;
  box.rejected_reason = "MISSMATCH_TO_PLATFORM";
  EXPECT_EQ(box.RejectedReasonIs(), 9);
  // Lower case is not in the table and falls back to 0, the number of "unknown".
  box.rejected_reason = "missmatch_to_platform";
  EXPECT_EQ(box.RejectedReasonIs(), 0);
  PavOpenLootBoxRequest direct("direct", "item.box.1", 0, 3);
  EXPECT_EQ(direct.SourceIs(), 1);
}

TEST(GachaRecords, OnlyAnAnnotationWithALevelMakesAUnitPrize) {
  GachaPrizeResult prize;
  EXPECT_FALSE(prize.IsUnit());
  // An annotation that is present but has level 0 still makes no unit; only the change to 1 below
  // does.
  prize.prize_unit_ant = GachaUnitAnnotation{0, false, {}};
  EXPECT_FALSE(prize.IsUnit());
  prize.prize_unit_ant->lv = 1;
  EXPECT_TRUE(prize.IsUnit());
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((GachaRarityProbability{"rarity.ur", "3%"}).RarityName(), "ur");
  EXPECT_EQ((GachaRarityProbability{"ssr", "1%"}).RarityName(), "ssr");
}

TEST(GachaAnswers, DrawResultReadsPrizesAndAnnotations) {
  engine::testing::World world;
  // The answer mixes the forms a list can take: filled, null and empty. The second prize also
  // leaves out "derived" and has a null annotation, and stamp_prizes is null although its member
  // is a plain vector; none of this may make the read fail.
  auto r = AnswerAs<DrawGachaResponse200>(std::make_shared<PavDrawGachaRequest>("g1", 1), 200,
                                          R"({"status":{"code":0,"message":""},"data":{"main_prizes":[
          {"no":4,"prize":{"rid":"unit.card.100","val":1,"derived":[{"rid":"item.piece","val":5}]},
           "prize_unit_ant":{"lv":1,"is_dup":true,"dup_items":[{"rid":"item.piece","val":5}]}},
          {"no":5,"prize":{"rid":"item.x","val":2},"prize_unit_ant":null}],
          "extra_prizes":null,"rnd_extra_prizes":[],"actual_exec_num":1,"stamp_prizes":null}})");
  // An ASSERT ends the test here, so a failed read is reported and the lines below never follow a
  // null pointer.
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->data->main_prizes.has_value());
  const auto& prizes = *r->data->main_prizes;
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_TRUE(prizes[0].IsUnit());
  EXPECT_TRUE(prizes[0].prize_unit_ant->is_dup);
  EXPECT_EQ(prizes[0].prize.derived.at(0).val, 5);
  EXPECT_FALSE(prizes[1].IsUnit());
  // null leaves the optional without a value, while [] gives a value that is empty. Callers can
  // tell the two apart, so both are checked.
  EXPECT_FALSE(r->data->extra_prizes.has_value());
  ASSERT_TRUE(r->data->rnd_extra_prizes.has_value());
  EXPECT_TRUE(r->data->rnd_extra_prizes->empty());
}

// The request asks for the rarity table, but the answer has no "rarities" key. The list must then
// be empty and the prize rates still readable, with "0.500%" kept as text, trailing zeros
// included.
TEST(GachaAnswers, RatesWithoutRaritiesStillGivePrizeRates) {
  engine::testing::World world;
  auto r = AnswerAs<GetGachaProbabilitiesResponse200>(
      std::make_shared<PavGetGachaProbabilitiesRequest>("g1", true, false), 200,
      R"({"status":{"code":0,"message":""},"data":{"prizes":[{"no":1,"rid":"unit.card.1","val":1,"p":"0.500%"}]}})");
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->data->rarities.empty());
  EXPECT_EQ(r->data->prizes.at(0).p, "0.500%");
}

}  // namespace
}  // namespace pav::api
