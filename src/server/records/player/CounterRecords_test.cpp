/*
 * Checks the limit-counter, period and reminder requests from two sides: the facts declared for
 * each family, and the exact JSON text a concrete request sends. Plain tests cover the endpoint
 * table and two bodies directly, then the parameterized suite hands one WireCase per request to
 * the shared ExpectWire helper. Bodies are compared as whole strings, so renaming or reordering a
 * record's fields fails here. No answer body is decoded in these tests.
 */
#include "server/records/player/CounterRecords.h"

#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pav::api {
namespace {

// The expected values are spelled out again instead of being read from the declarations, so a
// changed path or status list in CounterRecords.h must be changed here as well. What the
// declarations write as "aes" and 1 is expected as 2 and true.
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

// Constructor arguments follow the field order: 2, 1, 1700000000 become group, id and rev. All
// three fields are 32-bit integers, so a swapped pair would still compile; the distinct values
// make it show.
TEST(CounterRecords, RevisionCheckoffSendsGroupIdAndSeconds) {
  EXPECT_EQ(PavCheckoffRevisionedReminderRequest(2, 1, 1700000000).SerializeBody(),
            R"({"group":2,"id":1,"rev":1700000000})");
  EXPECT_EQ(PavGetLimitCounterListSeqStartRequest(std::vector<std::string>{"gacha"}, 100).SerializeBody(),
            R"({"range_names":["gacha"],"per_view":100})");
}

using engine::net::HttpMethod;
using testing::WireCase;

// GoogleTest builds a new fixture for each case, so every row gets its own World, alive before the
// body runs and until it ends.
class CounterWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(CounterWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

const std::vector<std::int32_t> kCommon{200, 400, 503};
// Both check-offs also declare 404, which the list requests do not.
const std::vector<std::int32_t> kCheckoff{200, 400, 404, 503};

// Each row holds a lambda that makes the request, so no request is built while the cases are being
// registered. The flag list has no fields of its own, and its body is expected as {"_z0":0}.
INSTANTIATE_TEST_SUITE_P(
    Counters, CounterWire,
    ::testing::Values(
        WireCase{
            "LimitCounters",
            [] { return std::make_shared<PavGetLimitCounterListSeqStartRequest>(std::vector<std::string>{"shop"}, 100); },
            "limit/list/seq_start", HttpMethod::Post, kCommon, R"({"range_names":["shop"],"per_view":100})"},
        WireCase{"LimitCountersNextPage", [] { return std::make_shared<PavGetLimitCounterListSeqContinueRequest>("l-2"); },
                 "limit/list/seq_continue", HttpMethod::Post, kCommon, R"({"sequence_token":"l-2"})"},
        WireCase{
            "Periods",
            [] { return std::make_shared<PavGetPeriodInfoListSeqStartRequest>(std::vector<std::string>{"sales"}, 100); },
            "period/list/seq_start", HttpMethod::Post, kCommon, R"({"range_names":["sales"],"per_view":100})"},
        WireCase{"PeriodsNextPage", [] { return std::make_shared<PavGetPeriodInfoListSeqContinueRequest>("p-2"); },
                 "period/list/seq_continue", HttpMethod::Post, kCommon, R"({"sequence_token":"p-2"})"},
        WireCase{"Flags", [] { return std::make_shared<PavGetFlagListRequest>(); }, "reminder/flag/list", HttpMethod::Post,
                 kCommon, R"({"_z0":0})"},
        WireCase{"FlagCheckoffIsPut", [] { return std::make_shared<PavCheckoffFlaggedReminderRequest>(3, 80); },
                 "reminder/flag/checkoff", HttpMethod::Put, kCheckoff, R"({"group":3,"id":80})"},
        WireCase{"RevisionCheckoffIsPut",
                 [] { return std::make_shared<PavCheckoffRevisionedReminderRequest>(1, 2, 1700000000); },
                 "reminder/rev/checkoff", HttpMethod::Put, kCheckoff, R"({"group":1,"id":2,"rev":1700000000})"}));

}  // namespace
}  // namespace pav::api
