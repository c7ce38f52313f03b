/*
 * Checks how the event services turn parsed answers into holder contents, without sending a
 * request. Each test wraps a service in a Probe, gives it a typed answer built from JSON, and
 * looks at the holder afterwards. Beyond plain copying, the tests pin three rules: bingo answers
 * lacking a mandatory part throw, pass and vote answers replace the holder, and an answer of
 * another status leaves it untouched.
 */
#include "server/access/services/EventRequestServices.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "server/access/services/ServiceTestSupport.h"

namespace {

using services_test::Answer;
using services_test::Ok;
using services_test::Probe;

// The world is a fixture member, so it is in place before a test body creates its first service.
struct EventServicesTest : ::testing::Test {
  engine::testing::World world;
};

// A complete JSON object, spliced into larger answers as the value of updated_record or as an
// element of bingo_records. The tests below rely on its bingo_id 4 and its opened indexes 0 and 7.
constexpr const char* kCard = R"({"bingo_id":4,"open_indexes":[0,7],"bingo_status":"IN_PROGRESS"})";

TEST_F(EventServicesTest, ADrawTakesItsListOfOpenedIndexesNeverTheSingleOne) {
  Probe<LotteryBingoRequestService> service;
  // The answer carries both forms of the opened index with values that cannot be confused: 99 must
  // vanish while 3 and 8 arrive. Of its two lines, Row is a known type and Diagonal is not, so the
  // filtering shows up as a list of one.
  auto answer = Answer<pav::api::LotteryBingoResponse200>(
      Ok(std::string(R"({"open_index":99,"open_indexes":[3,8],"is_new_index":true,)") +
         R"("complete_lines":[{"line_type":"Row","line_index":1},{"line_type":"Diagonal","line_index":0}],)"
         R"("is_complete_bingo":true,"updated_record":)" +
         kCard + "}"));
  service.CreateResponseData(&answer);
  auto& h = service.Holder();
  EXPECT_EQ(h.open_indexes, std::optional<std::vector<std::int32_t>>({3, 8}));
  EXPECT_TRUE(h.is_new_index);
  EXPECT_TRUE(h.is_complete_bingo);
  ASSERT_TRUE(h.complete_lines);
  ASSERT_EQ(h.complete_lines->size(), 1u) << "a line of an unknown type is left out";
  // Index 1 belongs to the Row line, which proves that the right one of the two survived; the
  // Diagonal line had index 0.
  EXPECT_EQ(h.complete_lines->at(0).index, 1);
  ASSERT_TRUE(h.update_record);
  EXPECT_EQ(h.update_record->bingo_id, 4);
}

TEST_F(EventServicesTest, AnOpeningTakesItsIndexAndTheUpdatedCard) {
  Probe<OpenBingoNumberRequestService> service;
  // The list of lines is present but empty here. It has to be, since leaving it out would make the
  // reading throw.
  auto answer = Answer<pav::api::OpenBingoResponse200>(
      Ok(std::string(R"({"open_index":12,"complete_lines":[],"updated_record":)") + kCard + "}"));
  service.CreateResponseData(&answer);
  EXPECT_EQ(service.Holder().open_index, 12);
  // Set but empty is the expected outcome, distinct from unset: the opening completed no line.
  ASSERT_TRUE(service.Holder().complete_lines);
  EXPECT_TRUE(service.Holder().complete_lines->empty());
  ASSERT_TRUE(service.Holder().update_record);
  // These indexes come from the card, not from the opening's own index 12, so the two sources are
  // not mixed.
  EXPECT_EQ(service.Holder().update_record->open_indexes, (std::vector<std::int32_t>{0, 7}));
}

TEST_F(EventServicesTest, BingoAnswersMissingAPartFail) {
  // A key with its value but without braces, so that wrapping it in { and } gives an answer whose
  // sole member is the card. That makes complete_lines the one absent part in the draw case.
  const std::string card = std::string(R"("updated_record":)") + kCard;
  // Pairs a label with the reading that must throw. The label is printed on failure, since the
  // shared loop would otherwise not tell which case broke.
  struct Case {
    const char* name;
    std::function<void()> read;
  };
  const Case cases[] = {
      {"cards without bingo_records",
       [] {
         Probe<GetBingoRecordRequestService> s;
         auto a = Answer<pav::api::GetBingoRecordAllResponse200>(Ok("{}"));
         s.CreateResponseData(&a);
       }},
      {"draw without complete_lines",
       [&] {
         Probe<LotteryBingoRequestService> s;
         auto a = Answer<pav::api::LotteryBingoResponse200>(Ok("{" + card + "}"));
         s.CreateResponseData(&a);
       }},
      {"opening without updated_record",
       [] {
         Probe<OpenBingoNumberRequestService> s;
         auto a = Answer<pav::api::OpenBingoResponse200>(Ok(R"({"complete_lines":[]})"));
         s.CreateResponseData(&a);
       }},
      {"line reward without updated_record",
       [] {
         Probe<ReceiveLineRewardRequestService> s;
         auto a = Answer<pav::api::ReceiveLineRewardResponse200>(Ok("{}"));
         s.CreateResponseData(&a);
       }},
      {"complete reward without updated_record",
       [] {
         Probe<ReceiveCompleteRewardRequestService> s;
         auto a = Answer<pav::api::ReceiveCompleteRewardResponse200>(Ok("{}"));
         s.CreateResponseData(&a);
       }},
  };
  // The probe and the answer are built inside the callable too, so the bodies are kept to the
  // minimum JSON that parses and lacks the named part.
  for (const Case& c : cases) EXPECT_THROW(c.read(), std::runtime_error) << c.name;

  // The counterpart to the failures: with bingo_records present the reading succeeds. The second
  // card has nothing but an id, so the other card members are not mandatory.
  Probe<GetBingoRecordRequestService> cards;
  auto two = Answer<pav::api::GetBingoRecordAllResponse200>(
      Ok(std::string(R"({"bingo_records":[)") + kCard + R"(,{"bingo_id":5}]})"));
  cards.CreateResponseData(&two);
  ASSERT_TRUE(cards.Holder().records);
  ASSERT_EQ(cards.Holder().records->size(), 2u);
  EXPECT_EQ(cards.Holder().records->at(1).bingo_id, 5);
}

TEST_F(EventServicesTest, TierRewardsListEachRewardFollowedByWhatItDerived) {
  Probe<ReceiveBonusPassTierRewardRequestService> service;
  // The address is noted before the answer is read. The replacement is allocated while this holder
  // is still owned by the service, so the two addresses cannot coincide.
  const auto* madeByBase = &service.Holder();
  // The counts 1 to 4 follow the expected order of the flat list, so a swapped, lost or merged
  // reward changes the result.
  auto answer = Answer<pav::api::ReceiveBonusPassTierRewardResponse200>(Ok(R"({"pass_id":3,"received_list":[
      {"track":1,"tier":1,"rewards":[{"rid":"item.a","val":1,"derived":[{"rid":"item.a2","val":2}]}]},
      {"track":1,"tier":2,"rewards":[{"rid":"item.b","val":3,"derived":[{"rid":"item.b2","val":4}]}]}]})"));
  service.CreateResponseData(&answer);
  auto& h = service.Holder();
  EXPECT_NE(&h, madeByBase) << "the answer makes a new holder";
  EXPECT_EQ(h.pass_id, 3);
  ASSERT_TRUE(h.received_list);
  EXPECT_EQ(h.received_list->size(), 2u);
  std::vector<std::string> rids;
  // Joins id and count into one string, such as item.a2x2, so a single comparison covers content
  // and order.
  for (const auto& item : h.receivedItemList) rids.push_back(item.rid + "x" + std::to_string(item.count));
  EXPECT_EQ(rids, (std::vector<std::string>{"item.ax1", "item.a2x2", "item.bx3", "item.b2x4"}));
}

TEST_F(EventServicesTest, PassAndVoteAnswersMakeNewHoldersAndAnotherStatusKeepsTheFirst) {
  Probe<ListBonusPassProgressionsRequestService> list;
  const auto* first = &list.Holder();
  // The refusal comes first, while the holder is still the initial one; after the good answer the
  // same address must no longer be in use.
  pav::api::ApiResponse400 refused;
  list.CreateResponseData(&refused);
  EXPECT_EQ(&list.Holder(), first);
  EXPECT_FALSE(list.Holder().progressions);
  // An empty list is enough to show that progressions becomes set, in contrast to the unset member
  // after the refusal.
  auto answer = Answer<pav::api::ListBonusPassProgressionsResponse200>(Ok(R"({"progressions":[]})"));
  list.CreateResponseData(&answer);
  EXPECT_NE(&list.Holder(), first);
  EXPECT_TRUE(list.Holder().progressions);

  Probe<GetVotesCampaignRequestService> campaign;
  auto campaignAnswer = Answer<pav::api::GetVotesCampaignResponse200>(
      Ok(R"({"campaign":{"tickets":3,"candidates":["unit.card.1"]},"record":{"campaign_id":8,"round_no":2}})"));
  campaign.CreateResponseData(&campaignAnswer);
  // Both parts are tested before they are dereferenced below.
  ASSERT_TRUE(campaign.Holder().campaign_info && campaign.Holder().record);
  EXPECT_EQ(campaign.Holder().campaign_info->tickets, 3);
  EXPECT_EQ(campaign.Holder().record->round_no, 2);

  Probe<GetVoteRankingRequestService> ranking;
  auto rankingAnswer = Answer<pav::api::GetVoteRankingResponse200>(
      Ok(R"({"ranking_rev":"r5","ranks":[{"rank":1,"candidate":"unit.card.1","ratio":40}]})"));
  ranking.CreateResponseData(&rankingAnswer);
  // The members are read under the holder's names: ranks in the answer is record_list here.
  EXPECT_EQ(ranking.Holder().ranking_rev, std::optional<std::string>("r5"));
  ASSERT_TRUE(ranking.Holder().record_list);
  EXPECT_EQ(ranking.Holder().record_list->at(0).ratio, 40);
}

TEST_F(EventServicesTest, AVoteWithoutRewardsLeavesTheDeliveredListUnset) {
  Probe<PostVoteRequestService> none;
  // No rewards key at all; the record must still arrive.
  auto bare = Answer<pav::api::PostVoteResponse200>(Ok(R"({"record":{"campaign_id":8,"vote_id":1}})"));
  none.CreateResponseData(&bare);
  ASSERT_TRUE(none.Holder().record);
  EXPECT_EQ(none.Holder().record->vote_id, 1);
  EXPECT_FALSE(none.Holder().deliver_result_list);

  Probe<PostVoteRequestService> rewarded;
  // The reverse case: an empty record is acceptable, and one reward is enough to set the list.
  auto paid = Answer<pav::api::PostVoteResponse200>(Ok(R"({"record":{},"rewards":[{"rid":"item.v","val":1}]})"));
  rewarded.CreateResponseData(&paid);
  ASSERT_TRUE(rewarded.Holder().deliver_result_list);
  EXPECT_EQ(rewarded.Holder().deliver_result_list->at(0).rid, "item.v");
}

TEST_F(EventServicesTest, RaidAndEventCharacterAnswersAreCopied) {
  Probe<SubdueRaidRequestService> raid;
  // 5000000000 does not fit in 32 bits, so this fails if the progress is narrowed anywhere between
  // the JSON and the holder.
  auto raidAnswer = Answer<pav::api::ConfirmSubdueRaidProgressResponse200>(Ok(R"({"progress_of_self":5000000000,
      "progress_of_best":2,"progress_of_everyone":3,"rewards_of_self":[{"progress_num":10,"rewards":[]}]})"));
  raid.CreateResponseData(&raidAnswer);
  EXPECT_EQ(raid.Holder().progress_of_self, 5000000000);
  EXPECT_EQ(raid.Holder().progress_of_everyone, 3);
  ASSERT_TRUE(raid.Holder().rewards_of_self);
  EXPECT_EQ(raid.Holder().rewards_of_self->at(0).progress_num, 10);

  Probe<ConfirmSealedCharaRequestService> sealed;
  // Gained points and total differ, 40 and 90, so mixing them up would be noticed.
  auto sealedAnswer = Answer<pav::api::ConfirmSealedCharaResponse200>(
      Ok(R"({"income_pt":40,"event_record":{"event_id":6,"acquired_pt":90}})"));
  sealed.CreateResponseData(&sealedAnswer);
  EXPECT_EQ(sealed.Holder().income_pt, 40);
  ASSERT_TRUE(sealed.Holder().event_record);
  EXPECT_EQ(sealed.Holder().event_record->acquired_pt, 90);

  Probe<ModifySealedCharaRequestService> modified;
  auto modifiedAnswer = Answer<pav::api::ModifySealedCharaResponse200>(Ok(R"({"event_record":{"event_id":6}})"));
  modified.CreateResponseData(&modifiedAnswer);
  ASSERT_TRUE(modified.Holder().event_record);

  Probe<ConfirmGrowCharaRequestService> grow;
  // sum_star_count is an extra member that the service does not pass on; its presence must not
  // disturb the two lists.
  auto growAnswer = Answer<pav::api::ConfirmGrowCharaResponse200>(
      Ok(R"({"achieved_list":[1,2],"alternative_list":[{"rid":"item.g","val":1}],"sum_star_count":9})"));
  grow.CreateResponseData(&growAnswer);
  EXPECT_EQ(grow.Holder().achievedList, std::optional<std::vector<std::int32_t>>({1, 2}));
  ASSERT_TRUE(grow.Holder().alternativeList);
  EXPECT_EQ(grow.Holder().alternativeList->at(0).rid, "item.g");
}

}  // namespace
