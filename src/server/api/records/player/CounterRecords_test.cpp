/*
 * Checks the requests for limit counters, period information and reminders: their endpoint table,
 * then the exact JSON of two bodies.
 */
#include "server/api/records/player/CounterRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pav::api {
namespace {

// The start and continue requests of a list share the same statuses but have separate paths. The
// two checkoffs are the only Put requests here, and the only ones that list 404.
TEST(CounterRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(GetLimitCounterListSeqStart, "limit/list/seq_start", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetLimitCounterListSeqContinue, "limit/list/seq_continue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetPeriodInfoListSeqStart, "period/list/seq_start", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetPeriodInfoListSeqContinue, "period/list/seq_continue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetFlagList, "reminder/flag/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(CheckoffFlaggedReminder, "reminder/flag/checkoff", "Put", 2, true, {200, 400, 404, 503}),
      PAV_TEST_ENDPOINT(CheckoffRevisionedReminder, "reminder/rev/checkoff", "Put", 2, true, {200, 400, 404, 503}),
  });
}

// Group and id have different values, 2 and 1, so swapped arguments would show in the text. The
// revision goes out as a plain number of seconds, and a single range name is still written as a
// list.
TEST(CounterRecords, RevisionCheckoffSendsGroupIdAndSeconds) {
  EXPECT_EQ(PavCheckoffRevisionedReminderRequest(2, 1, 1700000000).SerializeBody(),
            R"({"group":2,"id":1,"rev":1700000000})");
  EXPECT_EQ(PavGetLimitCounterListSeqStartRequest(std::vector<std::string>{"gacha"}, 100).SerializeBody(),
            R"({"range_names":["gacha"],"per_view":100})");
}

}  // namespace
}  // namespace pav::api
