/*
 * Feeds hand-written JSON answers to the board game request services and checks what each one
 * leaves in its holder. A test wraps the service in a Probe, parses a typed answer with Answer and
 * Ok, passes its address to CreateResponseData and reads the outcome through Holder. The tests
 * send no request themselves, so they cover the step from parsed answer to holder.
 */
#include "server/access/services/BoardGameRequestServices.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "server/access/services/ServiceTestSupport.h"

namespace {

using services_test::Answer;
using services_test::Ok;
using services_test::Probe;

// GoogleTest constructs this fixture anew for each test, so the world exists before a service is
// built and outlives it.
struct BoardGameServicesTest : ::testing::Test {
  engine::testing::World world;
};

TEST_F(BoardGameServicesTest, AStartCopiesThePlayAndLeavesAnAbsentDeckUnset) {
  Probe<StartSugorokuGameRequestService> withoutDeck;
  auto a = Answer<pav::api::StartSugorokuGameResponse200>(Ok(R"({"txid":"tx1","context":{},"piece_chara_id":12})"));
  withoutDeck.CreateResponseData(&a);
  EXPECT_EQ(withoutDeck.Holder().txid, std::optional<std::string>("tx1"));
  EXPECT_TRUE(withoutDeck.Holder().context);
  EXPECT_EQ(withoutDeck.Holder().piece_chara_id, 12);
  EXPECT_FALSE(withoutDeck.Holder().saved_deck) << "no empty deck stands in for a missing one";

  Probe<StartSugorokuGameRequestService> withDeck;
  // A fresh probe keeps the first answer's values out of this check.
  auto b =
      Answer<pav::api::StartSugorokuGameResponse200>(Ok(R"({"txid":"tx2","saved_deck":{"slots":["s"],"exdata":"{}"}})"));
  withDeck.CreateResponseData(&b);
  ASSERT_TRUE(withDeck.Holder().saved_deck);
  EXPECT_EQ(withDeck.Holder().saved_deck->slots, (std::optional<std::vector<std::string>>{{"s"}}));
}

TEST_F(BoardGameServicesTest, TheOtherFillingsCopyTheirMembers) {
  Probe<QuerySugorokuSuspendedSessionRequestService> query;
  auto a = Answer<pav::api::QuerySugorokuSuspendedSessionResponse200>(Ok(R"({"stage_id":4,"stage_list":[1,2]})"));
  query.CreateResponseData(&a);
  EXPECT_EQ(query.Holder().stage_id, 4);
  EXPECT_EQ(query.Holder().stage_list, (std::optional<std::vector<std::int32_t>>{{1, 2}}));

  Probe<EndSugorokuIngameBattleRequestService> battle;
  // An explicit null must end up unset, while the empty object beside it still counts as a present
  // context.
  auto b = Answer<pav::api::EndSugorokuIngameBattleResponse200>(Ok(R"({"context":{},"next_stage_context":null})"));
  battle.CreateResponseData(&b);
  EXPECT_TRUE(battle.Holder().context);
  EXPECT_FALSE(battle.Holder().next_stage_context);

  Probe<EndSugorokuGameRequestService> end;
  // Two maps with different numbers make back() tell whether the order was kept: the last map_no
  // must be 2.
  auto c = Answer<pav::api::EndSugorokuGameResponse200>(
      Ok(R"({"map_summaries":[{"map_no":1},{"map_no":2}],"rewards":[{"rid":"item.a","val":1}]})"));
  end.CreateResponseData(&c);
  ASSERT_TRUE(end.Holder().map_summaries);
  EXPECT_EQ(end.Holder().map_summaries->back().map_no, 2);
  ASSERT_TRUE(end.Holder().rewards);
  EXPECT_EQ(end.Holder().rewards->front().rid, "item.a");
}

TEST_F(BoardGameServicesTest, AnotherStatusLeavesTheHoldersEmpty) {
  Probe<ExecSugorokuIngameTurnRequestService> turn;
  // One refusal serves both services, because neither finds its own 200 type in it.
  pav::api::ApiResponse400 error;
  turn.CreateResponseData(&error);
  EXPECT_FALSE(turn.Holder().context);
  Probe<StartSugorokuGameRequestService> start;
  start.CreateResponseData(&error);
  EXPECT_FALSE(start.Holder().txid);
}

}  // namespace
