/*
 * Feeds hand-written JSON answers to the present, mission and login bonus services and checks what
 * lands in their holders. Ok and Answer build a typed answer from the JSON of its data, and Probe
 * makes the protected CreateResponseData callable and the holder readable. The cases dwell on the
 * difference between an empty list, an absent list and an unset result, and on the order of
 * entries. No request is sent.
 */
#include "server/access/services/PresentRequestServices.h"

#include <gtest/gtest.h>

#include "account/states/missions/MissionState.h"
#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "server/access/services/ServiceTestSupport.h"
#include "server/access/sync/MissionRowsTestSupport.h"

namespace {

using services_test::Answer;
using services_test::Ok;
using services_test::Probe;

// Gives each test a World of its own, which the mission test also uses to load master rows and to
// look up log lines.
struct PresentServicesTest : ::testing::Test {
  engine::testing::World world;
};

// JSON of one present with the given number; the other fields stay the same, so the number alone
// tells presents apart.
std::string Message(int no) {
  return R"({"inbox":"main","no":)" + std::to_string(no) +
         R"(,"message":"m","reward":{"rid":"item.a","val":1},"receive_at":1700000000})";
}

// The numbers 5 and 3 come in falling order, so sorting by number would fail the test.
TEST_F(PresentServicesTest, APresentPageKeepsItsOrderAndToken) {
  Probe<GetPresentsRequestService> first;
  auto a = Answer<pav::api::GetInboxListSeqStartResponse200>(
      Ok(R"({"items":[)" + Message(5) + "," + Message(3) + R"(],"sequence_token":"p2"})"));
  first.CreateResponseData(&a);
  ASSERT_TRUE(first.Holder().items);
  ASSERT_EQ(first.Holder().items->size(), 2u);
  EXPECT_EQ((*first.Holder().items)[0].no, 5);
  EXPECT_EQ((*first.Holder().items)[1].no, 3);
  EXPECT_EQ(first.Holder().seqToken, std::optional<std::string>("p2"));

  Probe<GetPresentsByTokenRequesService> next;
  // An empty page with a null token is valid: the items are set but empty, and the token is unset.
  auto b = Answer<pav::api::GetInboxListSeqContinueResponse200>(Ok(R"({"items":[],"sequence_token":null})"));
  next.CreateResponseData(&b);
  ASSERT_TRUE(next.Holder().items);
  EXPECT_TRUE(next.Holder().items->empty());
  EXPECT_FALSE(next.Holder().seqToken);
}

TEST_F(PresentServicesTest, AHistoryPageKeepsOnlyOpenedPresentsDatedByTheirOpening) {
  struct Case {
    const char* types;  // log types of the two entries
    std::vector<int> kept;
  };
  // The cases cover one opened entry, none, and both. Numbers 10 and 11 belong to the first and
  // second entry.
  const Case cases[] = {{"1,2", {10}}, {"2,3", {}}, {"1,1", {10, 11}}};
  for (const Case& c : cases) {
    const std::string t = c.types;
    // Dates the entry 100 seconds after the receive_at in Message, so the check on open_at fails
    // if the date is taken from the present instead of the log.
    auto entry = [&](char type, int no) {
      return std::string(R"({"log_type":)") + type + R"(,"item":)" + Message(no) + R"(,"log_at":1700000100})";
    };
    Probe<GetPresentHistoryRequestService> service;
    // The types are read at positions 0 and 2 of a text such as "1,2", with the comma between
    // them, so each type must be a single digit.
    auto a = Answer<pav::api::GetInboxArchiveListSeqStartResponse200>(
        Ok(R"({"items":[)" + entry(t[0], 10) + "," + entry(t[2], 11) + R"(],"sequence_token":"h2"})"));
    service.CreateResponseData(&a);
    std::vector<int> kept;
    for (const auto& item : *service.Holder().items) {
      kept.push_back(item.no);
      EXPECT_EQ(item.open_at, ClientTime::FromUnixTimeSeconds(1700000100, true));
    }
    EXPECT_EQ(kept, c.kept) << c.types;
    // The token is kept even for the "2,3" case, where no item is left.
    EXPECT_EQ(service.Holder().seqToken, std::optional<std::string>("h2")) << c.types;
  }
}

// Absent items are an error, unlike the empty list accepted for a present page above.
TEST_F(PresentServicesTest, APresentPageWithoutItemsIsRefused) {
  Probe<GetPresentHistoryByTokenRequestService> service;
  auto a = Answer<pav::api::GetInboxArchiveListSeqContinueResponse200>(Ok(R"({"sequence_token":"x"})"));
  EXPECT_THROW(service.CreateResponseData(&a), std::runtime_error);
}

TEST_F(PresentServicesTest, OpeningOnePresentGivesEitherItsNumberOrItsReject) {
  Probe<OpenPresentRequestService> rejected;
  auto a =
      Answer<pav::api::OpenInboxMessageResponse200>(Ok(R"({"rejected_reason":{"inbox":"main","no":9,"reason":"EXPIRED"}})"));
  rejected.CreateResponseData(&a);
  // Compares with a set but empty optional: a reject must still give a list of successes, not
  // leave it unset.
  EXPECT_EQ(rejected.Holder().successIds, std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{}));
  ASSERT_TRUE(rejected.Holder().reasons);
  ASSERT_EQ(rejected.Holder().reasons->size(), 1u);
  EXPECT_EQ((*rejected.Holder().reasons)[0].boxName, "main");
  EXPECT_EQ((*rejected.Holder().reasons)[0].id, 9);
  EXPECT_EQ((*rejected.Holder().reasons)[0].reason, "EXPIRED");

  Probe<OpenPresentRequestService> opened;
  auto b = Answer<pav::api::OpenInboxMessageResponse200>(Ok(R"({"success":{"no":4}})"));
  opened.CreateResponseData(&b);
  EXPECT_EQ(opened.Holder().successIds, std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{4}));
  EXPECT_TRUE(opened.Holder().reasons && opened.Holder().reasons->empty());
}

// Successes 3 and 1 must keep the server's order. The second half gives data with neither list,
// which must set both results to empty ones.
TEST_F(PresentServicesTest, OpeningSeveralListsSuccessesAndRejectsInOrder) {
  Probe<OpenPresentsRequestService> service;
  auto a = Answer<pav::api::OpenInboxMultiMessageResponse200>(Ok(R"({"successes":[{"no":3},{"no":1}],
      "rejected_reasons":[{"inbox":"main","no":2,"reason":"FULL"}]})"));
  service.CreateResponseData(&a);
  EXPECT_EQ(service.Holder().successIds, std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{3, 1}));
  ASSERT_EQ(service.Holder().reasons->size(), 1u);
  EXPECT_EQ((*service.Holder().reasons)[0].id, 2);

  Probe<OpenPresentsRequestService> none;
  auto b = Answer<pav::api::OpenInboxMultiMessageResponse200>(Ok("{}"));
  none.CreateResponseData(&b);
  EXPECT_TRUE(none.Holder().successIds && none.Holder().successIds->empty());
  EXPECT_TRUE(none.Holder().reasons && none.Holder().reasons->empty());
}

TEST_F(PresentServicesTest, MissionsWithoutAMasterRowAreDroppedAndEveryCounterKept) {
  // Rows are loaded for 1 to 4 but not for 99. So 99 is dropped for want of a row, while 3 and 4
  // have rows and can only be dropped for their status.
  ASSERT_TRUE(sync_test::LoadMissionRows(world, {1, 2, 3, 4}));
  Probe<GetMissionsRequestService> service;
  auto a = Answer<pav::api::GetMissionRecordListInCategoryResponse200>(Ok(R"({"record_list":[{"id":1,"status":1},
      {"id":99,"status":0},{"id":2,"status":2},{"id":3,"status":3},{"id":4,"status":-1}],
      "counter_list":[{"name":"c.a","val":3,"expired_at":0},
      {"name":"c.b","val":4,"expired_at":1700000000}]})"));
  service.CreateResponseData(&a);
  const auto& state = service.Holder().missionState;
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->GetMissionState(99));
  ASSERT_TRUE(state->GetMissionState(1));
  EXPECT_EQ(state->GetMissionState(1)->Status, MissionStatus::Achieved);
  ASSERT_TRUE(state->GetMissionState(2));
  EXPECT_EQ(state->GetMissionState(2)->Status, MissionStatus::Received);
  // Statuses outside the enumeration are refused, each with a logged line.
  EXPECT_FALSE(state->GetMissionState(3));
  EXPECT_FALSE(state->GetMissionState(4));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "mission 3: status 3 is none of the known ones"));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "mission 4: status -1 is none of the known ones"));
  // Both counters stay although three of the five missions are dropped: the two lists are taken
  // independently.
  ASSERT_EQ(state->Counters().size(), 2u);
  EXPECT_EQ(state->Counters()[0]->Id, "c.a");
  EXPECT_FALSE(state->Counters()[0]->ExpiredAt) << "0 is no expiry";
  EXPECT_EQ(state->Counters()[1]->ExpiredAt, ClientTime::FromUnixTimeSeconds(1700000000, true));
}

// The empty counter_list shows that it is the missing record_list that causes the throw. The state
// must stay unset, since it is created after both lists are read.
TEST_F(PresentServicesTest, AMissionAnswerWithoutRecordsIsRefused) {
  Probe<GetMissionsRequestService> service;
  auto a = Answer<pav::api::GetMissionRecordListInCategoryResponse200>(Ok(R"({"counter_list":[]})"));
  EXPECT_THROW(service.CreateResponseData(&a), std::runtime_error);
  EXPECT_FALSE(service.Holder().missionState);
}

// Ids 8 and 5 keep their order and the rejected id 2 must not appear. Empty data must give a set,
// empty list.
TEST_F(PresentServicesTest, ReceivedMissionIdsKeepTheirOrder) {
  struct Case {
    const char* data;
    std::vector<std::int32_t> ids;
  };
  const Case cases[] = {{R"({"received_list":[{"id":8},{"id":5}],"rejected_reasons":[{"id":2,"reason":"X"}]})", {8, 5}},
                        {"{}", {}}};
  for (const Case& c : cases) {
    Probe<ReceiveMissionRewardRequestService> service;
    auto a = Answer<pav::api::ReceiveMissionRewardResponse200>(Ok(c.data));
    service.CreateResponseData(&a);
    EXPECT_EQ(service.Holder().receivedIds, std::optional<std::vector<std::int32_t>>(c.ids)) << c.data;
  }
}

TEST_F(PresentServicesTest, LoginBonusSheetsAreTakenInOrder) {
  Probe<UpdateLoginBonusRequestService> stamp;
  // Sheet 2 comes before sheet 1 to show that nothing is sorted by id; sheet 1 has neither
  // prev_progress nor stamp_at and is still taken.
  auto a = Answer<pav::api::GetLoginBonusResponse200>(
      Ok(R"({"sheets":[{"sheet_id":2,"progress":3,"prev_progress":2,"stamp_at":1700000000},{"sheet_id":1,"progress":1}]})"));
  stamp.CreateResponseData(&a);
  ASSERT_TRUE(stamp.Holder().sheets);
  ASSERT_EQ(stamp.Holder().sheets->size(), 2u);
  EXPECT_EQ((*stamp.Holder().sheets)[0].sheet_id, 2);
  EXPECT_EQ((*stamp.Holder().sheets)[0].prev_progress, 2);

  Probe<ListLoginBonusRequestService> empty;
  auto b = Answer<pav::api::ListLoginBonusSheetsResponse200>(Ok(R"({"sheets":[]})"));
  empty.CreateResponseData(&b);
  EXPECT_TRUE(empty.Holder().sheets && empty.Holder().sheets->empty());

  Probe<ListLoginBonusRequestService> absent;
  // Data without sheets must throw, whereas the empty sheets list just above is a normal answer.
  auto c = Answer<pav::api::ListLoginBonusSheetsResponse200>(Ok("{}"));
  EXPECT_THROW(absent.CreateResponseData(&c), std::runtime_error);
}

}  // namespace
