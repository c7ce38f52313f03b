/*
 * Pins the wire form of the quest requests and the reading of their answers. The parameterized
 * cases compare path, method, expected statuses and exact body text for each request; the other
 * tests cover the friend rule, the range names, the string tables, null lists in answers and the
 * snapshot readers. Expected bodies are literal JSON, so renaming or reordering a record's fields
 * shows up here.
 */
#include "server/records/game/QuestEndpoints.h"

#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

// Shortens the cases below; the aggregate takes section first and then no.
StartQuestRequestStatementUseDeck Deck(std::int32_t no) { return {"unit_deck", no}; }

// The member gives each case a fresh World for as long as its body runs, even though the body
// never names it.
class QuestWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(QuestWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// The first text of a case becomes part of its test name, so it has to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Quest, QuestWire,
    ::testing::Values(
        WireCase{
            "StartWithoutFriend",
            [] {
              // The 55 is passed on purpose without a friend code: the expected body has
              // rental_unit null and rental_unit_iid 0. The empty t_menus must come out as [].
              return std::make_shared<PavStartQuestRequest>(1001,
                                                            StartQuestRequestStatement(Deck(2), std::nullopt, 55, {}, 0));
            },
            "quest/start",
            HttpMethod::Post,
            {200, 400, 422, 503},
            R"({"quest_id":1001,"statement":{"use_deck":{"section":"unit_deck","no":2},"rental_unit":null,"rental_unit_iid":0,"t_menus":[],"r_mode":0}})"},
        WireCase{
            "StartWithFriend",
            [] {
              // The counterpart with a friend: the code "F00D" lets the 31 through unchanged.
              return std::make_shared<PavStartQuestRequest>(7, StartQuestRequestStatement(Deck(1), "F00D", 31, {4, 9}, 1));
            },
            "quest/start",
            HttpMethod::Post,
            {200, 400, 422, 503},
            R"({"quest_id":7,"statement":{"use_deck":{"section":"unit_deck","no":1},"rental_unit":"F00D","rental_unit_iid":31,"t_menus":[4,9],"r_mode":1}})"},
        WireCase{"End",
                 [] {
                   // The aggregate fills rating with 3, ec_score with 0 and loot_list with an
                   // empty list, which must be written as [].
                   return std::make_shared<PavEndQuestRequest>("tx-1", "COMPLETE", EndQuestRequestStatement{3, 0, {}});
                 },
                 "quest/end",
                 HttpMethod::Post,
                 {200, 400, 422, 503},
                 R"({"txid":"tx-1","result":"COMPLETE","statement":{"rating":3,"ec_score":0,"loot_list":[]}})"},
        WireCase{"CycleExec",
                 [] {
                   return std::make_shared<PavCycleExecQuestRequest>(
                       12, 3, CycleExecQuestRequestStatement{CycleExecQuestRequestStatementUseDeck{"unit_deck", 4}});
                 },
                 "quest/cycle_exec",
                 HttpMethod::Post,
                 {200, 400, 422, 503},
                 R"({"quest_id":12,"num_of_exec":3,"statement":{"use_deck":{"section":"unit_deck","no":4}}})"},
        WireCase{"RecordListStart",
                 [] { return std::make_shared<PavGetQuestRecordListSeqStartRequest>(std::vector<std::string>{}, 100); },
                 "quest/record/list",
                 HttpMethod::Post,
                 {200, 400, 503},
                 R"({"range_names":[],"per_view":100})"},
        WireCase{"RecordListContinue",
                 [] { return std::make_shared<PavGetQuestRecordListSeqContinueRequest>("tok-2"); },
                 "quest/record/list/continue",
                 HttpMethod::Post,
                 {200, 400, 503},
                 R"({"sequence_token":"tok-2"})"},
        WireCase{"MastersTeam",
                 [] { return std::make_shared<PavGetQuestMastersTeamListRequest>(88); },
                 "quest/masters_team",
                 HttpMethod::Post,
                 {200, 400, 503},
                 R"({"quest_id":88})"}));

struct RentalCase {
  std::optional<std::string> code;
  std::int32_t iid;
  // The rental_unit_iid expected after construction, as opposed to iid, which is passed in.
  std::int32_t sent;
};

TEST(StartQuestRequestStatement, RentalUnitNeedsAFriendCode) {
  // An absent code and an empty code take different branches of the same condition, so both are
  // tried; just the third case keeps its 9.
  for (const auto& c : {RentalCase{std::nullopt, 9, 0}, RentalCase{"", 9, 0}, RentalCase{"P1", 9, 9}}) {
    EXPECT_EQ(StartQuestRequestStatement(Deck(1), c.code, c.iid, {}, 0).rental_unit_iid, c.sent)
        << c.code.value_or("<none>");
  }
}

TEST(GetQuestRecordListSeqStartRequest, RangeNamesFollowCategoryAndChapter) {
  using V = std::vector<std::string>;
  // The chapter 5 must be ignored, because category 0 already stands for all quests.
  EXPECT_EQ(GetQuestRecordListSeqStartRequest::RangeNamesOf(0, 5), V{});
  EXPECT_EQ(GetQuestRecordListSeqStartRequest::RangeNamesOf(3, 0), V{"3"});
  // The outer parentheses are needed: the preprocessor doesn't treat braces as grouping, so the
  // comma inside them would split the macro's arguments.
  EXPECT_EQ(GetQuestRecordListSeqStartRequest::RangeNamesOf(3, 12), (V{"3", "12"}));
}

// Checks numbers rather than enumerator names, so a table row that drifts away from its enum value
// is noticed.
TEST(QuestEnumerations, StringsMapExactlyAndUnknownGivesZero) {
  StartQuestResponse422Data reason;
  reason.rejected_reason = "NOT_ENOUGH_COST";
  EXPECT_EQ(reason.RejectedReasonIs(), 7);
  EndQuestResponse422Data endReason;
  endReason.rejected_reason = "TOO_LARGE_NUM_OF_CYCLE_EXEC";
  // The type of the end answer inherits the table of the start answer, so the same numbers apply.
  EXPECT_EQ(endReason.RejectedReasonIs(), 8);
  // Covers an empty text, the table's own zero entry, a wrong letter case and a word that isn't
  // listed; all four give 0.
  for (const char* s : {"", "unknown", "not_enough_cost", "OTHER"}) {
    reason.rejected_reason = s;
    EXPECT_EQ(reason.RejectedReasonIs(), 0) << s;
  }
  PavEndQuestRequest end("t", "FAILURE", {});
  EXPECT_EQ(end.ResultIs(), 2);
  QuestTeamLog log;
  log.log_sharing_scope = "fnd";
  EXPECT_EQ(log.LogSharingScopeIs(), 2);
  // The scope names are lower case in the table, so the upper-case spelling doesn't match.
  log.log_sharing_scope = "FWR";
  EXPECT_EQ(log.LogSharingScopeIs(), 0);
}

class QuestAnswers : public ::testing::Test {
 protected:
  engine::testing::World world_;
};

TEST_F(QuestAnswers, StartAnswerKeepsTxidDropsAndSubSkills) {
  // The data holds prepaid_costs as null and leaves out postpaid_costs, so the answer must be
  // readable with both forms.
  auto r = AnswerAs<StartQuestResponse200>(
      std::make_shared<PavStartQuestRequest>(1, StartQuestRequestStatement()), 200,
      R"({"status":{"code":0,"message":""},"timesync":5,"data":{"txid":"T-9","prepaid_costs":null,
          "drop_list":[{"slot":2,"item":{"rid":"item.a","val":1}}],
          "sub_skill_list":[{"rid":"skill.attachable.17","val":2}]}})");
  // ASSERT stops the test here, which keeps the lines below from dereferencing a null answer.
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->data);
  EXPECT_EQ(r->data->txid, "T-9");
  // A null array has to end up as an empty vector, since the field is not optional and readers
  // loop over it directly.
  EXPECT_TRUE(r->data->prepaid_costs.empty());
  ASSERT_EQ(r->data->drop_list.size(), 1u);
  EXPECT_EQ(r->data->drop_list[0].slot, 2);
  // Uses at(), which throws on an empty list, as no size check comes before it.
  EXPECT_EQ(r->data->sub_skill_list.at(0).val, 2);
  // The value comes from timesync in the envelope, beside data and not within it.
  EXPECT_EQ(r->SyncTime(), 5);
}

TEST_F(QuestAnswers, RefusalIsReadIntoThe422Record) {
  auto r =
      AnswerAs<StartQuestResponse422>(std::make_shared<PavStartQuestRequest>(1, StartQuestRequestStatement()), 422,
                                      R"({"status":{"code":1,"message":"x"},"data":{"rejected_reason":"OUT_OF_SCHEDULE"}})");
  ASSERT_NE(r, nullptr);
  // OUT_OF_SCHEDULE is entry 4 of the reason table.
  EXPECT_EQ(r->data->RejectedReasonIs(), 4);
}

TEST_F(QuestAnswers, EndReportWithNullArraysReadsAsEmptyLists) {
  // Mixes a null list, a filled list and lists that are missing altogether in one report.
  auto r =
      AnswerAs<EndQuestResponse200>(std::make_shared<PavEndQuestRequest>("t", "COMPLETE", EndQuestRequestStatement{}), 200,
                                    R"({"status":{"code":0,"message":""},"data":{"quest_id":4,"result":"COMPLETE","report":{
          "regular_rewards":{"rank_exp":10,"unit_exp":20,"unit_pt":3,"gold":400},"initial_rewards":null,
          "clear_rewards":[{"rid":"wallet.gold.g","val":5}]},"team_log_key":"K-1"}})");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->data->report.regular_rewards.gold, 400);
  EXPECT_TRUE(r->data->report.initial_rewards.empty());
  EXPECT_EQ(r->data->report.clear_rewards.size(), 1u);
  EXPECT_EQ(r->data->team_log_key, "K-1");
  // ResultIs works on the answer as it does on the request, since both take the table from
  // QuestResultEnum.
  EXPECT_EQ(r->data->ResultIs(), 1);
}

TEST(BattleTeamSnapshot, EmptySlotsBomAndRentalYieldNothingAndOrderIsKept) {
  // These snapshot tests use plain TEST without a fixture, so each makes its own World.
  engine::testing::World world;
  BattleTeamSnapshot snapshot;
  // The first unit carries instance id 5 and the third 6, so the check for 0 below proves that the
  // id is cleared and not merely absent.
  snapshot.units = {{0, R"({"instance_id":5,"card_id":101,"gear_set":{"A":0,"B":0,"C":0,"D":0}})"},
                    {1, ""},
                    {2, R"({"instance_id":6,"card_id":102})"}};
  snapshot.bom = "";
  snapshot.rental = "";
  auto units = snapshot.ReadUnits();
  // Three slots with the middle one empty give two units, with 102 moved up to index 1.
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0].card_id, 101);
  EXPECT_EQ(units[1].card_id, 102);
  EXPECT_EQ(units[0].instance_id, 0);  // a snapshot's units are nobody's instances
  EXPECT_FALSE(snapshot.ReadBom());
  EXPECT_FALSE(snapshot.ReadRental());
}

TEST(BattleTeamSnapshot, NullSlotTextFromTheWireAndDamagedTextAreSkipped) {
  engine::testing::World world;
  // Each unit is a JSON text inside a JSON string, hence the escaped quotes. Slot 0 is null, slot
  // 1 is broken inside its string and slot 2 is good; the outer document stays valid, so only the
  // inner read can fail.
  auto snapshot = engine::json::FromText<BattleTeamSnapshot>(
      R"({"format_ver":1,"units":[{"slot":0,"unit":null},{"slot":1,"unit":"{not json"},{"slot":2,"unit":"{\"card_id\":9}"}],
          "bom":"{\"instance_id\":3,\"card_id\":500}","rental":null})");
  ASSERT_TRUE(snapshot);
  auto units = snapshot->ReadUnits();
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0].card_id, 9);
  // Damaged text is reported under the name that ReadUnits passes on.
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "deck snapshot unit"));
  auto bom = snapshot->ReadBom();
  ASSERT_TRUE(bom);
  EXPECT_EQ(bom->card_id, 500);
  EXPECT_EQ(bom->instance_id, 0);
}

}  // namespace
}  // namespace pav::api
