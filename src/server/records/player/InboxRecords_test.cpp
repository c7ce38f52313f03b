/*
 * Checks the present-box requests and the decoding of their open answers. The endpoint table and
 * the wire suite cover what goes out, and two decode tests feed literal JSON to the decoder
 * registered for status 200 and look at the typed record that comes back. Those two pin down that
 * an open can be answered with a refusal alone, or with null lists, and still decode. The debug
 * post is held to a compile-time check instead of a wire case.
 */
#include "server/records/player/InboxRecords.h"

#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace pav::api {
namespace {

// The debug post is left out of this table: it is declared with an empty protocol string and 0,
// and through the base macro, so it differs from the six families listed. Its path is checked in
// the next test.
TEST(InboxRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(GetInboxListSeqStart, "inbox/list/seq_start", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetInboxListSeqContinue, "inbox/list/seq_continue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetInboxArchiveListSeqStart, "inbox_archive/list/seq_start", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetInboxArchiveListSeqContinue, "inbox_archive/list/seq_continue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(OpenInboxMessage, "inbox/message/open", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(OpenInboxMultiMessage, "inbox/message/multi_open", "Post", 2, true, {200, 400, 503}),
  });
}

// The check on abstractness happens at compile time: giving this request type a body for its last
// pure virtual method would stop the file from building, not just fail a test.
TEST(InboxRecords, TheDebugPostHasNoRecordThatCanBeSent) {
  // Only the abstract family exists, so no client path can make the request.
  static_assert(std::is_abstract_v<PostDebugInboxMessageRequest>);
  // EXPECT_STREQ compares the characters; a plain equality on two C strings would compare their
  // addresses.
  EXPECT_STREQ(PostDebugInboxMessageRequest::kApi, "debug/inbox/message/post");
}

// A refused open still arrives as status 200 with code 0. Callers therefore have to look at which
// of success and rejected_reason is filled, not at the HTTP status, to learn whether message 7 was
// opened.
TEST(InboxRecords, OpenAnswerWithOnlyARefusalDecodes) {
  PavOpenInboxMessageRequest request("main", 7);
  EXPECT_EQ(request.SerializeBody(), R"({"inbox_name":"main","message_no":7})");
  auto decoded = request.ResponseTypes().at(200).decode(
      R"({"status":{"code":0},"data":{"success":null,"rejected_reason":{"inbox":"main","no":7,"reason":"EXPIRED"}}})");
  // Stops the test before the dereference below if decoding failed, and prints the decoder's own
  // error text.
  ASSERT_NE(decoded.record, nullptr) << decoded.error;
  // The reference cast throws std::bad_cast if the decoder made another record type, which
  // GoogleTest reports as a failure. data refers into decoded.record, so decoded has to outlive
  // it.
  const auto& data = dynamic_cast<OpenInboxMessageResponse200&>(*decoded.record).data;
  ASSERT_TRUE(data.has_value());
  // A JSON null leaves the optional empty; it does not produce a default MessageOpenedResult with
  // no equal to 0.
  EXPECT_FALSE(data->success.has_value());
  ASSERT_TRUE(data->rejected_reason.has_value());
  EXPECT_EQ(data->rejected_reason->reason, "EXPIRED");
}

// Here data itself is present while both of its lists are empty optionals. Code that walks the
// results must test each list before dereferencing it, since null is an accepted answer.
TEST(InboxRecords, MultiOpenWithBothListsNullIsNotAFailure) {
  PavOpenInboxMultiMessageRequest request("main", std::vector<std::int32_t>{1, 2});
  auto decoded =
      request.ResponseTypes().at(200).decode(R"({"status":{"code":0},"data":{"successes":null,"rejected_reasons":null}})");
  ASSERT_NE(decoded.record, nullptr) << decoded.error;
  const auto& data = dynamic_cast<OpenInboxMultiMessageResponse200&>(*decoded.record).data;
  ASSERT_TRUE(data.has_value());
  EXPECT_FALSE(data->successes.has_value());
  EXPECT_FALSE(data->rejected_reasons.has_value());
}

using engine::net::HttpMethod;
using testing::WireCase;

class InboxWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

// The leading colons in ::testing above select GoogleTest's namespace; plain testing names the
// project's own helpers, such as ExpectWire.
TEST_P(InboxWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

const std::vector<std::int32_t> kCommon{200, 400, 503};

INSTANTIATE_TEST_SUITE_P(
    Inbox, InboxWire,
    ::testing::Values(
        WireCase{"Box", [] { return std::make_shared<PavGetInboxListSeqStartRequest>("main", 20, 2); },
                 "inbox/list/seq_start", HttpMethod::Post, kCommon, R"({"inbox_name":"main","per_view":20,"order":2})"},
        WireCase{"BoxNextPage", [] { return std::make_shared<PavGetInboxListSeqContinueRequest>("b-2"); },
                 "inbox/list/seq_continue", HttpMethod::Post, kCommon, R"({"sequence_token":"b-2"})"},
        WireCase{"History", [] { return std::make_shared<PavGetInboxArchiveListSeqStartRequest>("history", 0, 20, 2); },
                 "inbox_archive/list/seq_start", HttpMethod::Post, kCommon,
                 R"({"inbox_name":"history","log_filter":0,"per_view":20,"order":2})"},
        WireCase{"HistoryNextPage", [] { return std::make_shared<PavGetInboxArchiveListSeqContinueRequest>("h-2"); },
                 "inbox_archive/list/seq_continue", HttpMethod::Post, kCommon, R"({"sequence_token":"h-2"})"},
        WireCase{"OpenOne", [] { return std::make_shared<PavOpenInboxMessageRequest>("main", 7); }, "inbox/message/open",
                 HttpMethod::Post, kCommon, R"({"inbox_name":"main","message_no":7})"},
        WireCase{"OpenMany",
                 [] {
                   // The vector type is written out because make_shared forwards its arguments
                   // through templates, which cannot deduce a type from a bare {7, 9}. The braces
                   // make a list of the two message numbers, not seven copies of 9.
                   return std::make_shared<PavOpenInboxMultiMessageRequest>("main", std::vector<std::int32_t>{7, 9});
                 },
                 "inbox/message/multi_open", HttpMethod::Post, kCommon,
                 R"({"inbox_name":"main","message_no_list":[7,9]})"}));

}  // namespace
}  // namespace pav::api
