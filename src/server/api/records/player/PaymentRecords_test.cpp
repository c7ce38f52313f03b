/*
 * Checks the payment requests: their endpoint table, then one request followed from its JSON body
 * to the records its answers are read into. The decoder is picked by HTTP status from the
 * request's own table, so the same request gives a different record type for 200 and for 422.
 */
#include "server/api/records/player/PaymentRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// The voucher list is the only one here without 422.
TEST(PaymentRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(BeginPayment, "purchase/payment/begin", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(CancelPayment, "purchase/payment/cancel", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(ConfirmPaymentByAppStoreReceipt, "purchase/payment/confirm/as", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(ConfirmPaymentByGooglePlayReceipt, "purchase/payment/confirm/gp", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetPurchaseFeatureInfo, "purchase/information", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetRemainingVoucherList, "payment/voucher/remainings", "Post", 2, true, {200, 400, 503}),
  });
}

TEST(PaymentRecords, AnswersOfEachStatusLandInTheirOwnRecord) {
  PavBeginPaymentRequest request("sku.1", 1);
  EXPECT_EQ(request.SerializeBody(), R"({"sku_id":"sku.1","count":1})");
  const auto& table = request.ResponseTypes();
  // The answer has no data and one unknown field, "extra"; neither may stop the decoding.
  auto ok = table.at(200).decode(R"({"status":{"code":0,"message":""},"timesync":1700000000,"extra":1})");
  ASSERT_NE(ok.record, nullptr) << ok.error;
  EXPECT_EQ(ok.record->SyncTime(), 1700000000);
  auto refused =
      table.at(422).decode(R"({"status":{"code":5,"message":"x"},"data":{"rejected_reason":"INCORRECTED_RECEIPT"}})");
  ASSERT_NE(refused.record, nullptr) << refused.error;
  // The table hands out a base record, so the cast proves that status 422 made its own type.
  auto* r = dynamic_cast<BeginPaymentResponse422*>(refused.record.get());
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->data.has_value());
  // The reason arrives as text and is read as a number; INCORRECTED_RECEIPT gives 4.
  EXPECT_EQ(r->data->RejectedReasonIs(), 4);
  EXPECT_EQ(r->ApiStatus()->code, 5);
  // This answer carried no sync data and no time, which read as null and 0 and not as an error.
  EXPECT_EQ(r->SyncData(), nullptr);
  EXPECT_EQ(r->SyncTime(), 0);
}

}  // namespace
}  // namespace pav::api
