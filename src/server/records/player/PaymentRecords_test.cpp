/*
 * Checks the store-purchase and voucher requests, and how their answers turn into typed records.
 * The endpoint table and the PaymentWire suite cover the outgoing side. On the incoming side, one
 * test picks decoders by status from a request's own response table, and another goes through the
 * AnswerAs helper. The answers carry reasons, codes and product types as strings, and the tests
 * fix the numbers that the matching accessor methods return for them.
 */
#include "server/records/player/PaymentRecords.h"

#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// The voucher list is the one family here without 422; the other five declare it. The two receipt
// confirmations differ in path ending, "as" for the App Store and "gp" for Google Play.
TEST(PaymentRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(BeginPayment, "purchase/payment/begin", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(CancelPayment, "purchase/payment/cancel", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(ConfirmPaymentByAppStoreReceipt, "purchase/payment/confirm/as", "Post", 2, true,
                        {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(ConfirmPaymentByGooglePlayReceipt, "purchase/payment/confirm/gp", "Post", 2, true,
                        {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetPurchaseFeatureInfo, "purchase/information", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetRemainingVoucherList, "payment/voucher/remainings", "Post", 2, true, {200, 400, 503}),
  });
}

// Uses one request to show that the status picks the record type: 200 and 422 have separate
// decoders, and each yields its own class.
TEST(PaymentRecords, AnswersOfEachStatusLandInTheirOwnRecord) {
  PavBeginPaymentRequest request("sku.1", 1);
  EXPECT_EQ(request.SerializeBody(), R"({"sku_id":"sku.1","count":1})");
  // A reference to the request's table, so request has to stay alive while table is used.
  const auto& table = request.ResponseTypes();
  // The body has a key named extra that no check looks for, and it must not make decoding fail.
  // There is no data either, since this family declares void.
  auto ok = table.at(200).decode(R"({"status":{"code":0,"message":""},"timesync":1700000000,"extra":1})");
  ASSERT_NE(ok.record, nullptr) << ok.error;
  // The value comes from the timesync key at the top level of the answer, beside status and not
  // inside data.
  EXPECT_EQ(ok.record->SyncTime(), 1700000000);
  auto refused =
      table.at(422).decode(R"({"status":{"code":5,"message":"x"},"data":{"rejected_reason":"INCORRECTED_RECEIPT"}})");
  ASSERT_NE(refused.record, nullptr) << refused.error;
  // The pointer form of dynamic_cast gives null for a wrong type, so the next check can report it
  // without an exception.
  auto* r = dynamic_cast<BeginPaymentResponse422*>(refused.record.get());
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->data.has_value());
  // The reason travels as text and is turned into its number by the accessor:
  // "INCORRECTED_RECEIPT" gives 4. The spelling is part of the wire format and must match exactly.
  EXPECT_EQ(r->data->RejectedReasonIs(), 4);
  EXPECT_EQ(r->ApiStatus()->code, 5);
  // A refusal carries no sync part: callers get a null pointer here and 0 as the time, so both
  // have to be tested before use.
  EXPECT_EQ(r->SyncData(), nullptr);
  EXPECT_EQ(r->SyncTime(), 0);
}

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

class PaymentWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

// Compares the path, method, statuses and body in the case with what the request built by its
// factory really sends.
TEST_P(PaymentWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// Used by the five rows that can answer 422; the voucher row at the end spells out its shorter
// list.
const std::vector<std::int32_t> kPayment{200, 400, 422, 503};

// The Google Play row passes "{}" as its receipt to show that the receipt is sent as a JSON
// string, in quotes, and not embedded as an object. The two requests without fields both expect
// {"_z0":0}.
INSTANTIATE_TEST_SUITE_P(
    Payment, PaymentWire,
    ::testing::Values(
        WireCase{"Begin", [] { return std::make_shared<PavBeginPaymentRequest>("sku.1", 1); }, "purchase/payment/begin",
                 HttpMethod::Post, kPayment, R"({"sku_id":"sku.1","count":1})"},
        WireCase{"Cancel", [] { return std::make_shared<PavCancelPaymentRequest>("sku.1"); }, "purchase/payment/cancel",
                 HttpMethod::Post, kPayment, R"({"sku_id":"sku.1"})"},
        WireCase{"AppStore", [] { return std::make_shared<PavConfirmPaymentByAppStoreReceiptRequest>("rcpt", "sku.1"); },
                 "purchase/payment/confirm/as", HttpMethod::Post, kPayment, R"({"receipt":"rcpt","sku_id":"sku.1"})"},
        WireCase{"GooglePlay",
                 [] { return std::make_shared<PavConfirmPaymentByGooglePlayReceiptRequest>("{}", "sig", "sku.1"); },
                 "purchase/payment/confirm/gp", HttpMethod::Post, kPayment,
                 R"({"receipt":"{}","signature":"sig","sku_id":"sku.1"})"},
        WireCase{"MonthInfo", [] { return std::make_shared<PavGetPurchaseFeatureInfoRequest>(); }, "purchase/information",
                 HttpMethod::Post, kPayment, R"({"_z0":0})"},
        WireCase{"Vouchers", [] { return std::make_shared<PavGetRemainingVoucherListRequest>(); },
                 "payment/voucher/remainings", HttpMethod::Post, std::vector<std::int32_t>{200, 400, 503}, R"({"_z0":0})"}));

// Covers two answers whose rows hold strings with a numeric reading, under a World made before the
// first request.
TEST(PaymentAnswers, ConfirmationAndVoucherListRead) {
  engine::testing::World world;
  auto confirm = AnswerAs<ConfirmPaymentByGooglePlayReceiptResponse200>(
      std::make_shared<PavConfirmPaymentByGooglePlayReceiptRequest>("{}", "sig", "sku.1"), 200,
      R"({"status":{"code":0,"message":""},"data":{"purchase_results":[{"payment_id":"p0","status":0},
          {"payment_id":"p1","status":1}],"code":"STORE_API_TROUBLE"}})");
  ASSERT_NE(confirm, nullptr);
  // "STORE_API_TROUBLE" reads as 4. The code stands beside the list of results, so an answer can
  // report trouble and still carry per-payment rows.
  EXPECT_EQ(confirm->data->CodeIs(), 4);
  EXPECT_EQ(confirm->data->purchase_results->at(1).payment_id, "p1");

  auto vouchers = AnswerAs<GetRemainingVoucherListResponse200>(std::make_shared<PavGetRemainingVoucherListRequest>(), 200,
                                                               R"({"status":{"code":0,"message":""},"data":{"voucher_list":[
          {"payment_id":"p2","product_sku":"sku.2","product_type":"gacha","quantity":1,"created_at":1700000000},
          {"payment_id":"p3","product_sku":"sku.3","product_type":"Shop","quantity":1,"created_at":1700000001}]}})");
  ASSERT_NE(vouchers, nullptr);
  // Refers into the record that vouchers holds, so vouchers must not be reset while list is in
  // use.
  const auto& list = *vouchers->data->voucher_list;
  // The lower-case "gacha" is matched and gives 2, while the capitalized "Shop" in the next row
  // finds no match and falls back to 0.
  EXPECT_EQ(list.at(0).ProductTypeIs(), 2);
  EXPECT_EQ(list.at(1).ProductTypeIs(), 0);  // exact case only
}

}  // namespace
}  // namespace pav::api
